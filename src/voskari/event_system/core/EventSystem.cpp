#include "voskari/event_system/core/EventSystem.h"

namespace Voskari::EventDomain::Core {

void EventSystem::ListenToStartupEvent(StartupHandler callEvent)
{
    _eventMessenger.AddListener(STARTUP_EVENT_ID, std::move(callEvent));
}

void EventSystem::BroadcastStartupEvent(IServiceProvider* inputValue)
{
    _eventMessenger.Broadcast(STARTUP_EVENT_ID, inputValue);
}

void EventSystem::ListenToEventErased(int messageId, std::shared_ptr<const Data::HandlerChain> callEvent)
{
    _eventMessenger.AddListener(messageId, std::move(callEvent));
}

void EventSystem::BroadcastEventErased(int messageId, const Data::EventArguments& inputValues)
{
    _eventMessenger.Broadcast(messageId, inputValues);
}

bool EventSystem::RemoveEventListenerErased(int messageId, const Data::HandlerChain& callEvent)
{
    return _eventMessenger.RemoveListener(messageId, callEvent);
}

} // namespace Voskari::EventDomain::Core
