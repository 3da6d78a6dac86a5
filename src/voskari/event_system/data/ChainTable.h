// ChainTable<T>: where a bus keeps its handler chains, one per key, and keeps them alive while broadcasts
// run.
//
// An entry may hold no chain (an empty handler subscribed to a key without listeners). Integer keys from 0
// to DENSE_KEYS - 1 (the game's event ids) sit in an array inside the table, 16 KB of chain slots with
// the entries' presence in a bitset beside them, so finding a key's chain is one load at a fixed offset
// from the table when the key is known at compile time (every typed broadcast of the game); other keys go
// to a hash map.
//
// Snapshot delivery: a chain is immutable, and a chain taken out of the table while a broadcast runs (its
// handlers subscribed or unsubscribed) is retired, not released, so a running broadcast keeps walking the
// chain it started with. The table only needs to know whether a broadcast is running: the outermost one
// sets the mark and clears it at its end, and a nested one (a broadcast from a handler) leaves it alone.
// Retired chains are released by the first change of the table made outside every broadcast (or by a
// general broadcast's end, or with the table), not at the end of the broadcast that retired them: the
// inline delivery's end is then one store. What they hold lives that much longer; their handlers are never
// called again. The bus is used from the main thread only, so none of this needs an atomic operation.
//
// Broadcast<Args...> is the whole delivery for a chain of Engine::Delegate<void(Args...)> handlers (Args
// plain types: no references, const, arrays or functions), made to be inlined into the caller: one load of
// the key's slot, one comparison of the chain's handler type against a static id, a test and two stores of
// the mark, then per handler a test of its target's life and one call. A nested broadcast takes a call of
// its own, so the common, outermost one need not carry across its handlers' calls whether it was the
// outermost. It answers false, having called nothing, whenever the general path must decide (a key outside
// the array, an entry without a chain, a chain of another handler type).
#pragma once

#include "voskari/event_system/data/HandlerChain.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Voskari::EventDomain::Data {

template <class T>
class ChainTable
{
public:
    using ChainPtr = std::shared_ptr<const HandlerChain>;

    static constexpr std::size_t DENSE_KEYS = 1024;

    // Whether a handler argument type is one the inline delivery takes.
    template <class A>
    static constexpr bool kPlain =
        std::is_same_v<A, std::remove_cvref_t<A>> && !std::is_array_v<A> && !std::is_function_v<A>;

    ChainTable() = default;
    ChainTable(const ChainTable&) = delete;
    ChainTable& operator=(const ChainTable&) = delete;

    // A table whose inline Broadcast answers false for every key, so the caller always takes its general
    // path: a front door that may have no table of its own points here rather than testing for none. It
    // is never changed.
    static ChainTable& Forwarding()
    {
        static ChainTable table(ForwardingTag{});
        return table;
    }

    const ChainPtr* Find(const T& key) const
    {
        if constexpr (kDense) {
            if (const std::optional<std::size_t> index = DenseIndex(key))
                return _dense.present[*index] ? &_dense.chains[*index] : nullptr;
        }
        const auto found = _sparse.find(key);
        return found == _sparse.end() ? nullptr : &found->second;
    }
    ChainPtr* Find(const T& key) { return const_cast<ChainPtr*>(std::as_const(*this).Find(key)); }

    // The key's chain slot, made empty when the key had no entry.
    ChainPtr& Emplace(const T& key)
    {
        if constexpr (kDense) {
            if (const std::optional<std::size_t> index = DenseIndex(key)) {
                _dense.present[*index] = true;
                return _dense.chains[*index];
            }
        }
        return _sparse[key];
    }

    // Removes the key's entry; its chain is retired if a broadcast may still be walking it.
    void Erase(const T& key)
    {
        if constexpr (kDense) {
            if (const std::optional<std::size_t> index = DenseIndex(key)) {
                Retire(std::move(_dense.chains[*index]));
                _dense.chains[*index] = nullptr;
                _dense.present[*index] = false;
                return;
            }
        }
        const auto found = _sparse.find(key);
        if (found != _sparse.end()) {
            Retire(std::move(found->second));
            _sparse.erase(found);
        }
    }

    // Removes every entry.
    void Clear()
    {
        if constexpr (kDense) {
            for (ChainPtr& chain : _dense.chains) {
                Retire(std::move(chain));
                chain = nullptr;
            }
            _dense.present.reset();
        }
        for (auto& entry : _sparse)
            Retire(std::move(entry.second));
        _sparse.clear();
    }

    // Puts chain in slot (a slot of this table); the chain it held is retired.
    void Replace(ChainPtr& slot, ChainPtr chain) { Retire(std::exchange(slot, std::move(chain))); }

    // Replaces the key's chain by one without the handlers that have died, and removes a key left without
    // handlers; a broadcast walking the old chain goes on with it (it is retired, not released).
    void PruneKey(const T& key)
    {
        ChainPtr* slot = Find(key);
        if (slot != nullptr && *slot != nullptr)
            PruneDead(key, **slot);
    }

    // Delivers a broadcast to the key's chain when its handlers are Engine::Delegate<void(Args...)>;
    // false, with nothing called, when the general path has to look at the call. Handlers whose target
    // died are skipped, and the chain is pruned after.
    template <class... Args, class... Values>
    [[gnu::always_inline]] bool Broadcast(const T& key, const Values&... values)
    {
        if constexpr (!kDense || !(kPlain<Args> && ...)) {
            return false;
        } else {
            const auto index = static_cast<std::size_t>(static_cast<std::make_unsigned_t<T>>(key));
            if (index >= DENSE_KEYS) [[unlikely]]
                return false; // the map's
            const HandlerChain* chain = _dense.chains[index].get();
            if (chain == nullptr)
                return !_dense.present[index]; // no entry: nothing to do; an entry without a chain throws
            if (!chain->template Is<Args...>()) [[unlikely]]
                return false;
            const auto& handlers = static_cast<const TypedHandlerChain<Args...>&>(*chain).Handlers();
            if (_delivering) [[unlikely]] {
                DeliverNested<Args...>(key, *chain, values...);
                return true;
            }
            _delivering = true;
            try {
                // The end stays in a register: read again after each call, its load made the loop's
                // speed depend on where the stack lay.
                const auto end = handlers.end();
                for (auto handler = handlers.begin(); handler != end; ++handler) {
                    if (!handler->IsTargetAlive()) [[unlikely]] {
                        DeliverPastDead<Args...>(key, *chain, handler, values...);
                        break;
                    }
                    handler->InvokeAlive(values...);
                }
            } catch (...) {
                _delivering = false;
                throw;
            }
            _delivering = false;
            return true;
        }
    }

    // The general delivery: calls every live handler of chain (which must fit arguments and be held by the
    // table) and prunes the dead ones after.
    void Broadcast(const T& key, const HandlerChain& chain, const EventArguments& arguments)
    {
        const Scope scope(*this);
        if (!chain.Invoke(arguments)) [[unlikely]]
            PruneDead(key, chain);
    }

private:
    struct ForwardingTag
    {};
    // Every dense key has an entry without a chain, which the inline delivery leaves to the general path.
    explicit ChainTable(ForwardingTag)
    {
        if constexpr (kDense)
            _dense.present.set();
    }

    // The array of the dense keys; nothing for keys that are not integers.
    struct DenseSlots
    {
        std::array<ChainPtr, DENSE_KEYS> chains;
        std::bitset<DENSE_KEYS> present; // the key has an entry, with or without a chain
    };
    struct NoDenseSlots
    {};
    static constexpr bool kDense = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    // The general delivery's mark: set by the outermost broadcast, whose end releases the chains retired
    // meanwhile.
    class Scope
    {
    public:
        explicit Scope(ChainTable& table) : _table(table), _outermost(!table._delivering)
        {
            _table._delivering = true;
        }
        ~Scope()
        {
            if (_outermost) {
                _table._delivering = false;
                if (!_table._retired.empty()) [[unlikely]]
                    _table.ReleaseRetired();
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ChainTable& _table;
        const bool _outermost;
    };

    // A broadcast from a handler: the mark stays as the outer broadcast set it.
    template <class... Args, class... Values>
    [[gnu::noinline]] void DeliverNested(T key, const HandlerChain& chain, const Values&... values)
    {
        const auto& handlers = static_cast<const TypedHandlerChain<Args...>&>(chain).Handlers();
        const auto end = handlers.end();
        for (auto handler = handlers.begin(); handler != end; ++handler) {
            if (!handler->IsTargetAlive()) [[unlikely]] {
                DeliverPastDead<Args...>(key, chain, handler, values...);
                return;
            }
            handler->InvokeAlive(values...);
        }
    }

    // The rest of a delivery from the first dead handler on (handler, in chain), and the pruning after it.
    // The key by value: it is an integer here, and a reference would make every caller store it. Few
    // arguments, all in registers, so that the inline delivery needs no stack frame for the call.
    template <class... Args, class Iterator, class... Values>
    [[gnu::noinline]] void DeliverPastDead(T key, const HandlerChain& chain, Iterator handler,
                                           const Values&... values)
    {
        const auto end = static_cast<const TypedHandlerChain<Args...>&>(chain).Handlers().end();
        for (; handler != end; ++handler) {
            if (handler->IsTargetAlive())
                handler->InvokeAlive(values...);
        }
        PruneDead(key, chain);
    }

    // The array index of a key that lives in the array.
    static std::optional<std::size_t> DenseIndex(const T& key)
    {
        if constexpr (kDense) {
            // One unsigned comparison: negative keys wrap past the range.
            const auto index = static_cast<std::size_t>(static_cast<std::make_unsigned_t<T>>(key));
            if (index < DENSE_KEYS)
                return index;
        }
        return std::nullopt;
    }

    // Keeps a chain taken out of the table while a broadcast may walk it; outside every broadcast the
    // chain goes at once, with those retired before.
    void Retire(ChainPtr chain)
    {
        if (_delivering) {
            if (chain != nullptr)
                _retired.push_back(std::move(chain));
            return;
        }
        if (!_retired.empty()) [[unlikely]]
            ReleaseRetired();
        // chain itself is released on return.
    }

    // Called once no broadcast runs. A handler destroyed with its chain may change the table or broadcast
    // again: the list is taken out before anything is released.
    [[gnu::noinline]] void ReleaseRetired()
    {
        const std::vector<ChainPtr> released = std::move(_retired);
        _retired.clear();
    }

    // After a broadcast that met dead handlers: the key's chain, if it is still the one that ran, is
    // replaced by one without them, and a key left without handlers goes.
    [[gnu::noinline]] void PruneDead(const T& key, const HandlerChain& ran)
    {
        ChainPtr* slot = Find(key);
        if (slot == nullptr || slot->get() != &ran)
            return;
        Replace(*slot, ran.WithoutDead());
        if (*slot == nullptr)
            Erase(key);
    }

    std::conditional_t<kDense, DenseSlots, NoDenseSlots> _dense;
    std::unordered_map<T, ChainPtr> _sparse;
    bool _delivering = false; // a broadcast is running
    std::vector<ChainPtr> _retired; // chains a broadcast may have been walking when they left the table
};

} // namespace Voskari::EventDomain::Data
