/*
 * Holds one provider pointer for the whole process and passes application callbacks on to the
 * event bus. Initialization replaces the provider through SetServiceProvider, so the order of
 * release there holds for it too.
 */
#include "game/managements/core/MainManager.h"

#include "game/common/extensions/EventExtension.h"

#include <utility>

namespace Managements::Core {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

std::shared_ptr<MainManager::IServiceProvider>& MainManager::Shared()
{
    // Built on the first call, so it is ready however early it is asked for.
    static std::shared_ptr<IServiceProvider> provider;
    return provider;
}

void MainManager::SetServiceProvider(std::shared_ptr<IServiceProvider> serviceProvider)
{
    // Swap first, release after: the old container's services may still look at the static while they go.
    std::shared_ptr<IServiceProvider> previous = std::exchange(Shared(), std::move(serviceProvider));
    previous.reset();
}

void MainManager::Initialization(IServiceProvider* serviceProvider)
{
    // Joins the provider's existing ownership; a new shared_ptr made from the raw pointer would
    // delete it a second time.
    SetServiceProvider(serviceProvider != nullptr ? serviceProvider->shared_from_this() : nullptr);
}

void MainManager::OnApplicationFocus(bool hasFocus)
{
    if (_event != nullptr) {
        EventExtension::BroadcastEvent<EEventType::OnApplicationStateChange>(*_event, hasFocus);
    }
}

void MainManager::OnApplicationQuit()
{
    if (_event != nullptr) {
        EventExtension::BroadcastEvent<EEventType::OnApplicationQuit>(*_event);
    }
}

} // namespace Managements::Core
