#include "game/managements/core/LevelManager.h"

#include "game/common/resource_key/VariableKey.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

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
    if (serviceProvider != nullptr) {
        _waveService =
            Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::IWaveService>(serviceProvider);
    }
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
    // The main menu takes over here: show MAIN_MENU_SCREEN on the screen canvas (ForceClose) instead, and
    // its stage cards choose the stage.
    if (_waveService != nullptr && !_waveService->StageData().empty()) {
        const auto& stages = _waveService->StageData();
        const std::int32_t next = _waveService->PassedStage();
        _waveService->SetChoosedStage(stages.contains(next) ? next : stages.rbegin()->first);
    }
    LoadFirstLevel();
}

void LevelManager::LoadFirstLevel()
{
    if (_levelService != nullptr) {
        _levelService->LoadGamePlayScene();
    }
}

} // namespace Managements::Core
