// Messenger<T>: the dispatcher behind the event bus. It maps each key to the handler chain of the
// handlers subscribed to it (data/HandlerChain.h) and delivers broadcasts synchronously.
//
// Rules:
// - The handler type of the chain present fixes the key's argument types until its last handler goes:
//   subscribing a handler of another type throws ListenerException, broadcasting other value types throws
//   BroadcastException, unsubscribing a handler of another type throws std::bad_cast. Nothing changes
//   when a call throws.
// - A key present in the table always has a chain, with one exception: subscribing an empty handler to
//   a key without listeners leaves the key with no chain, and broadcasts to it then throw
//   BroadcastException until a real handler is subscribed.
// - Broadcasting to a key without an entry does nothing, whatever the values.
// - Delivery runs on the caller's thread, before Broadcast returns, in subscription order, over the chain
//   in force when the broadcast started: handlers subscribed or unsubscribed meanwhile change the table at
//   once but not the running broadcast. A handler that throws stops the broadcast; the exception reaches
//   the broadcaster and the table is unchanged.
// - Handlers whose target was destroyed are skipped and pruned: a broadcast that met one replaces the
//   key's chain (when its handlers have not replaced it meanwhile) by one without the dead handlers, and
//   every chain built for a subscribe or unsubscribe leaves out those dead by then. A key whose handlers
//   are all gone leaves the table, as after its last unsubscribe. A chain thus never grows with listeners
//   that died subscribed. PruneDead drops a key's dead handlers at once (the bus does so when their owner
//   is destroyed).
// - A handler subscribed twice runs twice; unsubscribing takes out its last occurrence. Equality is the
//   delegate's: the same target and the same member function.
// - Main thread only; no locks.
#pragma once

#include "voskari/event_system/data/ChainTable.h"
#include "voskari/event_system/data/HandlerChain.h"

#include <fmt/format.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Voskari::EventDomain::Core {

template <class T>
class Messenger
{
public:
    class ListenerException : public std::runtime_error
    {
    public:
        explicit ListenerException(const std::string& message) : std::runtime_error(message) {}
    };

    class BroadcastException : public std::runtime_error
    {
    public:
        explicit BroadcastException(const std::string& message) : std::runtime_error(message) {}
    };

    template <class... Args>
    void AddListener(const T& eventType, Engine::Delegate<void(Args...)> handler)
    {
        AddListener(eventType, MakeChain(std::move(handler)));
    }

    // Returns whether the key had listeners when the call began, not whether handler was among them.
    template <class... Args>
    bool RemoveListener(const T& eventType, const Engine::Delegate<void(Args...)>& handler)
    {
        const Data::TypedHandlerChain<Args...> probe(handler);
        return RemoveListener(eventType, probe);
    }

    // Handlers taking the values' plain types by value are called straight from here; any other chain
    // goes through the type-erased form.
    template <class... Values>
    void Broadcast(const T& eventType, const Values&... values)
    {
        if (eventTable.template Broadcast<Values...>(eventType, values...)) [[likely]]
            return;
        const std::tuple<const Values&...> tuple(values...);
        Broadcast(eventType, Data::EventArguments(tuple));
    }

    // The type-erased forms. A null listenerBeingAdded, or one without handlers (a chain leaves out
    // empty ones), is an empty handler.
    void AddListener(const T& eventType, std::shared_ptr<const Data::HandlerChain> listenerBeingAdded)
    {
        if (listenerBeingAdded != nullptr && listenerBeingAdded->Size() == 0)
            listenerBeingAdded = nullptr;
        OnListenerAdding(eventType, listenerBeingAdded.get());
        auto& chain = eventTable.Emplace(eventType);
        if (listenerBeingAdded == nullptr)
            return;
        Replace(chain,
                chain == nullptr ? std::move(listenerBeingAdded) : chain->Appended(*listenerBeingAdded));
    }

    bool RemoveListener(const T& eventType, const Data::HandlerChain& listenerBeingRemoved)
    {
        if (!OnListenerRemoving(eventType, listenerBeingRemoved))
            return false;
        auto& chain = *eventTable.Find(eventType);
        if (chain != nullptr) {
            const std::ptrdiff_t index = chain->LastIndexOf(listenerBeingRemoved);
            if (index >= 0)
                Replace(chain, chain->Without(static_cast<std::size_t>(index)));
        }
        OnListenerRemoved(eventType);
        return true;
    }

    void Broadcast(const T& eventType, const Data::EventArguments& arguments)
    {
        OnBroadcasting(eventType);
        const ChainPtr* found = eventTable.Find(eventType);
        if (found == nullptr)
            return;
        const Data::HandlerChain* chain = found->get();
        if (chain == nullptr || !chain->Fits(arguments)) [[unlikely]] {
            ThrowBroadcastSignature(eventType);
        }
        // Chains replaced while handlers run are kept until the outermost broadcast ends, so this one stays
        // valid however its handlers change the table.
        eventTable.Broadcast(eventType, *chain, arguments);
    }

    // Drops the key's handlers whose target has been destroyed, as a broadcast that met them would.
    void PruneDead(const T& eventType) { eventTable.PruneKey(eventType); }

    // Removes every key with its listeners.
    void Cleanup() { eventTable.Clear(); }

    // Removes one key with all its listeners.
    template <class M>
    requires std::is_convertible_v<const M&, T>
    void ClearListener(const M& message) { eventTable.Erase(static_cast<T>(message)); }

    // Whether the key has an entry (with or without a chain).
    bool HasEntry(const T& eventType) const { return eventTable.Find(eventType) != nullptr; }
    // Handlers subscribed to the key, including any that died since the chain was last pruned.
    std::size_t ListenerCount(const T& eventType) const
    {
        const auto* found = eventTable.Find(eventType);
        return found == nullptr || *found == nullptr ? 0 : (*found)->Size();
    }

    // The table itself, for a front door that broadcasts through it inline (ChainTable::Broadcast).
    Data::ChainTable<T>& Table() { return eventTable; }

private:
    using ChainPtr = typename Data::ChainTable<T>::ChainPtr;

    void Replace(ChainPtr& slot, ChainPtr chain) { eventTable.Replace(slot, std::move(chain)); }

    // The broadcast's rare paths stay out of its way.
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowBroadcastSignature(const T& eventType) const
    {
        throw CreateBroadcastSignatureException(eventType);
    }

    template <class... Args>
    static std::shared_ptr<const Data::HandlerChain> MakeChain(Engine::Delegate<void(Args...)> handler)
    {
        if (handler.IsEmpty())
            return nullptr;
        return std::make_shared<const Data::TypedHandlerChain<Args...>>(std::move(handler));
    }

    void OnListenerAdding(const T& eventType, const Data::HandlerChain* listenerBeingAdded)
    {
        const auto* found = eventTable.Find(eventType);
        if (found == nullptr || *found == nullptr || listenerBeingAdded == nullptr)
            return;
        if ((*found)->HandlerType() != listenerBeingAdded->HandlerType()) {
            throw ListenerException(fmt::format("Attempting to add listener with inconsistent signature for "
                                                "event type {0}. Current listeners "
                                                "have type {1} and listener being added has type {2}",
                                                eventType, (*found)->HandlerTypeName(),
                                                listenerBeingAdded->HandlerTypeName()));
        }
    }

    bool OnListenerRemoving(const T& eventType, const Data::HandlerChain& listenerBeingRemoved)
    {
        const auto* found = eventTable.Find(eventType);
        if (found == nullptr)
            return false;
        if (*found != nullptr && (*found)->HandlerType() != listenerBeingRemoved.HandlerType()) {
            throw std::bad_cast();
        }
        return true;
    }

    void OnListenerRemoved(const T& eventType)
    {
        const auto* found = eventTable.Find(eventType);
        if (found != nullptr && *found == nullptr)
            eventTable.Erase(eventType);
    }

    void OnBroadcasting(const T&) {}

    BroadcastException CreateBroadcastSignatureException(const T& eventType) const
    {
        return BroadcastException(fmt::format(
            "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
            eventType));
    }

    Data::ChainTable<T> eventTable;
};

} // namespace Voskari::EventDomain::Core
