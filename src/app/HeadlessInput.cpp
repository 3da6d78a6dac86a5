#include "app/HeadlessInput.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/DeveloperTerminal.h"
#include "voskari/terminal_system/core/TerminalUI.h"

#include <string>

namespace App {

void InstallHeadlessInput(Engine::HeadlessBackend& backend, Engine::World& world)
{
    // Taps go through the input layer, the UI raycast and pointer events like a real touch; presses tap
    // the centre of the named widget.
    Engine::ScriptedInput::Attach(backend, world);
    InstallTerminalCommand(backend.Script(), world);
    InstallBackCommand(backend.Script(), world);
}

void InstallBackCommand(Engine::ScriptRunner& runner, Engine::World& world)
{
    runner.SetBackHandler([&world]() {
        auto& input = world.Subsystem<Engine::InputState>();
        input.SetKey(Engine::Key::Escape, true);
        input.SetKey(Engine::Key::Escape, false);
    });
}

void InstallTerminalCommand(Engine::ScriptRunner& runner, Engine::World& world)
{
    // "terminal ..." types a line into the developer terminal's view, as a player at the keyboard would.
    runner.SetTerminalHandler([&world](std::string_view commandLine) {
        auto* terminal = world.FindObjectOfType<Managements::Core::DeveloperTerminal>(true);
        auto* view = terminal != nullptr ? terminal->Terminal().View() : nullptr;
        if (view == nullptr || !view->Owner().ActiveInHierarchy()) {
            return Engine::Status::Fail("the developer terminal is not there (yet, or any more)");
        }
        const std::string answer = view->Submit(std::string(commandLine));
        Engine::Log::InfoF("Terminal: {0} -> {1}", commandLine, answer);
        return Engine::Status::Success();
    });
}

} // namespace App
