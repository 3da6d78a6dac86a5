// Ref<T>: a generation-checked handle to a scene object, a component, or an interface that a component
// implements. Get() returns nullptr once the object is destroyed (from the moment the destroy is asked
// for, not only when the memory goes), so anything kept across frames holds a Ref, never a bare pointer.
//
// Two handles are equal when they were made for the same object (a handle to a dead object still equals
// another handle to that same dead object); a handle compares equal to nullptr when Get() would return
// nullptr. Main thread, like the objects themselves.
#pragma once

#include "engine/scene/Object.h"

#include <cassert>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace Engine {

template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T must derive from Object, or be a polymorphic interface of an object that does.
    Ref(T* target) : _target(target)
    {
        if (target == nullptr) {
            return;
        }
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            static_assert(std::is_polymorphic_v<T>,
                          "Ref<T> of a type that is not an Object must be polymorphic");
            object = dynamic_cast<const Object*>(target);
        }
        assert(object != nullptr && "Ref<T> made for something that is not an engine object");
        if (object != nullptr) {
            _id = object->Id();
        } else {
            _target = nullptr;
        }
    }
    Ref(T& target) : Ref(&target) {}

    // Converting from a handle of a derived type.
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : _target(other.Raw()), _id(other.Id())
    {}

    T* Get() const { return _target != nullptr && Object::IsAlive(_id) ? _target : nullptr; }
    T* operator->() const
    {
        T* target = Get();
        assert(target != nullptr && "Ref<T> used after its object was destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return _id; }
    // The pointer the handle was made for, alive or not; for comparisons and hashing only.
    T* Raw() const { return _target; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a._target == b._target && a._id == b._id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* _target = nullptr;
    ObjectId _id;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>>
{
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept
    {
        return std::hash<const void*>()(ref.Raw()) ^ (std::size_t(ref.Id().generation) << 1);
    }
};
