// INotificationHandler: a platform's local notifications. Ids are texts (a platform's own ids written as
// text); an operation given an id the platform cannot read does nothing. Setup completes when the handler
// is ready. Main thread.
#pragma once

#include "engine/task/Task.h"
#include "game/systems/engagement/NotificationData.h"

#include <string>

namespace Voskari::EngagementDomain::Abstraction {

class INotificationHandler
{
public:
    virtual ~INotificationHandler() = default;

    virtual Engine::Task<void> Setup() = 0;
    // Schedules and returns the new notification's id.
    virtual std::string AddNotification(const Data::NotificationData& data) = 0;
    virtual void AddNotification(const std::string& id, const Data::NotificationData& data) = 0;
    virtual void UpdateNotification(const std::string& id, const Data::NotificationData& data) = 0;
    virtual void RemoveNotification(const std::string& id) = 0;
    virtual void RemoveAllNotification() = 0;
};

} // namespace Voskari::EngagementDomain::Abstraction
