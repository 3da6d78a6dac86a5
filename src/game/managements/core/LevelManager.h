// LevelManager: what happens once start-up is done. On the container's startup event it waits 0.2 s
// (scaled time, through the task runner) and then opens the game: it shows "MainMenuScreen" on the screen
// canvas with the previous-screen rule ForceClose. The menu's stage cards choose the stage and its Play
// loads the level; every return from a level reloads the first scene, so the player lands in the menu.
#pragma once

#include "game/Fwd.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <memory>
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
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Asks the level service to load the gameplay scene.
    void LoadFirstLevel();

private:
    void OnStartup(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void OpenGame();

    Services::Abstraction::ILevelService* _levelService = nullptr;
    IScreenStack* _screenStack = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    // Cleared when the manager goes: a delayed call that comes later does nothing.
    std::shared_ptr<LevelManager*> _alive;

    MORVESSA_CONSTRUCT(IEvent, Services::Abstraction::ILevelService, IScreenStack, ITaskRunner);
};

} // namespace Managements::Core
