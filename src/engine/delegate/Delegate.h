// Delegate<R(Args...)>: a callable that can be compared, so that a listener can be removed by handing in
// "the same target and the same method" again.
//
//  - Bound to (object, member function): equal to every other delegate bound to the same object (by its
//    most-derived address, and for an engine object its id, so a destroyed object's delegate never equals
//    one bound to a later object at the same address) and the same member function, however and
//    whenever it was made.
//  - Made from a free function, a lambda or any other callable: equal only to its own copies.
//  - Bound(target, lambda): a lambda whose life is tied to an engine object; equal only to its copies.
//
// When the target is an engine object (a component or scene object), the delegate remembers its id:
// once the object is destroyed IsAlive() is false, and calling the delegate does nothing (returns a
// default R). Callers that walk listener lists skip dead delegates rather than call them.
//
// Copying is cheap (the callable is shared). Calling, comparing and IsAlive are safe from any thread as
// long as the target itself may be used there.
#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace DelegateDetail {

// A fresh identity for each delegate made from a free callable.
inline std::uint64_t NextCallableId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class T>
const void* MostDerived(T* target)
{
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(target);
    } else {
        return static_cast<const void*>(target);
    }
}

template <class T>
ObjectId EngineIdOf(T* target)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return target->Id();
    } else if constexpr (std::is_polymorphic_v<T>) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object != nullptr ? object->Id() : ObjectId{};
    } else {
        return ObjectId{};
    }
}

} // namespace DelegateDetail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)>
{
public:
    // An empty delegate: not alive, equal only to other empty delegates.
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // From a free function, lambda or other callable.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)
        : _call(std::make_shared<std::function<R(Args...)>>(std::forward<F>(callable))),
          _callableId(DelegateDetail::NextCallableId())
    {}

    // Bound to an object and one of its member functions.
    template <class T, class C, class Method>
    requires(std::is_member_function_pointer_v<Method C::*>&& std::is_base_of_v<C, T>)
        Delegate(T* target, Method C::*method)
    {
        assert(target != nullptr && "Delegate bound to a null target");
        _call = std::make_shared<std::function<R(Args...)>>([target, method](Args... args) -> R {
            return std::invoke(method, static_cast<C*>(target), std::forward<Args>(args)...);
        });
        _target = DelegateDetail::MostDerived(target);
        _engineId = DelegateDetail::EngineIdOf(target);
        _checksLife = static_cast<bool>(_engineId);
        static_assert(sizeof(method) <= sizeof(_method), "member function pointer too large for a Delegate");
        std::memcpy(_method.data(), &method, sizeof(method));
        _methodType = &typeid(method);
    }

    // A callable whose life is tied to target: once target is destroyed the delegate is dead.
    template <class T, class F>
    static Delegate Bound(T* target, F&& callable)
    {
        Delegate result(std::forward<F>(callable));
        result._engineId = DelegateDetail::EngineIdOf(target);
        result._checksLife = static_cast<bool>(result._engineId);
        return result;
    }

    bool IsEmpty() const { return _call == nullptr; }
    // False for an empty delegate and for one whose engine-object target has been destroyed.
    bool IsAlive() const { return _call != nullptr && (!_checksLife || Object::IsAlive(_engineId)); }
    explicit operator bool() const { return IsAlive(); }

    // Calls the target; a dead delegate is skipped and yields a default R.
    R operator()(Args... args) const
    {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return (*_call)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        if (a._methodType != nullptr || b._methodType != nullptr) {
            // The engine id too: an object made later at a destroyed one's address is another target.
            return a._methodType != nullptr && b._methodType != nullptr && *a._methodType == *b._methodType &&
                   a._target == b._target && a._engineId == b._engineId && a._method == b._method;
        }
        if (a._callableId != 0 || b._callableId != 0) {
            return a._callableId == b._callableId;
        }
        return a.IsEmpty() && b.IsEmpty();
    }

private:
    std::shared_ptr<std::function<R(Args...)>> _call;
    // Identity of a bound member function: most-derived target address, the member pointer's bytes and type.
    const void* _target = nullptr;
    std::array<unsigned char, 32> _method{};
    const std::type_info* _methodType = nullptr;
    // Identity of a free callable, shared by its copies.
    std::uint64_t _callableId = 0;
    ObjectId _engineId;
    bool _checksLife = false;
};

} // namespace Engine
