/*
 * Completes Setup without waiting and numbers ids from "dummy-1" in each instance, so two
 * instances hand out the same ids.
 */
#include "game/systems/engagement/DummyNotificationHandler.h"

#include <string>

namespace Voskari::EngagementDomain::Core {

Engine::Task<void> DummyNotificationHandler::Setup()
{
    co_return;
}

std::string DummyNotificationHandler::AddNotification(const Data::NotificationData& /*data*/)
{
    return "dummy-" + std::to_string(_nextId++);
}

} // namespace Voskari::EngagementDomain::Core
