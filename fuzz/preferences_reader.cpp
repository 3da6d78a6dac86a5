// Feeds arbitrary bytes to the preferences reader as the content of its file, then checks that whatever
// it kept survives a save and a reopen unchanged.
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// One folder per process, emptied after every input (libFuzzer may end the process without running
// exit handlers, so nothing is left to clean up at the end).
std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        Engine::Log::SetStandardErrorEnabled(false);
        return std::filesystem::temp_directory_path() / ("morvessa-fuzz-prefs-" + std::to_string(::getpid()));
    }();
    std::filesystem::create_directories(folder);
    return folder;
}

struct RemoveAfterInput
{
    std::filesystem::path folder;
    ~RemoveAfterInput()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RemoveAfterInput cleanup{Folder()};
    const auto input = cleanup.folder / "input.json";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::Preferences prefs;
    if (!prefs.Open(input).Ok())
        std::abort(); // an existing regular file is always taken
    prefs.SetInt("fuzz", 1);
    if (!prefs.Save().Ok())
        std::abort();
    const std::string saved = [&] {
        std::ifstream in(input, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    Engine::Preferences reopened;
    if (!reopened.Open(input).Ok() || reopened.GetInt("fuzz") != 1)
        std::abort();
    if (!reopened.Save().Ok())
        std::abort();
    std::ifstream in(input, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != saved)
        std::abort();
    return 0;
}
