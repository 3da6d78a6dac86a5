#include "game/managements/core/LevelManager.h"

#include "game/common/resource_key/VariableKey.h"
#include "game/services/abstraction/ILevelService.h"

#include <string>

namespace Managements::Core {

LevelManager::LevelManager(IEvent* event, Services::Abstraction::ILevelService* levelService,
                           IScreenStack* screenStack, ITaskRunner* taskRunner)
    : _levelService(levelService),
      _screenStack(screenStack),
      _taskRunner(taskRunner),
      _alive(std::make_shared<LevelManager*>(this))
{
    if (event == nullptr) {
        return;
    }
    std::weak_ptr<LevelManager*> alive = _alive;
    event->ListenToStartupEvent(IEvent::StartupHandler(
        [alive](Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) {
            if (auto manager = alive.lock()) {
                (*manager)->OnStartup(serviceProvider);
            }
        }));
}

LevelManager::~LevelManager()
{
    *_alive = nullptr;
}

void LevelManager::OnStartup(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    (void)serviceProvider;
    if (_taskRunner == nullptr) {
        return;
    }
    std::weak_ptr<LevelManager*> alive = _alive;
    _taskRunner->StartDelayTask(Common::ResourceKey::VariableKey::MAINMENU_SCREEN_DELAY_FOR_LOADING_DATAS,
                                ITaskRunner::Action([alive] {
                                    if (auto manager = alive.lock(); manager && *manager != nullptr) {
                                        (*manager)->OpenGame();
                                    }
                                }));
}

void LevelManager::OpenGame()
{
    // The menu's stage cards choose the stage; its Play loads the level.
    if (_screenStack != nullptr) {
        _screenStack->ShowScreen(std::string(MAIN_MENU_SCREEN), Voskari::UIDomain::Abstraction::ECanvasType::ScreenCanvas,
                                 Voskari::UIDomain::Abstraction::EPreviousScreenAct::ForceClose);
    }
}

void LevelManager::LoadFirstLevel()
{
    if (_levelService != nullptr) {
        _levelService->LoadGamePlayScene();
    }
}

} // namespace Managements::Core
