// Object: the common base of everything that lives in a world and can be destroyed (scene objects and
// components). Each object holds an ObjectId, a slot index plus a generation. Destroying an object bumps
// its slot's generation at once, so every id taken earlier reports the object dead from that moment, even
// though its memory is only released at the end of the frame. Handles (Ref<T>) and delegates keep ids,
// never bare pointers, across frames.
//
// The slot table is process-wide and never shrinks. Creating and destroying objects is main-thread work;
// IsAlive may be asked from any thread (the generations are atomics in fixed chunks that never move).
//
// Subscriptions live no longer than their owner: a source of subscriptions (the event bus, the scheduler)
// ties each one made for an object to that object's life (TieToLife), and destroying the object ends them
// at the moment the destroy is asked for, before any hook of the object runs. Nobody writes unsubscribe
// code to stay safe; ending one early stays possible through the source's own remove call.
#pragma once

#include "engine/delegate/Connection.h"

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

    // Ties connection to the life of the object with id owner: it is ended when that object is destroyed,
    // before any of the object's hooks run. An owner holds one tie per (source, key): tying again under a
    // pair it holds keeps the tie it has and releases the new connection without ending it, as it does
    // when owner is not alive (false then). Main thread.
    static bool TieToLife(ObjectId owner, const void* source, std::uint64_t key, Connection connection);
    // Drops the tie of (source, key) without ending it (the subscription ended some other way).
    static void Untie(ObjectId owner, const void* source, std::uint64_t key);
    // Whether owner holds a tie of (source, key) whose source still lives.
    static bool IsTied(ObjectId owner, const void* source, std::uint64_t key);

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
