// A handler chain: the ordered, immutable list of the handlers subscribed to one event id. Every handler of
// a chain has one and the same handler type, Engine::Delegate<void(Args...)>; a chain is never changed
// after it is made, so subscribing or unsubscribing builds a new chain, and a broadcast that holds the old
// one keeps calling exactly the handlers it started with.
//
// The bus stores chains behind this type-erased base. Two handler types are the same only when their
// argument lists are exactly equal (int and const int& differ). A broadcast carries its values as
// EventArguments, typed by the list of the values' plain types (references and const dropped); it fits a
// chain whose handlers take those plain types, each by value or by const reference.
//
// A chain never holds an empty handler: its constructors leave them out (a chain made of one empty handler
// has no handlers), so a walk over Handlers() asks only whether each target lives (IsTargetAlive).
// Handlers whose target has been destroyed are skipped, never called, and leave the chains: a chain made
// by Appended or Without leaves out every handler that is dead by then (a handler being added is kept
// even when its target is dead, so that adding always leaves a chain), and WithoutDead makes the chain the
// bus puts in place when a broadcast has met dead handlers.
//
// A broadcast costs one type test (a pointer comparison in the common case) and one call through the
// chain's invoker, which walks the handlers and calls each live one directly; a caller that knows the
// handler type (Is<Args...>()) walks Handlers() itself and saves the invoker's call.
#pragma once

#include "engine/delegate/Delegate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Voskari::EventDomain::Data {

template <class... Types>
struct TypeList
{};

// Readable name of a type for messages ("Engine::Delegate<void (int, float)>").
std::string TypeName(const std::type_info& type);

// The values of one broadcast, borrowed for the duration of the call.
class EventArguments
{
public:
    template <class... Values>
    explicit EventArguments(const std::tuple<const Values&...>& values)
        : _types(&typeid(TypeList<Values...>)), _values(&values)
    {}

    // typeid(TypeList<plain value types...>)
    const std::type_info& Types() const { return *_types; }
    const void* Values() const { return _values; }

private:
    const std::type_info* _types;
    const void* _values;
};

class HandlerChain
{
public:
    virtual ~HandlerChain() = default;

    // typeid of the handlers' delegate type.
    const std::type_info& HandlerType() const { return *_handlerType; }
    // Whether the handlers are Engine::Delegate<void(Args...)>: one comparison against a static id (a
    // chain made in another shared object may answer false; callers then take the general path).
    template <class... Args>
    bool Is() const
    {
        return _handlerType == &typeid(Engine::Delegate<void(Args...)>);
    }
    // typeid(TypeList<plain argument types...>), what a fitting broadcast carries.
    const std::type_info& ArgumentTypes() const { return *_argumentTypes; }
    bool Fits(const EventArguments& arguments) const
    {
        return _argumentTypes == &arguments.Types() || *_argumentTypes == arguments.Types();
    }
    std::size_t Size() const { return _size; }
    // The engine object the first handler lives with (Engine::Delegate::Owner); none when it has no such
    // owner or the chain no handler.
    virtual Engine::ObjectId FirstOwner() const = 0;

    // A new chain of this chain's live handlers followed by those of tail (kept whether alive or not),
    // which has the same handler type.
    virtual std::shared_ptr<const HandlerChain> Appended(const HandlerChain& tail) const = 0;
    // Index of the last handler equal to the first handler of probe (same handler type); -1 when none is.
    virtual std::ptrdiff_t LastIndexOf(const HandlerChain& probe) const = 0;
    // A new chain of the live handlers but the one at index; nullptr when nothing would be left.
    virtual std::shared_ptr<const HandlerChain> Without(std::size_t index) const = 0;
    // A new chain of the live handlers; nullptr when none is.
    virtual std::shared_ptr<const HandlerChain> WithoutDead() const = 0;

    // Calls every live handler in order with the values of arguments, which must fit ArgumentTypes().
    // An exception from a handler leaves the handlers behind it uncalled and passes on. Returns false
    // when a dead handler was skipped.
    bool Invoke(const EventArguments& arguments) const { return _invoke(*this, arguments.Values()); }

    std::string HandlerTypeName() const { return TypeName(HandlerType()); }

protected:
    using Invoker = bool (*)(const HandlerChain& chain, const void* values);

    HandlerChain(const std::type_info& handlerType, const std::type_info& argumentTypes, Invoker invoke,
                 std::size_t size)
        : _handlerType(&handlerType), _argumentTypes(&argumentTypes), _invoke(invoke), _size(size)
    {}
    HandlerChain(const HandlerChain&) = delete;
    HandlerChain& operator=(const HandlerChain&) = delete;

private:
    const std::type_info* _handlerType;
    const std::type_info* _argumentTypes;
    Invoker _invoke;
    std::size_t _size;
};

template <class... Args>
class TypedHandlerChain final : public HandlerChain
{
    static_assert(((!std::is_reference_v<Args> ||
                    (std::is_lvalue_reference_v<Args> && std::is_const_v<std::remove_reference_t<Args>>)) &&
                   ...),
                  "event handlers take their arguments by value or by const reference");

public:
    using Handler = Engine::Delegate<void(Args...)>;
    using Values = std::tuple<const std::remove_cvref_t<Args>&...>;

    explicit TypedHandlerChain(Handler handler) : TypedHandlerChain(std::vector<Handler>{std::move(handler)})
    {}
    explicit TypedHandlerChain(std::vector<Handler> handlers)
        : HandlerChain(typeid(Handler), typeid(TypeList<std::remove_cvref_t<Args>...>), &InvokeAll,
                       WithoutEmpty(handlers)),
          _handlers(std::move(handlers))
    {}

    const std::vector<Handler>& Handlers() const { return _handlers; }

    Engine::ObjectId FirstOwner() const override
    {
        return _handlers.empty() ? Engine::ObjectId{} : _handlers.front().Owner();
    }

    std::shared_ptr<const HandlerChain> Appended(const HandlerChain& tail) const override
    {
        const auto& more = static_cast<const TypedHandlerChain&>(tail)._handlers;
        std::vector<Handler> handlers = LiveHandlers(_handlers.size());
        handlers.reserve(handlers.size() + more.size());
        handlers.insert(handlers.end(), more.begin(), more.end());
        return std::make_shared<const TypedHandlerChain>(std::move(handlers));
    }

    std::ptrdiff_t LastIndexOf(const HandlerChain& probe) const override
    {
        const auto& wanted = static_cast<const TypedHandlerChain&>(probe)._handlers;
        if (wanted.empty())
            return -1;
        for (std::size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i] == wanted.front())
                return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }

    std::shared_ptr<const HandlerChain> Without(std::size_t index) const override
    {
        return MakeChain(LiveHandlers(index));
    }

    std::shared_ptr<const HandlerChain> WithoutDead() const override
    {
        return MakeChain(LiveHandlers(_handlers.size()));
    }

private:
    static bool InvokeAll(const HandlerChain& chain, const void* values)
    {
        const auto& self = static_cast<const TypedHandlerChain&>(chain);
        const auto& arguments = *static_cast<const Values*>(values);
        bool allAlive = true;
        for (const Handler& handler : self._handlers) {
            if (!handler.IsTargetAlive()) {
                allAlive = false;
                continue;
            }
            std::apply([&handler](const auto&... value) { handler.InvokeAlive(value...); }, arguments);
        }
        return allAlive;
    }

    // The live handlers in order, leaving out the one at skip (none when skip is out of range).
    std::vector<Handler> LiveHandlers(std::size_t skip) const
    {
        std::vector<Handler> handlers;
        handlers.reserve(_handlers.size());
        for (std::size_t i = 0; i < _handlers.size(); ++i) {
            if (i != skip && _handlers[i].IsTargetAlive())
                handlers.push_back(_handlers[i]);
        }
        return handlers;
    }

    // Drops the empty handlers of a chain being made; the count left.
    static std::size_t WithoutEmpty(std::vector<Handler>& handlers)
    {
        std::erase_if(handlers, [](const Handler& handler) { return handler.IsEmpty(); });
        return handlers.size();
    }

    static std::shared_ptr<const HandlerChain> MakeChain(std::vector<Handler> handlers)
    {
        if (handlers.empty())
            return nullptr;
        return std::make_shared<const TypedHandlerChain>(std::move(handlers));
    }

    std::vector<Handler> _handlers;
};

} // namespace Voskari::EventDomain::Data
