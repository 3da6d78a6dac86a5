/*
 * Runs both set-ups in sequence on short-lived handlers.
 */
#include "quillon/core/AnalyticsManager.h"

#include "quillon/core/FacebookAnalyticHandler.h"
#include "quillon/core/GameAnalyticHandler.h"

#include <memory>

namespace Quillon::Core::Internal {

void AnalyticsManager::InitializeGameAnalyticsAndFacebook()
{
    GameAnalyticHandler().Setup();
    // Setup() calls shared_from_this(), which throws std::bad_weak_ptr unless a shared_ptr owns
    // the handler.
    std::make_shared<FacebookAnalyticHandler>()->Setup();
}

} // namespace Quillon::Core::Internal
