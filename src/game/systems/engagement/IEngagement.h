// IEngagement: the game's door to local notifications; each operation goes to the platform handler
// (EngagementSystem). Main thread.
#pragma once

#include "game/systems/engagement/NotificationData.h"

#include <string>

namespace Voskari::EngagementDomain::Abstraction {

class IEngagement
{
public:
    virtual ~IEngagement() = default;

    // Schedules and returns the id.
    virtual std::string SendNotification(const Data::NotificationData& data) = 0;
    virtual void SendNotification(const std::string& id, const Data::NotificationData& data) = 0;
    virtual void UpdateNotification(const std::string& id, const Data::NotificationData& data) = 0;
    virtual void ClearNotification(const std::string& id) = 0;
    virtual void ClearAllNotifications() = 0;
};

} // namespace Voskari::EngagementDomain::Abstraction
