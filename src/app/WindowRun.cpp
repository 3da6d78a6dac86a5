#include "app/WindowRun.h"

#if MORVESSA_HAS_WINDOW
#include "engine/backend/window/WindowBackend.h"
#endif
#include "engine/log/Log.h"

#include <cstdio>
#include <filesystem>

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
        std::fprintf(stderr, "morvessa: %s.\nRun with --headless on a machine without a display.\n",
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
    std::fputs("morvessa: this build has no window; run with --headless.\n", stderr);
    return 1;
#endif
}

} // namespace App
