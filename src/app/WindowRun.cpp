/*
 * Runs the game in a window, either freely or driven by a script, and returns the exit code.
 * RunInWindow checks the script's screenshot files, opens the backend, and then lets the backend
 * run its own loop or hands control to a ScriptRunner, which steps the same backend through
 * WindowScriptFrames. Both ways count frames in the backend, so the --frames limit covers scripted
 * and free frames together. A picture asked for with --screenshot is saved last, after a run that
 * did not fail. Builds without window support only print a hint and fail.
 */
#include "app/WindowRun.h"

#include "app/HeadlessInput.h"

#if MORVESSA_HAS_WINDOW
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/window/WindowBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/ScriptedInput.h"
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

#if MORVESSA_HAS_WINDOW
namespace {

// A script's frames in the window: the window's frames, up to the --frames limit, until the window is
// closed, the game quits or the process is interrupted.
class WindowScriptFrames final : public Engine::ScriptRunner::Frames
{
public:
    // The backend, the world and the interrupted function are kept by reference, so they must
    // outlive this object. The limit is copied.
    WindowScriptFrames(Engine::WindowBackend& backend, Engine::World& world, std::optional<std::int64_t> limit,
                       const std::function<bool()>& interrupted)
        : _backend(backend), _world(world), _limit(limit), _interrupted(interrupted)
    {
    }

    // At the limit this does nothing and the frame count stands still, so a caller waiting for
    // frames has to watch AtFrameLimit as well.
    void StepFrame() override
    {
        if (!AtFrameLimit()) {
            _backend.StepFrame();
        }
    }
    std::int64_t FramesRun() const override { return _backend.FramesRun(); }
    // Without a limit this is never true; with a limit of 0 it is true before the first frame.
    bool AtFrameLimit() const override { return _limit && _backend.FramesRun() >= *_limit; }
    bool QuitRequested() const override
    {
        // interrupted may be an empty function, and calling an empty std::function throws, hence
        // the test before the call.
        return _backend.Closed() || _world.QuitRequested() || (_interrupted && _interrupted());
    }

private:
    Engine::WindowBackend& _backend;
    Engine::World& _world;
    std::optional<std::int64_t> _limit;
    const std::function<bool()>& _interrupted;
};

// The script's screenshot files, checked before the window opens.
Engine::Status CheckScriptScreenshots(const Engine::HeadlessScript& script)
{
    // Stops at the first file that cannot be written and puts the script's line number before the
    // reason, so the user can find the command.
    for (const Engine::ScriptCommand& command : script.Commands()) {
        if (command.kind != Engine::ScriptCommand::Kind::Screenshot) {
            continue;
        }
        if (Engine::Status writable = CheckScreenshotPath(std::filesystem::path(command.file)); !writable) {
            return Engine::Status::Fail(
                fmt::format("script line {0}: {1}", command.line, writable.ErrorMessage()));
        }
    }
    return Engine::Status::Success();
}

// Runs the script in the window; the exit code.
int RunScriptInWindow(Engine::WindowBackend& backend, Engine::World& world, const Options& options,
                      const Engine::HeadlessScript& script, const std::function<bool()>& interrupted)
{
    Engine::ScriptRunner runner;
    Engine::ScriptedInput::Attach(runner, world);
    Engine::World* target = &world;
    // Scales each axis on its own from the script's screen to the window. In a 540x960 window both
    // factors are 0.5, so a tap at (540, 960) lands on (270, 480). The window size is read at each
    // tap, so a resize during the run is taken into account.
    runner.SetTapHandler([target](Engine::Vector2 point) {
        const Engine::Vector2 scale(
            static_cast<float>(Engine::Screen::Width()) / Engine::HeadlessBackend::kScreenSize.x,
            static_cast<float>(Engine::Screen::Height()) / Engine::HeadlessBackend::kScreenSize.y);
        Engine::ScriptedInput::TapScreen(*target, point * scale);
    });
    runner.SetScreenshotHandler(
        [&backend](const std::filesystem::path& file) { return backend.SaveScreenshot(file); });
    InstallTerminalCommand(runner, world);
    InstallBackCommand(runner, world);
    WindowScriptFrames frames(backend, world, options.frames, interrupted);
    // A failed script returns at once, with no topping up and, through the caller's check of the
    // code, no final picture.
    if (Engine::Status ran = runner.Run(script, frames); !ran) {
        Engine::Log::ErrorF("The script failed: {0}", ran.ErrorMessage());
        std::fprintf(stderr, "morvessa: the script failed: %s\n", ran.ErrorMessage().c_str());
        return 1;
    }
    if (runner.LineCutByFrameLimit() != 0) {
        Engine::Log::InfoF("The frame limit of {0} (--frames) ends the script at line {1}", *options.frames,
                           runner.LineCutByFrameLimit());
    }
    // A script that ends sooner is topped up to the frame count.
    if (options.frames) {
        // The whole limit is passed, not the remainder: with --frames 500 and a script that used
        // 300, 200 more frames run. Without --frames this call is left out, because an empty limit
        // would keep the window running after the script.
        backend.Run(options.frames, interrupted);
    }
    return 0;
}

} // namespace
#endif

int RunInWindow(Engine::World& world, const Options& options, const Engine::HeadlessScript* script,
                const std::function<bool()>& interrupted, std::int64_t& framesRun)
{
    // Set first, so that the early returns below report that no frame ran.
    framesRun = 0;
#if MORVESSA_HAS_WINDOW
    if (script != nullptr) {
        if (Engine::Status writable = CheckScriptScreenshots(*script); !writable) {
            Engine::Log::Error(writable.ErrorMessage());
            std::fprintf(stderr, "morvessa: %s\n", writable.ErrorMessage().c_str());
            return 1;
        }
    }
    Engine::WindowOptions window;
    // A script or a screenshot needs repeatable frames, so time steps, drawing and worker
    // completions are all fixed before the window opens. A plain run keeps the defaults.
    if (options.screenshot || script != nullptr) {
        window.fixedFrameSeconds = Engine::HeadlessBackend::kFrameSeconds;
        window.softwareRenderer = true;
        world.MainThread().SetDeterministic(true);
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
    if (script != nullptr) {
        const int exitCode = RunScriptInWindow(backend, world, options, *script, interrupted);
        // Stored before the exit code is looked at, so a failed script still reports the frames it
        // ran.
        framesRun = backend.FramesRun();
        if (exitCode != 0) {
            return exitCode;
        }
    } else {
        std::optional<std::int64_t> frames = options.frames;
        // Only a missing count gets the default; --frames 0 stays 0. With neither option the limit
        // is empty, and the run lasts until the window closes, the game quits or an interrupt
        // comes.
        if (options.screenshot && !frames) {
            frames = kScreenshotFrames;
        }
        backend.Run(frames, interrupted);
        framesRun = backend.FramesRun();
    }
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
    (void)script;
    (void)interrupted;
    std::fputs("morvessa: this build has no window; run it headless for a bounded time: "
               "`morvessa --headless --frames 500`, or `make headless` in the source folder.\n",
               stderr);
    return 1;
#endif
}

// Tries the real open instead of reading permission bits, so the system itself gives the verdict
// and the reason.
Engine::Status CheckScreenshotPath(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    auto fail = [&file](const std::string& why) {
        return Engine::Status::Fail(
            fmt::format("the screenshot {0} cannot be written: {1}", file.string(), why));
    };
    // The error_code overloads keep the file queries from throwing on a file system error.
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        return fail("it is a folder");
    }
    // A bare name such as shot.png has an empty parent path, which would fail the existence test,
    // so the current folder stands in for it.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::exists(folder, ec)) {
        return fail(fmt::format("the folder {0} does not exist", folder.string()));
    }
    if (!fs::is_directory(folder, ec)) {
        return fail(fmt::format("{0} is not a folder", folder.string()));
    }
    // Must be asked before the open, since O_CREAT makes the file and the answer would then be yes
    // for a new one too.
    const bool existed = fs::exists(file, ec);
    // There is no O_TRUNC, so a picture already there keeps its contents.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(std::strerror(errno));
    }
    ::close(fd);
    // Only a file made by this check is removed. The result of the removal is ignored, as the path
    // has already proved writable.
    if (!existed) {
        fs::remove(file, ec);
    }
    return Engine::Status::Success();
}

} // namespace App
