// Delegate<R(Args...)>: a callable that can be compared, so that a listener can be removed by handing in
// "the same target and the same method" again.
//
//  - Bound to (object, member function): equal to every other delegate bound to the same object (the
//    object the member function is called on, and for an engine object its id, so a destroyed object's
//    delegate never equals one bound to a later object at the same address) and the same member function,
//    however and whenever it was made.
//  - Made from a free function, a lambda or any other callable: equal only to its own copies. A null
//    function pointer or an empty std::function makes an empty delegate.
//  - Bound(target, lambda): a lambda whose life is tied to an engine object; equal only to its copies.
//
// When the target is an engine object (a component or scene object), the delegate remembers its id:
// once the object is destroyed IsAlive() is false, and calling the delegate does nothing (returns a
// default R). Callers that walk listener lists skip dead delegates rather than call them, and the sources
// that keep delegates (the event bus, the scheduler) end a subscription when its Owner() is destroyed.
//
// Storage: a delegate is one small value (56 bytes on x86-64) with no allocation for a member function or
// for a callable that is small (up to 24 bytes), trivially copyable and callable as const (a lambda
// capturing a few pointers or references, a function pointer). Any other callable lives on the heap,
// shared by the copies of the delegate, so a mutable lambda's state is shared by them too. Copying never
// allocates. A call is one indirect call to a thunk made for the target's type; for a member function the
// thunk then jumps through the member function pointer, which is only known at run time (binding it
// earlier would mean reading the compiler's member-pointer layout); Method<&T::M>(target) names the
// member at compile time and saves that jump. Arithmetic values, enums and pointers pass by value,
// everything else by reference.
//
// Calling, comparing, copying and IsAlive are safe from any thread as long as the target itself may be used
// there.
#pragma once

#include "engine/scene/Object.h"

#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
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

// How an argument travels to the thunk: arithmetic values, enums and pointers by value, the rest by
// reference.
template <class A>
using Pass = std::conditional_t<std::is_scalar_v<A>, A, A&&>;

template <class F>
struct IsStdFunction : std::false_type
{};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type
{};

// Whether a callable is "nothing": a null function pointer or an empty std::function.
template <class F>
bool IsNullCallable(const F& callable)
{
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value) {
        return !callable;
    } else {
        return false;
    }
}

constexpr std::size_t kInlineSize = 24;

} // namespace DelegateDetail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)>
{
    template <class F>
    static constexpr bool kInline = sizeof(F) <= DelegateDetail::kInlineSize &&
                                    alignof(F) <= alignof(void*) &&
                                    std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<
                                        F>&& std::is_invocable_r_v<R, const F&, Args...>;

public:
    // An empty delegate: not alive, equal only to other empty delegates.
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // From a free function, lambda or other callable.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)
    {
        using Stored = std::decay_t<F>;
        if (DelegateDetail::IsNullCallable(callable))
            return;
        if constexpr (kInline<Stored>) {
            ::new (static_cast<void*>(_payload.callable)) Stored(std::forward<F>(callable));
            _invoke = &InvokeInline<Stored>;
            _kind = Kind::Inline;
        } else {
            ::new (static_cast<void*>(&_payload.shared))
                std::shared_ptr<void>(std::make_shared<Stored>(std::forward<F>(callable)));
            _invoke = &InvokeShared<Stored>;
            _kind = Kind::Shared;
        }
        _callableId = DelegateDetail::NextCallableId();
    }

    // Bound to an object and one of its member functions.
    template <class T, class C, class Fn>
    requires(std::is_member_function_pointer_v<Fn C::*>&& std::is_base_of_v<C, T>)
        Delegate(T* target, Fn C::*method)
    {
        assert(target != nullptr && "Delegate bound to a null target");
        static_assert(sizeof(method) <= sizeof(_payload.member.method),
                      "member function pointer too large for a Delegate");
        _payload.member.object = static_cast<void*>(static_cast<C*>(target));
        std::memcpy(_payload.member.method, &method, sizeof(method));
        _invoke = &InvokeMember<C, Fn>;
        _life = DelegateDetail::EngineIdOf(target);
        _methodType = &typeid(method);
        _kind = Kind::Member;
    }

    // Bound to an object and the member function Member, named at compile time: the call goes straight to
    // it, without the jump through a member function pointer. Equal to Delegate(target, Member).
    template <auto Member, class T>
    requires std::is_member_function_pointer_v<decltype(Member)>
    static Delegate Method(T* target)
    {
        Delegate result(target, Member);
        result._invoke = &InvokeConstant<Member>;
        return result;
    }

    // A callable whose life is tied to target: once target is destroyed the delegate is dead.
    template <class T, class F>
    static Delegate Bound(T* target, F&& callable)
    {
        Delegate result(std::forward<F>(callable));
        result._life = DelegateDetail::EngineIdOf(target);
        return result;
    }

    Delegate(const Delegate& other) { CopyFrom(other); }
    Delegate(Delegate&& other) noexcept { StealFrom(other); }
    Delegate& operator=(const Delegate& other)
    {
        if (this != &other) {
            Delegate copy(other);
            Reset();
            StealFrom(copy);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept
    {
        if (this != &other) {
            Reset();
            StealFrom(other);
        }
        return *this;
    }
    ~Delegate() { Reset(); }

    bool IsEmpty() const { return _invoke == nullptr; }
    // False for an empty delegate and for one whose engine-object target has been destroyed.
    bool IsAlive() const { return _invoke != nullptr && IsTargetAlive(); }
    // IsAlive for a delegate known not to be empty (a handler list that never holds empty ones): only
    // the target's life is asked.
    bool IsTargetAlive() const
    {
        assert(_invoke != nullptr && "IsTargetAlive on an empty delegate");
        return !_life || Object::IsAlive(_life);
    }
    explicit operator bool() const { return IsAlive(); }
    // The engine object the delegate lives with (its target, or the object given to Bound); an id that
    // names nothing (generation 0) for other targets. Sources tie the delegate's subscription to it.
    ObjectId Owner() const { return _life; }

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
        return _invoke(*this, static_cast<DelegateDetail::Pass<Args>>(args)...);
    }

    // Calls a delegate that the caller has just found alive (IsAlive()), without asking again.
    R InvokeAlive(Args... args) const
    {
        assert(_invoke != nullptr && "InvokeAlive on an empty delegate");
        return _invoke(*this, static_cast<DelegateDetail::Pass<Args>>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        if (a._kind != b._kind) {
            return false;
        }
        switch (a._kind) {
        case Kind::Empty:
            return true;
        case Kind::Member:
            // The engine id too: an object made later at a destroyed one's address is another target.
            return a._payload.member.object == b._payload.member.object && a._life == b._life &&
                   std::memcmp(a._payload.member.method, b._payload.member.method,
                               sizeof(a._payload.member.method)) == 0 &&
                   (a._methodType == b._methodType || *a._methodType == *b._methodType);
        default:
            return a._callableId == b._callableId;
        }
    }

    // A hash that agrees with ==: equal delegates hash alike (for tables keyed by delegate).
    std::size_t Hash() const
    {
        std::size_t hash = static_cast<std::size_t>(_kind);
        auto mix = [&hash](std::uint64_t value) {
            hash ^= std::hash<std::uint64_t>{}(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        };
        if (_kind == Kind::Member) {
            mix(reinterpret_cast<std::uintptr_t>(_payload.member.object));
            std::uint64_t words[sizeof(_payload.member.method) / sizeof(std::uint64_t)] = {};
            std::memcpy(words, _payload.member.method, sizeof(words));
            for (std::uint64_t word : words) {
                mix(word);
            }
        } else if (_kind != Kind::Empty) {
            mix(_callableId);
        }
        return hash;
    }

private:
    enum class Kind : std::uint8_t
    {
        Empty,
        Member, // _payload.member, identity in _methodType
        Inline, // _payload.callable, identity in _callableId
        Shared, // _payload.shared, identity in _callableId
    };

    using Invoker = R (*)(const Delegate&, DelegateDetail::Pass<Args>...);

    template <class C, class Fn>
    static R InvokeMember(const Delegate& self, DelegateDetail::Pass<Args>... args)
    {
        Fn C::*method;
        std::memcpy(&method, self._payload.member.method, sizeof(method));
        return (static_cast<C*>(self._payload.member.object)->*method)(static_cast<Args&&>(args)...);
    }

    template <class C, class Fn>
    static C* DeclaringClass(Fn C::*);

    template <auto Member>
    static R InvokeConstant(const Delegate& self, DelegateDetail::Pass<Args>... args)
    {
        using C = std::remove_pointer_t<decltype(DeclaringClass(Member))>;
        return (static_cast<C*>(self._payload.member.object)->*Member)(static_cast<Args&&>(args)...);
    }

    template <class F>
    static R InvokeInline(const Delegate& self, DelegateDetail::Pass<Args>... args)
    {
        const F& callable = *std::launder(reinterpret_cast<const F*>(self._payload.callable));
        if constexpr (std::is_void_v<R>) {
            std::invoke(callable, static_cast<Args&&>(args)...);
        } else {
            return std::invoke(callable, static_cast<Args&&>(args)...);
        }
    }

    template <class F>
    static R InvokeShared(const Delegate& self, DelegateDetail::Pass<Args>... args)
    {
        F& callable = *static_cast<F*>(self._payload.shared.get());
        if constexpr (std::is_void_v<R>) {
            std::invoke(callable, static_cast<Args&&>(args)...);
        } else {
            return std::invoke(callable, static_cast<Args&&>(args)...);
        }
    }

    void CopyFrom(const Delegate& other)
    {
        CopyFields(other);
        if (_kind == Kind::Shared) {
            ::new (static_cast<void*>(&_payload.shared)) std::shared_ptr<void>(other._payload.shared);
        } else {
            std::memcpy(static_cast<void*>(&_payload), static_cast<const void*>(&other._payload),
                        sizeof(_payload));
        }
    }

    // Takes other's state and leaves other empty.
    void StealFrom(Delegate& other) noexcept
    {
        CopyFields(other);
        if (_kind == Kind::Shared) {
            ::new (static_cast<void*>(&_payload.shared))
                std::shared_ptr<void>(std::move(other._payload.shared));
        } else {
            std::memcpy(static_cast<void*>(&_payload), static_cast<const void*>(&other._payload),
                        sizeof(_payload));
        }
        other.Reset();
    }

    void CopyFields(const Delegate& other)
    {
        _invoke = other._invoke;
        _life = other._life;
        _kind = other._kind;
        if (_kind == Kind::Member) {
            _methodType = other._methodType;
        } else {
            _callableId = other._callableId;
        }
    }

    void Reset() noexcept
    {
        if (_kind == Kind::Shared) {
            _payload.shared.~shared_ptr();
        }
        _invoke = nullptr;
        _life = ObjectId{};
        _kind = Kind::Empty;
        _callableId = 0;
        std::memset(static_cast<void*>(&_payload), 0, sizeof(_payload));
    }

    union Payload {
        Payload() : member{} {}
        ~Payload() {}

        struct
        {
            void* object; // the target as the class that declares the member function
            alignas(void*) unsigned char method[16];
        } member;
        alignas(void*) unsigned char callable[DelegateDetail::kInlineSize];
        std::shared_ptr<void> shared;
    };

    // Hot fields first: a call reads _invoke, _life and the payload.
    Invoker _invoke = nullptr;
    ObjectId _life; // the engine object the delegate lives with; none (generation 0) for other targets
    Payload _payload;
    union {
        const std::type_info* _methodType; // Member: the member function pointer's type
        std::uint64_t _callableId = 0;     // Inline, Shared: shared by the copies of one callable
    };
    Kind _kind = Kind::Empty;
};

// For unordered containers keyed by delegate.
struct DelegateHash
{
    template <class Signature>
    std::size_t operator()(const Delegate<Signature>& delegate) const
    {
        return delegate.Hash();
    }
};

} // namespace Engine
