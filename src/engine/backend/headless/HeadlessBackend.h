// HeadlessBackend: runs a world without a window, for tests, CI and `morvessa --headless`. Every frame is
// exactly 0.02 s of unscaled time (50 frames per second) and real time advances with the frames, so a run
// is as fast as the CPU allows and reproducible.
//
// Scripted input reaches the game through handlers that the presentation layer installs: a tap handler
// (a screen point in pixels, 1080x1920 portrait), a press handler (a widget by name, answering false when
// there is no such widget) and a ready handler (whether the widget or object of that name is active and
// interactable now, for the script's wait). Without a handler a tap is logged and ignored, and a press or
// a wait fails the script. Frame stepping stops early when the world asks to quit, and for good once the
// frame limit (the command line's --frames) is reached, even in the middle of a script. Worker results land
// in a fixed frame (MainThreadQueue's deterministic mode), so the same seed and script give the same run.
#pragma once

#include "engine/backend/headless/HeadlessScript.h"
#include "engine/base/Result.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

class World;

class HeadlessBackend
{
public:
    static constexpr double kFrameSeconds = 0.02;
    static constexpr Vector2 kScreenSize{1080.0f, 1920.0f};

    using TapHandler = std::function<void(Vector2 screenPoint)>;
    using PressHandler = std::function<bool(std::string_view widgetName)>;
    // Answers false when the point cannot be tapped (no camera sees it).
    using WorldTapHandler = std::function<bool(Vector3 worldPoint)>;
    using ReadyHandler = std::function<bool(std::string_view name)>;
    // Runs a developer terminal command line; fails when there is no terminal to run it.
    using TerminalHandler = std::function<Status(std::string_view commandLine)>;

    // Keeps a reference to the world, which must outlive the backend; makes it current for each frame.
    // Switches the world's main-thread queue to deterministic completions.
    explicit HeadlessBackend(World& world);

    void SetTapHandler(TapHandler handler) { _tap = std::move(handler); }
    void SetPressHandler(PressHandler handler) { _press = std::move(handler); }
    void SetWorldTapHandler(WorldTapHandler handler) { _worldTap = std::move(handler); }
    void SetReadyHandler(ReadyHandler handler) { _ready = std::move(handler); }
    void SetTerminalHandler(TerminalHandler handler) { _terminal = std::move(handler); }

    // The most frames this backend runs in all; none without a limit.
    void SetFrameLimit(std::optional<std::int64_t> frames) { _limit = frames; }
    bool AtFrameLimit() const { return _limit && _frames >= *_limit; }

    // One frame, unless the frame limit is reached.
    void StepFrame();
    // Runs up to count frames; fewer when the world asks to quit or the frame limit is reached.
    void StepFrames(std::int64_t count);
    // Runs the commands in order; fails (naming the line) at the first press that finds no widget and at
    // a wait whose widget does not get ready in time (or when the world quits first). Stops at "quit",
    // when the world asks to quit, or at the frame limit (then LineCutByFrameLimit names the command that
    // did not run or finish).
    Status RunScript(const HeadlessScript& script);
    std::int64_t FramesRun() const { return _frames; }
    // 0 when the last script ran to its end.
    int LineCutByFrameLimit() const { return _cutAtLine; }

private:
    Status Wait(const ScriptCommand& command);

    World& _world;
    TapHandler _tap;
    PressHandler _press;
    WorldTapHandler _worldTap;
    ReadyHandler _ready;
    TerminalHandler _terminal;
    std::optional<std::int64_t> _limit;
    std::int64_t _frames = 0;
    int _cutAtLine = 0;
};

} // namespace Engine
