// LevelManager: what happens once start-up is done. On the container's startup event it waits 0.2 s
// (scaled time, through the task runner) and then opens the game: it shows "MainMenuScreen" on the screen
// canvas with the previous-screen rule ForceClose. The menu's stage cards choose the stage and its Play
// loads the level; every return from a level reloads the first scene, so the player lands in the menu.
//
// Lifetime: a plain object, so nothing it subscribes is tied to it by the world. Its startup handler is a
// connection, its last member, which takes the handler off the bus when the manager goes. The task runner
// hands out delays by routine handle only, with no connection form, and the manager cannot tell whether
// the runner is still there to stop one; so the delay's callback watches the manager's own lifeline
// instead, and a delay that ends after the manager has gone does nothing.
#pragma once

#include "engine/delegate/Connection.h"
#include "game/Fwd.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <string_view>

namespace Managements::Core {

class LevelManager final
{
public:
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;
    using IScreenStack = Voskari::UIDomain::Abstraction::IScreenStack;
    using ITaskRunner = Voskari::TaskDomain::Abstraction::ITaskRunner;

    static constexpr std::string_view MAIN_MENU_SCREEN = "MainMenuScreen";

    LevelManager(IEvent* event, Services::Abstraction::ILevelService* levelService, IScreenStack* screenStack,
                 ITaskRunner* taskRunner);
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Asks the level service to load the gameplay scene.
    void LoadFirstLevel();

private:
    void OnStartup(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void OpenGame();

    Services::Abstraction::ILevelService* _levelService = nullptr;
    Voskari::DependencyInjection::OptionalService<IScreenStack> _screenStack;
    ITaskRunner* _taskRunner = nullptr;
    // Watched by the pending delay: gone with the manager.
    Engine::Lifeline _life;
    Engine::Connection _onStartup; // last: ends the subscription before the rest goes

    MORVESSA_CONSTRUCT(IEvent, Services::Abstraction::ILevelService, IScreenStack, ITaskRunner);
};

} // namespace Managements::Core
