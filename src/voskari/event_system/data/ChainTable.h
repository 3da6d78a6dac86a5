// ChainTable<T>: where a bus keeps its handler chains, one per key, and keeps them alive while broadcasts
// run.
//
// An entry may hold no chain (an empty handler subscribed to a key without listeners). Integer keys from 0
// to DENSE_KEYS - 1 (the game's event ids) sit in a directly indexed array, so finding a key's chain is one
// array access; other keys go to a hash map.
//
// Snapshot delivery: a chain is immutable, and a chain taken out of the table while a broadcast runs (its
// handlers subscribed or unsubscribed) is retired, not released, until the outermost broadcast ends. A
// running broadcast thus keeps walking the chain it started with. The count of running broadcasts is a
// plain counter: the bus is used from the main thread only, so holding a chain costs no atomic operation.
//
// Broadcast<Args...> is the whole delivery for a chain of Engine::Delegate<void(Args...)> handlers (Args
// plain types: no references, const, arrays or functions), made to be inlined into the caller: one array
// access, one comparison of the chain's handler type against a static id, then one call per live handler. It
// answers false, having called nothing, whenever the general path must decide (a key outside the array, an
// entry without a chain, a chain of another handler type).
#pragma once

#include "voskari/event_system/data/HandlerChain.h"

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

    const ChainPtr* Find(const T& key) const
    {
        if (const std::optional<std::size_t> index = DenseIndex(key)) {
            return *index < _dense.size() && _dense[*index].present ? &_dense[*index].chain : nullptr;
        }
        const auto found = _sparse.find(key);
        return found == _sparse.end() ? nullptr : &found->second;
    }
    ChainPtr* Find(const T& key) { return const_cast<ChainPtr*>(std::as_const(*this).Find(key)); }

    // The key's chain slot, made empty when the key had no entry.
    ChainPtr& Emplace(const T& key)
    {
        if (const std::optional<std::size_t> index = DenseIndex(key)) {
            if (*index >= _dense.size())
                _dense.resize(*index + 1);
            _dense[*index].present = true;
            return _dense[*index].chain;
        }
        return _sparse[key];
    }

    // Removes the key's entry; its chain is retired if a broadcast may still be walking it.
    void Erase(const T& key)
    {
        if (const std::optional<std::size_t> index = DenseIndex(key)) {
            if (*index < _dense.size()) {
                Retire(std::move(_dense[*index].chain));
                _dense[*index] = DenseSlot{};
            }
            return;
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
        for (DenseSlot& slot : _dense)
            Retire(std::move(slot.chain));
        for (auto& entry : _sparse)
            Retire(std::move(entry.second));
        _dense.clear();
        _sparse.clear();
    }

    // Puts chain in slot (a slot of this table); the chain it held is retired.
    void Replace(ChainPtr& slot, ChainPtr chain) { Retire(std::exchange(slot, std::move(chain))); }

    // Delivers a broadcast to the key's chain when its handlers are Engine::Delegate<void(Args...)>;
    // false, with nothing called, when the general path has to look at the call. Handlers whose target
    // died are skipped, and the chain is pruned after.
    template <class... Args, class... Values>
    bool Broadcast(const T& key, const Values&... values)
    {
        if constexpr (!std::is_integral_v<T> || std::is_same_v<T, bool> || !(kPlain<Args> && ...)) {
            return false;
        } else {
            const auto index = static_cast<std::size_t>(static_cast<std::make_unsigned_t<T>>(key));
            if (index >= _dense.size())
                return index < DENSE_KEYS; // no entry: nothing to do; outside the array: ask the map
            const HandlerChain* chain = _dense[index].chain.get();
            if (chain == nullptr)
                return !_dense[index].present;
            if (!chain->template Is<Args...>()) [[unlikely]]
                return false;
            const Scope scope(*this);
            const auto& handlers = static_cast<const TypedHandlerChain<Args...>&>(*chain).Handlers();
            for (auto handler = handlers.begin(); handler != handlers.end(); ++handler) {
                if (!handler->IsAlive()) [[unlikely]] {
                    DeliverPastDead(key, *chain, handler, handlers.end(), values...);
                    break;
                }
                handler->InvokeAlive(values...);
            }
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
    // A power-of-two size keeps the bounds check free of a division.
    struct alignas(32) DenseSlot
    {
        ChainPtr chain;
        bool present = false;
    };

    // Counts a running broadcast; the last one to end releases the chains retired meanwhile.
    class Scope
    {
    public:
        explicit Scope(ChainTable& table) : _table(table) { ++_table._broadcasts; }
        ~Scope()
        {
            if (--_table._broadcasts == RETIRED) [[unlikely]]
                _table.ReleaseRetired();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ChainTable& _table;
    };

    // The rest of a delivery from the first dead handler on, and the pruning after it.
    template <class Iterator, class... Values>
    [[gnu::noinline]] void DeliverPastDead(const T& key, const HandlerChain& chain, Iterator handler,
                                           Iterator end, const Values&... values)
    {
        for (; handler != end; ++handler) {
            if (handler->IsAlive())
                handler->InvokeAlive(values...);
        }
        PruneDead(key, chain);
    }

    // The array index of a key that lives in the array.
    static std::optional<std::size_t> DenseIndex(const T& key)
    {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // One unsigned comparison: negative keys wrap past the range.
            const auto index = static_cast<std::size_t>(static_cast<std::make_unsigned_t<T>>(key));
            if (index < DENSE_KEYS)
                return index;
        }
        return std::nullopt;
    }

    void Retire(ChainPtr chain)
    {
        if ((_broadcasts & ~RETIRED) != 0 && chain != nullptr) {
            _retired.push_back(std::move(chain));
            _broadcasts |= RETIRED;
        }
    }

    [[gnu::noinline]] void ReleaseRetired()
    {
        const std::vector<ChainPtr> released = std::move(_retired);
        _retired.clear();
        _broadcasts = 0;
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

    std::vector<DenseSlot> _dense;
    std::unordered_map<T, ChainPtr> _sparse;
    // The number of broadcasts running, with RETIRED set while _retired holds chains: the end of a
    // broadcast needs one comparison to know whether it must release them.
    static constexpr unsigned RETIRED = 1u << 31;
    unsigned _broadcasts = 0;
    std::vector<ChainPtr> _retired;
};

} // namespace Voskari::EventDomain::Data
