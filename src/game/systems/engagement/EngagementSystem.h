// EngagementSystem: IEngagement over a platform notification handler (a DummyNotificationHandler when the
// container has none). Its loading operation, which start-up awaits, is the handler's Setup. Every
// operation forwards: send -> add, update -> update, clear -> remove, clear all -> remove all.
#pragma once

#include "game/systems/engagement/IEngagement.h"
#include "game/systems/engagement/INotificationHandler.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

#include <memory>

namespace Voskari::EngagementDomain::Core {

class EngagementSystem final : public Abstraction::IEngagement
{
public:
    explicit EngagementSystem(Abstraction::INotificationHandler* notificationHandler);

    Engine::Task<void> WaitForLoading();

    std::string SendNotification(const Data::NotificationData& data) override;
    void SendNotification(const std::string& id, const Data::NotificationData& data) override;
    void UpdateNotification(const std::string& id, const Data::NotificationData& data) override;
    void ClearNotification(const std::string& id) override;
    void ClearAllNotifications() override;

private:
    // Owned only when the container gave no handler.
    std::unique_ptr<Abstraction::INotificationHandler> _ownHandler;
    Abstraction::INotificationHandler* _handler = nullptr;

    MORVESSA_CONSTRUCT(Abstraction::INotificationHandler);
};

} // namespace Voskari::EngagementDomain::Core
