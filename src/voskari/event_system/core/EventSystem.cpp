/*
 * Hands each subscription to the messenger, then ties it to the engine object that owns the
 * handler, if there is one, so that the object's end prunes the id's dead handlers.
 */
#include "voskari/event_system/core/EventSystem.h"

#include <cstdint>

namespace Voskari::EventDomain::Core {

void EventSystem::ListenToStartupEvent(StartupHandler callEvent)
{
    // Read before the move below, which may leave callEvent empty.
    const Engine::ObjectId owner = callEvent.Owner();
    _eventMessenger.AddListener(STARTUP_EVENT_ID, std::move(callEvent));
    TieToOwner(owner, STARTUP_EVENT_ID);
}

void EventSystem::BroadcastStartupEvent(IServiceProvider* inputValue)
{
    _eventMessenger.Broadcast(STARTUP_EVENT_ID, inputValue);
}

void EventSystem::ListenToEventErased(int messageId, std::shared_ptr<const Data::HandlerChain> callEvent)
{
    const Engine::ObjectId owner = callEvent != nullptr ? callEvent->FirstOwner() : Engine::ObjectId{};
    _eventMessenger.AddListener(messageId, std::move(callEvent));
    // Follows AddListener, so a handler rejected with ListenerException leaves no tie behind.
    TieToOwner(owner, messageId);
}

void EventSystem::TieToOwner(Engine::ObjectId owner, int messageId)
{
    // Going through uint32_t avoids sign extension: -1000 becomes key 4294966296.
    const auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(messageId));
    // One tie serves all of an owner's handlers on this id, because PruneDead drops every dead one
    // together.
    if (!owner || Engine::Object::IsTied(owner, this, key))
        return;
    Engine::Object::TieToLife(owner, this, key, Engine::Connection(Life().Watch(), [this, messageId] {
                                  _eventMessenger.PruneDead(messageId);
                              }));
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
