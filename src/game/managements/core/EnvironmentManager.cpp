/*
 * Switches scenery pieces on or off to match the chosen stage's environment. Setup relies on the
 * pieces from SetEnvironmentItems and the wave service from Initialize, so both come first.
 */
#include "game/managements/core/EnvironmentManager.h"

#include "engine/scene/SceneObject.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace Managements::Core {

void EnvironmentManager::SetEnvironmentItems(std::vector<EnvironmentItem*> items)
{
    _environmentItems.clear();
    for (EnvironmentItem* item : items) {
        _environmentItems.emplace_back(item);
    }
}

void EnvironmentManager::Initialize(IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _waveService =
            Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::IWaveService>(serviceProvider);
    }
}

void EnvironmentManager::Setup()
{
    if (_waveService == nullptr) {
        return;
    }
    const auto type = _waveService->GetStageEnvironmentType(_waveService->ChoosedStage());
    // With no environment type for the stage, the pieces keep the state they have instead of all
    // being hidden.
    if (!type) {
        return;
    }
    for (const auto& handle : _environmentItems) {
        // A piece that no longer exists is skipped.
        if (EnvironmentItem* item = handle.Get()) {
            item->Owner().SetActive(item->EnvironmentType() == *type);
        }
    }
}

} // namespace Managements::Core
