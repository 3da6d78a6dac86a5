// ScriptRunner: plays a HeadlessScript against a run of frames, whichever backend steps them (the headless
// backend, or a window stepped by fixed frames), so the same script means the same thing in both.
//
// What the commands do reaches the game through handlers that the presentation layer installs: a tap
// handler (a screen point in pixels of the 1080x1920 portrait screen), a press handler (a widget by name,
// answering false when there is no such widget), a world-tap handler, a ready handler (whether the widget
// or object of that name is active and interactable now, for "wait") and a screenshot handler (writes the
// picture of the last frame, failing with the reason) and a back handler (presses the back key). Without a
// handler a tap is logged and ignored, a
// screenshot is logged and skipped (a run without a picture: the rest of the script still runs as it would
// in a window), and a press or a wait fails the script.
//
// The run stops at "quit", when the frames' owner asks to quit, or at the frame limit, even in the middle
// of a command (then LineCutByFrameLimit names the command that did not run or finish).
#pragma once

#include "engine/backend/headless/HeadlessScript.h"
#include "engine/base/Result.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine {

class ScriptRunner
{
public:
    // The frames a script steps, from whichever backend runs them.
    class Frames
    {
    public:
        virtual ~Frames() = default;
        // One frame, unless the frame limit is reached.
        virtual void StepFrame() = 0;
        virtual std::int64_t FramesRun() const = 0;
        virtual bool AtFrameLimit() const = 0;
        // The world asks to quit, or the run is stopped from outside (a closed window, an interrupt).
        virtual bool QuitRequested() const = 0;
    };

    using TapHandler = std::function<void(Vector2 screenPoint)>;
    using PressHandler = std::function<bool(std::string_view widgetName)>;
    // Answers false when the point cannot be tapped (no camera sees it).
    using WorldTapHandler = std::function<bool(Vector3 worldPoint)>;
    using ReadyHandler = std::function<bool(std::string_view name)>;
    using ScreenshotHandler = std::function<Status(const std::filesystem::path& file)>;
    // Runs a developer terminal command line; fails when there is no terminal to run it.
    using TerminalHandler = std::function<Status(std::string_view commandLine)>;

    void SetTapHandler(TapHandler handler) { _tap = std::move(handler); }
    void SetPressHandler(PressHandler handler) { _press = std::move(handler); }
    void SetWorldTapHandler(WorldTapHandler handler) { _worldTap = std::move(handler); }
    void SetReadyHandler(ReadyHandler handler) { _ready = std::move(handler); }
    void SetScreenshotHandler(ScreenshotHandler handler) { _screenshot = std::move(handler); }
    void SetTerminalHandler(TerminalHandler handler) { _terminal = std::move(handler); }
    // Presses the back key once, so that the next frame's input sees it go down.
    void SetBackHandler(std::function<void()> handler) { _back = std::move(handler); }

    // Runs the commands in order over frames; fails (naming the line) at the first press that finds no
    // widget, at a wait whose widget does not get ready in time (or when the run quits first) and at a
    // screenshot that cannot be written.
    Status Run(const HeadlessScript& script, Frames& frames);
    // 0 when the last script ran to its end.
    int LineCutByFrameLimit() const { return _cutAtLine; }

private:
    Status Wait(const ScriptCommand& command, Frames& frames);

    TapHandler _tap;
    PressHandler _press;
    WorldTapHandler _worldTap;
    ReadyHandler _ready;
    ScreenshotHandler _screenshot;
    TerminalHandler _terminal;
    std::function<void()> _back;
    int _cutAtLine = 0;
};

} // namespace Engine
