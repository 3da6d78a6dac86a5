#include "engine/backend/headless/ScriptRunner.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace Engine {

Status ScriptRunner::Run(const HeadlessScript& script, Frames& frames)
{
    _cutAtLine = 0;
    for (const ScriptCommand& command : script.Commands()) {
        if (frames.QuitRequested()) {
            break;
        }
        if (frames.AtFrameLimit()) {
            _cutAtLine = command.line;
            break;
        }
        switch (command.kind) {
        case ScriptCommand::Kind::Step: {
            const std::int64_t before = frames.FramesRun();
            for (std::int64_t i = 0; i < command.frames && !frames.QuitRequested() && !frames.AtFrameLimit();
                 ++i) {
                frames.StepFrame();
            }
            if (frames.FramesRun() - before < command.frames && frames.AtFrameLimit()) {
                _cutAtLine = command.line;
                return Status::Success();
            }
            break;
        }
        case ScriptCommand::Kind::Tap:
            if (_tap) {
                _tap(command.point);
            } else {
                Log::WarningF(
                    "Script line {0}: the tap at ({1}, {2}) is ignored: no input handler is installed",
                    command.line, command.point.x, command.point.y);
            }
            break;
        case ScriptCommand::Kind::TapWorld:
            if (!_worldTap) {
                Log::WarningF("Script line {0}: the world tap is ignored: no input handler is installed",
                              command.line);
            } else if (!_worldTap(command.worldPoint)) {
                Log::WarningF("Script line {0}: no camera sees the world point ({1}, {2}, {3})", command.line,
                              command.worldPoint.x, command.worldPoint.y, command.worldPoint.z);
            }
            break;
        case ScriptCommand::Kind::Press:
            if (!_press) {
                return Status::Fail(
                    fmt::format("line {0}: cannot press \"{1}\": no widget handler is installed",
                                command.line, command.widget));
            }
            if (!_press(command.widget)) {
                return Status::Fail(fmt::format("line {0}: there is no widget named \"{1}\" to press",
                                                command.line, command.widget));
            }
            break;
        case ScriptCommand::Kind::TryPress:
            if (!_press || !_press(command.widget)) {
                Log::DebugF("Script line {0}: no widget named \"{1}\" to press; going on", command.line,
                            command.widget);
            }
            break;
        case ScriptCommand::Kind::Wait:
            if (Status waited = Wait(command, frames); !waited || _cutAtLine != 0) {
                return waited;
            }
            break;
        case ScriptCommand::Kind::Screenshot:
            if (!_screenshot) {
                Log::WarningF("Script line {0}: this run has no picture; the screenshot {1} is not written",
                              command.line, command.file);
            } else if (Status saved = _screenshot(std::filesystem::path(command.file)); !saved) {
                return Status::Fail(fmt::format("line {0}: {1}", command.line, saved.ErrorMessage()));
            }
            break;
        case ScriptCommand::Kind::Terminal:
            if (!_terminal) {
                return Status::Fail(fmt::format("line {0}: there is no terminal to run \"{1}\"", command.line,
                                                command.widget));
            }
            if (Status ran = _terminal(command.widget); !ran) {
                return Status::Fail(fmt::format("line {0}: {1}", command.line, ran.ErrorMessage()));
            }
            break;
        case ScriptCommand::Kind::Back:
            if (_back) {
                _back();
            } else {
                Log::WarningF("Script line {0}: the back key is ignored: no input handler is installed",
                              command.line);
            }
            break;
        case ScriptCommand::Kind::Quit:
            return Status::Success();
        }
    }
    return Status::Success();
}

Status ScriptRunner::Wait(const ScriptCommand& command, Frames& frames)
{
    if (!_ready) {
        return Status::Fail(fmt::format("line {0}: cannot wait for \"{1}\": no input handler is installed",
                                        command.line, command.widget));
    }
    // Looked at before each frame, so a widget that is ready already costs no frame.
    for (int waited = 0;; ++waited) {
        if (_ready(command.widget)) {
            Log::DebugF("Script line {0}: \"{1}\" is ready after {2} frames", command.line, command.widget,
                        waited);
            return Status::Success();
        }
        if (waited == command.frames) {
            return Status::Fail(fmt::format(
                "line {0}: \"{1}\" did not become active and interactable within {2} frames (at frame {3})",
                command.line, command.widget, command.frames, frames.FramesRun()));
        }
        if (frames.QuitRequested()) {
            return Status::Fail(
                fmt::format("line {0}: the game quit while waiting for \"{1}\" (at frame {2})", command.line,
                            command.widget, frames.FramesRun()));
        }
        if (frames.AtFrameLimit()) {
            _cutAtLine = command.line;
            return Status::Success();
        }
        frames.StepFrame();
    }
}

} // namespace Engine
