// DeveloperTerminal: the game's developer terminal. Start-up makes it once, on an object kept across scene
// loads ("DeveloperTerminal"), and it lives until the world ends; later start-ups find it and leave it.
// It owns the framework's TerminalSystem (whose view, "Terminal", it registers first), is its event
// handler (each command run is logged as a debug line) and registers the game's commands beside the
// terminal's own "FPS" and "terminaloff":
//   coins <amount>  adds that many coins (a whole number from 1 to 1000000), as the menu's hidden coin
//                   button does
//   passstage       marks the chosen stage passed (saved at once), as a stage card's hidden button does
//   uitest          shows the developer test panel, or hides it while it is shown (as its key F2 does)
// The commands reach the services of the container running at the moment they are typed (the static
// provider of MainManager), so they keep working after a return to the menu; without that service they
// answer an error line. Bad arguments answer an error line naming the argument.
#pragma once

#include "engine/scene/Component.h"
#include "voskari/terminal_system/abstraction/ITerminalEventHandler.h"
#include "voskari/terminal_system/core/TerminalSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class World;
}

namespace Managements::Core {

class DeveloperTerminal final : public Engine::Component,
                                public Voskari::TerminalDomain::Abstraction::ITerminalEventHandler
{
public:
    static constexpr const char* OBJECT_NAME = "DeveloperTerminal";
    static constexpr std::int32_t MAX_COINS = 1'000'000;

    // The world's terminal, made on first use.
    static DeveloperTerminal& Ensure(Engine::World& world);

    Voskari::TerminalDomain::Core::TerminalSystem& Terminal() { return *_terminal; }

    void OnOneArgInvoke(const std::string& methodName, const std::string& payload) override;
    void OnZeroArgInvoke(const std::string& methodName) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddCoins(const std::string& amount);
    void PassStage();
    void ToggleUiTest();

    std::unique_ptr<Voskari::TerminalDomain::Core::TerminalSystem> _terminal;
};

} // namespace Managements::Core
