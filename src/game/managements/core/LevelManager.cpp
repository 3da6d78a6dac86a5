/*
 * Puts a delay between the startup event and the main menu, and passes a request for the gameplay
 * scene on to the level service. The constructor only subscribes; the screen stack is first used
 * when the delay ends.
 */
#include "game/managements/core/LevelManager.h"

#include "game/common/resource_key/VariableKey.h"
#include "game/services/abstraction/ILevelService.h"

#include <string>

namespace Managements::Core {

LevelManager::LevelManager(IEvent* event, Services::Abstraction::ILevelService* levelService,
                           IScreenStack* screenStack, ITaskRunner* taskRunner)
    : _levelService(levelService), _screenStack(screenStack), _taskRunner(taskRunner)
{
    // The bus is needed for this one subscription, so its wrapper stays local; what lasts is the
    // connection kept in _onStartup.
    const Voskari::DependencyInjection::OptionalService<IEvent> bus(event);
    _onStartup = bus->ConnectStartupEvent(IEvent::StartupHandler(this, &LevelManager::OnStartup));
}

void LevelManager::OnStartup(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    (void)serviceProvider;
    // Without a runner the menu is not opened at all, rather than opened at once.
    if (_taskRunner == nullptr) {
        return;
    }
    _taskRunner->StartDelayTask(Common::ResourceKey::VariableKey::MAINMENU_SCREEN_DELAY_FOR_LOADING_DATAS,
                                ITaskRunner::Action([this, alive = _life.Watch()] {
                                    // The callback holds a raw this, so the watch must be tested
                                    // before OpenGame reads _screenStack.
                                    if (!alive.expired()) {
                                        OpenGame();
                                    }
                                }));
}

void LevelManager::OpenGame()
{
    // The menu's stage cards choose the stage; its Play loads the level.
    _screenStack->ShowScreen(std::string(MAIN_MENU_SCREEN),
                             Voskari::UIDomain::Abstraction::ECanvasType::ScreenCanvas,
                             Voskari::UIDomain::Abstraction::EPreviousScreenAct::ForceClose);
}

void LevelManager::LoadFirstLevel()
{
    if (_levelService != nullptr) {
        _levelService->LoadGamePlayScene();
    }
}

} // namespace Managements::Core
