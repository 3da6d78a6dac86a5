/*
 * Passes notification calls on to one handler, either the one given or an owned dummy. The
 * constructor settles that choice, so _handler is not null afterwards and the forwarding methods
 * use it unchecked.
 */
#include "game/systems/engagement/EngagementSystem.h"

#include "game/systems/engagement/DummyNotificationHandler.h"

namespace Voskari::EngagementDomain::Core {

EngagementSystem::EngagementSystem(Abstraction::INotificationHandler* notificationHandler)
    : _handler(notificationHandler)
{
    // _ownHandler keeps the fallback alive while _handler points to it. A handler passed in is not
    // owned and has to outlive this object.
    if (_handler == nullptr) {
        _ownHandler = std::make_unique<DummyNotificationHandler>();
        _handler = _ownHandler.get();
    }
}

Engine::Task<void> EngagementSystem::WaitForLoading()
{
    return _handler->Setup();
}

std::string EngagementSystem::SendNotification(const Data::NotificationData& data)
{
    return _handler->AddNotification(data);
}

void EngagementSystem::SendNotification(const std::string& id, const Data::NotificationData& data)
{
    _handler->AddNotification(id, data);
}

void EngagementSystem::UpdateNotification(const std::string& id, const Data::NotificationData& data)
{
    _handler->UpdateNotification(id, data);
}

void EngagementSystem::ClearNotification(const std::string& id)
{
    _handler->RemoveNotification(id);
}

void EngagementSystem::ClearAllNotifications()
{
    _handler->RemoveAllNotification();
}

} // namespace Voskari::EngagementDomain::Core
