// Object: the common base of everything that lives in a world and can be destroyed (scene objects and
// components). Each object holds an ObjectId, a slot index plus a generation. Destroying an object bumps
// its slot's generation at once, so every id taken earlier reports the object dead from that moment, even
// though its memory is only released at the end of the frame. Handles (Ref<T>) and delegates keep ids,
// never bare pointers, across frames.
//
// The slot table is process-wide and never shrinks. Creating and destroying objects is main-thread work;
// IsAlive may be asked from any thread (the generations are atomics in fixed chunks that never move).
#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

struct ObjectId
{
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 never names a live object

    auto operator<=>(const ObjectId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    // True from the moment a destroy is asked for (the memory stays valid until the end of the frame).
    bool IsDestroyed() const { return _destroyed; }

    // Whether the object that had this id is still alive. Safe from any thread.
    static bool IsAlive(ObjectId id);

protected:
    Object();

private:
    friend class World;
    friend class SceneObject;
    // Ends the id (every handle goes stale) and frees the slot for reuse. Idempotent.
    void MarkDestroyed();

    ObjectId _id;
    bool _destroyed = false;
};

} // namespace Engine
