// Object: the common base of everything that lives in a world and can be destroyed (scene objects and
// components). Each object holds an ObjectId, a slot index plus a generation. Destroying an object bumps
// its slot's generation at once, so every id taken earlier reports the object dead from that moment, even
// though its memory is only released at the end of the frame. Handles (Ref<T>) and delegates keep ids,
// never bare pointers, across frames.
//
// The slot table is process-wide and never shrinks. Creating and destroying objects is main-thread work;
// IsAlive may be asked from any thread (the generations are atomics in fixed chunks that never move).
#pragma once

#include <atomic>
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

namespace ObjectDetail {

// The generation table behind IsAlive: fixed chunks of atomics that never move once made, so a lookup
// needs no lock. Object.cpp makes the chunks; the table is never freed (objects may be released during
// static destruction).
inline constexpr std::uint32_t kChunkBits = 12;
inline constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
inline constexpr std::uint32_t kMaxChunks = 4096; // 16.7 million live objects at most
inline constinit std::atomic<std::atomic<std::uint32_t>*> gGenerationChunks[kMaxChunks]{};

} // namespace ObjectDetail

class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    // True from the moment a destroy is asked for (the memory stays valid until the end of the frame).
    bool IsDestroyed() const { return _destroyed; }

    // Whether the object that had this id is still alive. Safe from any thread; two loads, no lock.
    static bool IsAlive(ObjectId id)
    {
        using namespace ObjectDetail;
        if (id.generation == 0 || (id.index >> kChunkBits) >= kMaxChunks) {
            return false;
        }
        const std::atomic<std::uint32_t>* chunk =
            gGenerationChunks[id.index >> kChunkBits].load(std::memory_order_acquire);
        return chunk != nullptr &&
               chunk[id.index & (kChunkSize - 1)].load(std::memory_order_acquire) == id.generation;
    }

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
