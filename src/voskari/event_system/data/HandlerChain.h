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
// Handlers whose target has been destroyed stay in the chain (removal by equality still finds them) but
// are skipped, never called.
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
    virtual const std::type_info& HandlerType() const = 0;
    // typeid(TypeList<plain argument types...>), what a fitting broadcast carries.
    virtual const std::type_info& ArgumentTypes() const = 0;
    virtual std::size_t Size() const = 0;

    // A new chain of this chain's handlers followed by those of tail, which has the same handler type.
    virtual std::shared_ptr<const HandlerChain> Appended(const HandlerChain& tail) const = 0;
    // Index of the last handler equal to the first handler of probe (same handler type); -1 when none is.
    virtual std::ptrdiff_t LastIndexOf(const HandlerChain& probe) const = 0;
    // A new chain without the handler at index; nullptr when nothing would be left.
    virtual std::shared_ptr<const HandlerChain> Without(std::size_t index) const = 0;

    // Calls every live handler in order with the values of arguments, which must fit ArgumentTypes().
    // An exception from a handler leaves the handlers behind it uncalled and passes on.
    virtual void Invoke(const EventArguments& arguments) const = 0;

    std::string HandlerTypeName() const { return TypeName(HandlerType()); }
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

    explicit TypedHandlerChain(Handler handler) { _handlers.push_back(std::move(handler)); }
    explicit TypedHandlerChain(std::vector<Handler> handlers) : _handlers(std::move(handlers)) {}

    const std::type_info& HandlerType() const override { return typeid(Handler); }
    const std::type_info& ArgumentTypes() const override
    {
        return typeid(TypeList<std::remove_cvref_t<Args>...>);
    }
    std::size_t Size() const override { return _handlers.size(); }
    const std::vector<Handler>& Handlers() const { return _handlers; }

    std::shared_ptr<const HandlerChain> Appended(const HandlerChain& tail) const override
    {
        const auto& more = static_cast<const TypedHandlerChain&>(tail)._handlers;
        std::vector<Handler> handlers;
        handlers.reserve(_handlers.size() + more.size());
        handlers.insert(handlers.end(), _handlers.begin(), _handlers.end());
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
        if (_handlers.size() <= 1)
            return nullptr;
        std::vector<Handler> handlers;
        handlers.reserve(_handlers.size() - 1);
        for (std::size_t i = 0; i < _handlers.size(); ++i) {
            if (i != index)
                handlers.push_back(_handlers[i]);
        }
        return std::make_shared<const TypedHandlerChain>(std::move(handlers));
    }

    void Invoke(const EventArguments& arguments) const override
    {
        const auto& values = *static_cast<const Values*>(arguments.Values());
        for (const Handler& handler : _handlers) {
            std::apply(handler, values); // a dead or empty delegate does nothing
        }
    }

private:
    std::vector<Handler> _handlers;
};

} // namespace Voskari::EventDomain::Data
