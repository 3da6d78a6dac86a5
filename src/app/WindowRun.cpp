#include "app/WindowRun.h"

#if MORVESSA_HAS_WINDOW
#include "engine/backend/window/WindowBackend.h"
#endif
#include "engine/log/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace App {

int RunInWindow(Engine::World& world, const Options& options, const std::function<bool()>& interrupted,
                std::int64_t& framesRun)
{
    framesRun = 0;
#if MORVESSA_HAS_WINDOW
    Engine::WindowOptions window;
    if (options.screenshot) {
        window.fixedFrameSeconds = 0.02;
        window.softwareRenderer = true;
    }
    auto opened = Engine::WindowBackend::Open(world, window);
    if (!opened) {
        Engine::Log::Error(opened.ErrorMessage());
        std::fprintf(stderr,
                     "morvessa: %s.\nWithout a display, run the game headless for a bounded time: "
                     "`morvessa --headless --frames 500`, or `make headless` in the source folder.\n",
                     opened.ErrorMessage().c_str());
        return 1;
    }
    Engine::WindowBackend& backend = *opened.Value();
    Engine::Log::Info("Morvessa starts in a window");
    std::optional<std::int64_t> frames = options.frames;
    if (options.screenshot && !frames) {
        frames = kScreenshotFrames;
    }
    backend.Run(frames, interrupted);
    framesRun = backend.FramesRun();
    if (options.screenshot) {
        if (auto saved = backend.SaveScreenshot(std::filesystem::path(*options.screenshot)); !saved) {
            // Checked before the run, so this is a change during it or a failure of the picture itself.
            Engine::Log::Error(saved.ErrorMessage());
            std::fprintf(stderr, "morvessa: %s\n", saved.ErrorMessage().c_str());
            return 1;
        }
    }
    return 0;
#else
    (void)world;
    (void)options;
    (void)interrupted;
    std::fputs("morvessa: this build has no window; run it headless for a bounded time: "
               "`morvessa --headless --frames 500`, or `make headless` in the source folder.\n",
               stderr);
    return 1;
#endif
}

Engine::Status CheckScreenshotPath(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    auto fail = [&file](const std::string& why) {
        return Engine::Status::Fail(
            fmt::format("the screenshot {0} cannot be written: {1}", file.string(), why));
    };
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        return fail("it is a folder");
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::exists(folder, ec)) {
        return fail(fmt::format("the folder {0} does not exist", folder.string()));
    }
    if (!fs::is_directory(folder, ec)) {
        return fail(fmt::format("{0} is not a folder", folder.string()));
    }
    const bool existed = fs::exists(file, ec);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(std::strerror(errno));
    }
    ::close(fd);
    if (!existed) {
        fs::remove(file, ec);
    }
    return Engine::Status::Success();
}

} // namespace App
