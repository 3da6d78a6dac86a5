// HeadlessBackend: runs a world without a window, for tests, CI and `morvessa --headless`. Every frame is
// exactly 0.02 s of unscaled time (50 frames per second) and real time advances with the frames, so a run
// is as fast as the CPU allows and reproducible.
//
// Scripted input reaches the game through two handlers that the presentation layer installs: a tap
// handler (a screen point in pixels, 1080x1920 portrait) and a press handler (a widget by name, answering
// false when there is no such widget). Without a handler a tap is logged and ignored, and a press fails
// the script. Frame stepping stops early when the world asks to quit. Worker results land in a fixed
// frame (MainThreadQueue's deterministic mode), so the same seed and script give the same run.
#pragma once

#include "engine/backend/headless/HeadlessScript.h"
#include "engine/base/Result.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <functional>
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

    // Keeps a reference to the world, which must outlive the backend; makes it current for each frame.
    // Switches the world's main-thread queue to deterministic completions.
    explicit HeadlessBackend(World& world);

    void SetTapHandler(TapHandler handler) { _tap = std::move(handler); }
    void SetPressHandler(PressHandler handler) { _press = std::move(handler); }
    void SetWorldTapHandler(WorldTapHandler handler) { _worldTap = std::move(handler); }

    void StepFrame();
    // Runs up to count frames; fewer when the world asks to quit.
    void StepFrames(std::int64_t count);
    // Runs the commands in order; fails (naming the line) at the first press that finds no widget.
    // Stops at "quit" or when the world asks to quit.
    Status RunScript(const HeadlessScript& script);
    std::int64_t FramesRun() const { return _frames; }

private:
    World& _world;
    TapHandler _tap;
    PressHandler _press;
    WorldTapHandler _worldTap;
    std::int64_t _frames = 0;
};

} // namespace Engine
