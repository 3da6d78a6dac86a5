/*
 * Resolves the data folder at each call: an override kept in one mutex-guarded static wins,
 * otherwise the path is worked out afresh from the environment. SetPath writes that override, Path
 * reads it, and CreateIfMissing makes whatever folder Path returns at that moment. A later change
 * of override therefore affects the next call but moves no existing files.
 */
#include "engine/device/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Engine::DataFolder {

namespace {

constexpr const char* FolderName = "morvessa";

struct State
{
    // Guards override, where an empty path means that none is set.
    std::mutex mutex;
    std::filesystem::path override;
};

State& Shared()
{
    static State state;
    return state;
}

std::optional<std::filesystem::path> HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home);
    // sysconf gives -1 when the system states no limit, hence the fallback size. The entry's
    // strings live in buffer, so pw_dir has to be copied into a path before returning.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry; only found tells the two apart.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return std::filesystem::path(found->pw_dir);
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path DefaultPath()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        std::filesystem::path base(xdg);
        // Relative values are to be ignored, so a stray setting cannot move saves with the working folder.
        if (base.is_absolute())
            return base / FolderName;
    }
    if (auto home = HomeFolder())
        return *home / ".local" / "share" / FolderName;
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error)
        temp = "/tmp";
    return temp / "morvessa-data";
}

std::filesystem::path Path()
{
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        if (!state.override.empty())
            return state.override;
    }
    return DefaultPath();
}

void SetPath(const std::filesystem::path& path)
{
    // Made absolute now, so a later change of the working folder cannot move the saves.
    std::error_code error;
    // An empty path skips absolute() so that it stays empty and clears the override.
    std::filesystem::path absolute = path.empty() ? path : std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.override = absolute;
}

Status CreateIfMissing()
{
    const std::filesystem::path folder = Path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories returns false for a folder that already exists, so only error signals
    // failure.
    if (error)
        return Status::Fail("cannot create the data folder " + folder.string() + ": " + error.message());
    return Status::Success();
}

} // namespace Engine::DataFolder
