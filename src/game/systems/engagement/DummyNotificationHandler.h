// DummyNotificationHandler: the handler of an engagement system given none: it schedules nothing, hands
// out a new unique id for every notification added without one, and is ready at once.
#pragma once

#include "game/systems/engagement/INotificationHandler.h"

#include <cstdint>

namespace Voskari::EngagementDomain::Core {

class DummyNotificationHandler final : public Abstraction::INotificationHandler
{
public:
    Engine::Task<void> Setup() override;
    std::string AddNotification(const Data::NotificationData& data) override;
    void AddNotification(const std::string& /*id*/, const Data::NotificationData& /*data*/) override {}
    void UpdateNotification(const std::string& /*id*/, const Data::NotificationData& /*data*/) override {}
    void RemoveNotification(const std::string& /*id*/) override {}
    void RemoveAllNotification() override {}

private:
    std::uint64_t _nextId = 1;
};

} // namespace Voskari::EngagementDomain::Core
