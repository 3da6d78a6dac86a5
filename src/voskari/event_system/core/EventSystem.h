// EventSystem: the framework's event bus (IEvent) over one Messenger<int>. Every operation forwards to
// the messenger; the startup event is an ordinary one-argument id, STARTUP_EVENT_ID, whose handlers take
// the service provider. The container creates one bus per start-up and drops it, with every
// subscription, when the next start-up replaces the container.
//
// A subscription whose handler lives with an engine object is tied to that object (one tie per object and
// id): destroying the object drops its dead handlers from the id at once, before any of its hooks run,
// under the same snapshot rule as any other change (a broadcast under way goes on with the chain it
// started with and skips them).
#pragma once

#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/event_system/core/Messenger.h"

namespace Voskari::EventDomain::Core {

namespace Detail {
// Holds the messenger in a base that comes before IEvent, so the messenger is constructed before IEvent
// is handed its table.
struct EventMessengerHolder
{
    Messenger<int> _eventMessenger;
};
} // namespace Detail

class EventSystem final : private Detail::EventMessengerHolder, public Abstraction::IEvent
{
public:
    static constexpr int STARTUP_EVENT_ID = -1000;

    using ListenerException = Messenger<int>::ListenerException;
    using BroadcastException = Messenger<int>::BroadcastException;

    EventSystem() : EventMessengerHolder(), IEvent(_eventMessenger.Table()) {}

    void ListenToStartupEvent(StartupHandler callEvent) override;
    void BroadcastStartupEvent(IServiceProvider* inputValue) override;

    void ListenToEventErased(int messageId, std::shared_ptr<const Data::HandlerChain> callEvent) override;
    void BroadcastEventErased(int messageId, const Data::EventArguments& inputValues) override;
    bool RemoveEventListenerErased(int messageId, const Data::HandlerChain& callEvent) override;

    const Messenger<int>& EventMessenger() const { return _eventMessenger; }

private:
    void TieToOwner(Engine::ObjectId owner, int messageId);

    MORVESSA_CONSTRUCT();
};

} // namespace Voskari::EventDomain::Core
