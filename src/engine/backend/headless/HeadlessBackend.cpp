#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(World& world) : _world(world)
{
    _world.MainThread().SetDeterministic(true);
}

void HeadlessBackend::StepFrame()
{
    ++_frames;
    // Real time is the frame count times the step, so it never drifts.
    _world.Step(kFrameSeconds, static_cast<double>(_frames) * kFrameSeconds);
}

void HeadlessBackend::StepFrames(std::int64_t count)
{
    for (std::int64_t i = 0; i < count && !_world.QuitRequested(); ++i) {
        StepFrame();
    }
}

Status HeadlessBackend::RunScript(const HeadlessScript& script)
{
    for (const ScriptCommand& command : script.Commands()) {
        if (_world.QuitRequested()) {
            break;
        }
        switch (command.kind) {
        case ScriptCommand::Kind::Step:
            StepFrames(command.frames);
            break;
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
        case ScriptCommand::Kind::Quit:
            return Status::Success();
        }
    }
    return Status::Success();
}

} // namespace Engine
