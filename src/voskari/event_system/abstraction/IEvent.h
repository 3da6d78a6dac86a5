// IEvent: the event bus. Components talk through it without holding each other: a handler is subscribed
// to an integer event id, a broadcast on that id with zero to four values runs every handler subscribed
// to it at once, in the broadcaster's call, in subscription order.
//
// Handlers are Engine::Delegate<void(Args...)>, compared by target and member function, so a handler is
// removed by handing in a newly made delegate for the same target and method. The handler type of an id's
// listeners fixes its argument types until the last listener is removed; a listener or broadcast with
// other types is an error (the rules and exceptions are those of Core::Messenger). Values are passed to
// handlers by const reference; a broadcast is typed by its values' plain types, so
// `BroadcastEvent(id, std::string("a"))` reaches handlers taking std::string or const std::string&, while
// a string literal is a const char* and does not.
//
// Lifetimes: a handler whose target is an engine object (a component bound as the delegate's target, or a
// callable made with Engine::Delegate::Bound) is recorded against that object when it is subscribed, and
// the bus drops it the moment the object is destroyed: components never unsubscribe to stay safe, and
// RemoveEventListener stays for ending a subscription early. Anything else that subscribes (a service, a
// factory) takes a Connect, whose Engine::Connection it keeps as a member and which ends the subscription
// when it goes. Ending a connection after the bus has gone does nothing.
//
// Game code does not use raw ids: Common::Extensions::EventExtension keys every call by EEventType and
// fixes each id's payload at compile time. The startup event (STARTUP_EVENT_ID, -1000, one argument: the
// service provider, borrowed for the call) has operations of its own and shares the table with the
// other ids; a plain object takes ConnectStartupEvent, which ends like any other connection.
//
// The template forms below are the interface's operations for every arity; they forward to the
// type-erased virtual forms, which an implementation provides. A broadcast to handlers that take the
// values' plain types by value (the game's typed events all do) is delivered inline instead when the
// implementation has published its chain table (see the protected constructor); the rules are the same.
// Main thread only.
#pragma once

#include "engine/delegate/Connection.h"
#include "engine/delegate/Delegate.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/event_system/data/ChainTable.h"
#include "voskari/event_system/data/HandlerChain.h"

#include <memory>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace Voskari::EventDomain::Abstraction {

class IEvent
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;
    using StartupHandler = Engine::Delegate<void(IServiceProvider*)>;

    // The id the startup event's handlers are kept under, beside the other ids.
    static constexpr int STARTUP_EVENT_ID = -1000;

    virtual ~IEvent() = default;

    // The bus used where none was given (see DependencyInjection::OptionalService): it keeps no handler,
    // delivers nothing, and says once in the log that the bus is missing.
    static IEvent& Null();

    template <class... Args>
    void ListenToEvent(int messageId, Engine::Delegate<void(Args...)> callEvent)
    {
        static_assert(sizeof...(Args) <= 4, "event handlers take at most four arguments");
        ListenToEventErased(
            messageId, callEvent.IsEmpty()
                           ? nullptr
                           : std::make_shared<const Data::TypedHandlerChain<Args...>>(std::move(callEvent)));
    }

    // Subscribes callEvent as ListenToEvent does, for as long as the connection is held (or until it is
    // disconnected): ending it removes the last handler equal to callEvent, as RemoveEventListener would.
    template <class... Args>
    [[nodiscard]] Engine::Connection Connect(int messageId, Engine::Delegate<void(Args...)> callEvent)
    {
        if (callEvent.IsEmpty()) {
            ListenToEvent(messageId, std::move(callEvent));
            return {};
        }
        auto probe = std::make_shared<const Data::TypedHandlerChain<Args...>>(callEvent);
        ListenToEvent(messageId, std::move(callEvent));
        return Engine::Connection(
            _life.Watch(), [this, messageId, probe = std::move(probe)] { EndConnection(messageId, *probe); });
    }

    // Always inlined: the compiler's size heuristics would otherwise put the inline delivery back behind a
    // call of its own at the game's call sites.
    template <class... Values>
    [[gnu::always_inline]] void BroadcastEvent(int messageId, const Values&... inputValues)
    {
        static_assert(sizeof...(Values) <= 4, "an event carries at most four values");
        if (_chains->template Broadcast<Values...>(messageId, inputValues...))
            [[likely]]
            return;
        const std::tuple<const Values&...> values(inputValues...);
        BroadcastEventErased(messageId, Data::EventArguments(values));
    }

    // Whether the id had listeners when the call began (not whether callEvent was among them).
    template <class... Args>
    bool RemoveEventListener(int messageId, const Engine::Delegate<void(Args...)>& callEvent)
    {
        static_assert(sizeof...(Args) <= 4, "event handlers take at most four arguments");
        const Data::TypedHandlerChain<Args...> probe(callEvent);
        return RemoveEventListenerErased(messageId, probe);
    }

    virtual void ListenToStartupEvent(StartupHandler callEvent) = 0;
    virtual void BroadcastStartupEvent(IServiceProvider* inputValue) = 0;

    // Subscribes callEvent as ListenToStartupEvent does, for as long as the connection is held (or until it
    // is disconnected): ending it removes the last handler equal to callEvent from the startup id.
    [[nodiscard]] Engine::Connection ConnectStartupEvent(StartupHandler callEvent)
    {
        if (callEvent.IsEmpty()) {
            ListenToStartupEvent(std::move(callEvent));
            return {};
        }
        auto probe = std::make_shared<const Data::TypedHandlerChain<IServiceProvider*>>(callEvent);
        ListenToStartupEvent(std::move(callEvent));
        return Engine::Connection(
            _life.Watch(), [this, probe = std::move(probe)] { EndConnection(STARTUP_EVENT_ID, *probe); });
    }

    // Type-erased forms: a chain of the one handler to add (nullptr for an empty handler), the values of a
    // broadcast, a chain holding the handler to remove.
    virtual void ListenToEventErased(int messageId, std::shared_ptr<const Data::HandlerChain> callEvent) = 0;
    virtual void BroadcastEventErased(int messageId, const Data::EventArguments& inputValues) = 0;
    virtual bool RemoveEventListenerErased(int messageId, const Data::HandlerChain& callEvent) = 0;

protected:
    IEvent() = default;
    // Watched by the connections this bus hands out; it goes with the bus.
    const Engine::Lifeline& Life() const { return _life; }
    // An implementation that keeps its chains in chains, and whose BroadcastEventErased delivers exactly as
    // ChainTable::Broadcast does, publishes the table here: a broadcast whose handlers take the values'
    // plain types by value is then delivered inline, without the virtual call.
    explicit IEvent(Data::ChainTable<int>& chains) : _chains(&chains) {}
    IEvent(const IEvent&) = delete;
    IEvent& operator=(const IEvent&) = delete;

private:
    // A connection's end. The id's handler type cannot have changed while the handler was subscribed;
    // when it was removed early and the id has since taken another type, there is nothing left to end.
    void EndConnection(int messageId, const Data::HandlerChain& probe)
    {
        try {
            RemoveEventListenerErased(messageId, probe);
        } catch (const std::bad_cast&) {
        }
    }

    // Without a published table, one that sends every broadcast to the virtual form.
    Data::ChainTable<int>* _chains = &Data::ChainTable<int>::Forwarding();
    // Behind the table, which every broadcast reads first.
    Engine::Lifeline _life;
};

} // namespace Voskari::EventDomain::Abstraction
