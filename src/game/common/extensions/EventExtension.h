// EventExtension: the typed face of the event bus that the game uses. Every call is keyed by EEventType
// and converted to the id's integer value; the handler and value types are those of EventPayload<id>, so
// a listener or a broadcast with another payload does not compile. The wrappers add no behaviour of their
// own: the bus's run-time rules and exceptions pass through unchanged, and RemoveEventListener drops the
// bus's result.
//
//   EventExtension::ListenToEvent<EEventType::OnLevelStarted>(*_event, this, &GameplayHud::OnLevelStarted);
//   EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(*_event, levelName);
//   EventExtension::RemoveEventListener<EEventType::OnLevelStarted>(*_event, this,
//   &GameplayHud::OnLevelStarted);
//
// Naming the member as a template argument binds it at compile time, which makes each call of the
// handler one jump instead of two (the run-time form goes through a member function pointer); both forms
// make equal handlers, so a listener added by one is removed by the other:
//
//   EventExtension::ListenToEvent<EEventType::OnLevelStarted, &GameplayHud::OnLevelStarted>(*_event, this);
//   EventExtension::RemoveEventListener<EEventType::OnLevelStarted, &GameplayHud::OnLevelStarted>(*_event,
//   this);
//
// A component's subscriptions end with its object; it never removes them to stay safe. A plain object (a
// service, the level factory) keeps the connection Connect returns as a member instead, which ends the
// subscription when the object goes:
//
//   _onLevelStarted = EventExtension::Connect<EEventType::OnLevelStarted, &LevelService::OnStarted>(*_event,
//   this);
//
// A member function fits an id when it returns void and its parameters are the payload types, each by
// value or by const reference. Values convert to the payload types as a function call would, except that
// one arithmetic type never stands in for another (pass 2.0f, not 2, for a real). Handlers have at most
// three arguments.
#pragma once

#include "engine/delegate/Delegate.h"
#include "game/common/extensions/EEventType.h"
#include "game/common/extensions/EventPayload.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <type_traits>
#include <utility>

namespace Common::Extensions {

namespace EventExtensionDetail {

template <class... Types>
struct TypeList
{};

template <class Method>
struct MethodParameters
{
    static constexpr bool IsVoidMethod = false;
};

#define MORVESSA_EVENT_METHOD_PARAMETERS(qualifiers)                                                         \
    template <class C, class R, class... P>                                                                  \
    struct MethodParameters<R (C::*)(P...) qualifiers>                                                       \
    {                                                                                                        \
        static constexpr bool IsVoidMethod = std::is_void_v<R>;                                              \
        using Plain = TypeList<std::remove_cvref_t<P>...>;                                                   \
        static constexpr bool ByValueOrConstRef =                                                            \
            ((!std::is_reference_v<P> ||                                                                     \
              (std::is_lvalue_reference_v<P> && std::is_const_v<std::remove_reference_t<P>>)) &&             \
             ...);                                                                                           \
    };
MORVESSA_EVENT_METHOD_PARAMETERS()
MORVESSA_EVENT_METHOD_PARAMETERS(const)
MORVESSA_EVENT_METHOD_PARAMETERS(noexcept)
MORVESSA_EVENT_METHOD_PARAMETERS(const noexcept)
#undef MORVESSA_EVENT_METHOD_PARAMETERS

template <class Signature>
struct Payload;

template <class... Args>
struct Payload<void(Args...)>
{
    using Plain = TypeList<Args...>;

    template <class Value, class Arg>
    static constexpr bool ValueFits = std::is_convertible_v<Value, const Arg&> &&
                                      (!std::is_arithmetic_v<std::remove_cvref_t<Value>> ||
                                       std::is_same_v<std::remove_cvref_t<Value>, Arg>);

    template <class... Values>
    static constexpr bool ValuesFit()
    {
        if constexpr (sizeof...(Values) != sizeof...(Args)) {
            return false;
        } else {
            return (ValueFits<Values, Args> && ...);
        }
    }

    // Binds each value to its payload type, converting (a text from a literal, a base pointer) only where
    // the types differ.
    [[gnu::always_inline]] static void Broadcast(Voskari::EventDomain::Abstraction::IEvent& eventController,
                                                 int id, const Args&... values)
    {
        eventController.BroadcastEvent<Args...>(id, values...);
    }
};

} // namespace EventExtensionDetail

// clang-format off
template <EEventType Id>
concept TypedEvent = requires { typename EventPayload<Id>::Signature; } && (EventPayload<Id>::Count <= 3);

template <EEventType Id, class Method>
concept HandlerMethodFor =
    TypedEvent<Id> && EventExtensionDetail::MethodParameters<Method>::IsVoidMethod &&
    EventExtensionDetail::MethodParameters<Method>::ByValueOrConstRef &&
    std::is_same_v<typename EventExtensionDetail::MethodParameters<Method>::Plain,
                   typename EventExtensionDetail::Payload<typename EventPayload<Id>::Signature>::Plain>;

template <EEventType Id, class... Values>
concept PayloadFor =
    TypedEvent<Id> &&
    EventExtensionDetail::Payload<typename EventPayload<Id>::Signature>::template ValuesFit<Values...>();
// clang-format on

class EventExtension
{
public:
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;

    template <EEventType Id>
    requires TypedEvent<Id>
    using Handler = Engine::Delegate<typename EventPayload<Id>::Signature>;

    template <EEventType Id>
    requires TypedEvent<Id>
    static void ListenToEvent(IEvent& eventController, Handler<Id> action)
    {
        eventController.ListenToEvent(static_cast<int>(Id), std::move(action));
    }

    template <EEventType Id, class Target, class Method>
    requires HandlerMethodFor<Id, Method>
    static void ListenToEvent(IEvent& eventController, Target* target, Method method)
    {
        ListenToEvent<Id>(eventController, Handler<Id>(target, method));
    }

    // The member named at compile time: the handler calls it directly, without the jump through a member
    // function pointer. Equal to the handler the run-time form makes, so either form removes it.
    template <EEventType Id, auto Member, class Target>
    requires HandlerMethodFor<Id, decltype(Member)>
    static void ListenToEvent(IEvent& eventController, Target* target)
    {
        ListenToEvent<Id>(eventController, Handler<Id>::template Method<Member>(target));
    }

    template <EEventType Id>
    requires TypedEvent<Id>
    static void RemoveEventListener(IEvent& eventController, const Handler<Id>& action)
    {
        static_cast<void>(eventController.RemoveEventListener(static_cast<int>(Id), action));
    }

    template <EEventType Id, class Target, class Method>
    requires HandlerMethodFor<Id, Method>
    static void RemoveEventListener(IEvent& eventController, Target* target, Method method)
    {
        RemoveEventListener<Id>(eventController, Handler<Id>(target, method));
    }

    template <EEventType Id, auto Member, class Target>
    requires HandlerMethodFor<Id, decltype(Member)>
    static void RemoveEventListener(IEvent& eventController, Target* target)
    {
        RemoveEventListener<Id>(eventController, Handler<Id>(target, Member));
    }

    // ListenToEvent for as long as the returned connection is held.
    template <EEventType Id>
    requires TypedEvent<Id>
    [[nodiscard]] static Engine::Connection Connect(IEvent& eventController, Handler<Id> action)
    {
        return eventController.Connect(static_cast<int>(Id), std::move(action));
    }

    template <EEventType Id, auto Member, class Target>
    requires HandlerMethodFor<Id, decltype(Member)>
    [[nodiscard]] static Engine::Connection Connect(IEvent& eventController, Target* target)
    {
        return Connect<Id>(eventController, Handler<Id>::template Method<Member>(target));
    }

    template <EEventType Id, class... Values>
    requires PayloadFor<Id, Values...>
    [[gnu::always_inline]] static void BroadcastEvent(IEvent& eventController, Values&&... inputValues)
    {
        EventExtensionDetail::Payload<typename EventPayload<Id>::Signature>::Broadcast(
            eventController, static_cast<int>(Id), std::forward<Values>(inputValues)...);
    }
};

} // namespace Common::Extensions
