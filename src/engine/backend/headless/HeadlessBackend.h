// HeadlessBackend: runs a world without a window, for tests, CI and `morvessa --headless`. Every frame is
// exactly 0.02 s of unscaled time (50 frames per second) and real time advances with the frames, so a run
// is as fast as the CPU allows and reproducible.
//
// Scripted input reaches the game through the handlers of its ScriptRunner, which the presentation layer
// installs (see ScriptRunner.h); a headless run has no picture, so a script's screenshot is logged and
// skipped. Frame stepping stops early when the world asks to quit, and for good once the frame limit (the
// command line's --frames) is reached, even in the middle of a script. Worker results land
// in a fixed frame (MainThreadQueue's deterministic mode), so the same seed and script give the same run.
#pragma once

#include "engine/backend/headless/HeadlessScript.h"
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/base/Result.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

class World;

class HeadlessBackend final : public ScriptRunner::Frames
{
public:
    static constexpr double kFrameSeconds = 0.02;
    static constexpr Vector2 kScreenSize{1080.0f, 1920.0f};

    using TapHandler = ScriptRunner::TapHandler;
    using PressHandler = ScriptRunner::PressHandler;
    using WorldTapHandler = ScriptRunner::WorldTapHandler;
    using ReadyHandler = ScriptRunner::ReadyHandler;
    using TerminalHandler = ScriptRunner::TerminalHandler;

    // Keeps a reference to the world, which must outlive the backend; makes it current for each frame.
    // Switches the world's main-thread queue to deterministic completions.
    explicit HeadlessBackend(World& world);

    void SetTapHandler(TapHandler handler) { _script.SetTapHandler(std::move(handler)); }
    void SetPressHandler(PressHandler handler) { _script.SetPressHandler(std::move(handler)); }
    void SetWorldTapHandler(WorldTapHandler handler) { _script.SetWorldTapHandler(std::move(handler)); }
    void SetReadyHandler(ReadyHandler handler) { _script.SetReadyHandler(std::move(handler)); }
    void SetTerminalHandler(TerminalHandler handler) { _script.SetTerminalHandler(std::move(handler)); }

    // The most frames this backend runs in all; none without a limit.
    void SetFrameLimit(std::optional<std::int64_t> frames) { _limit = frames; }
    bool AtFrameLimit() const override { return _limit && _frames >= *_limit; }
    bool QuitRequested() const override;

    // One frame, unless the frame limit is reached.
    void StepFrame() override;
    // Runs up to count frames; fewer when the world asks to quit or the frame limit is reached.
    void StepFrames(std::int64_t count);
    // The runner of this backend's scripts, for handlers beyond the four above.
    ScriptRunner& Script() { return _script; }
    // Runs the commands in order (ScriptRunner::Run over this backend's frames).
    Status RunScript(const HeadlessScript& script) { return _script.Run(script, *this); }
    std::int64_t FramesRun() const override { return _frames; }
    // 0 when the last script ran to its end.
    int LineCutByFrameLimit() const { return _script.LineCutByFrameLimit(); }

private:
    World& _world;
    ScriptRunner _script;
    std::optional<std::int64_t> _limit;
    std::int64_t _frames = 0;
};

} // namespace Engine
