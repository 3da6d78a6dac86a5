#include "engine/scene/Object.h"

#include <atomic>
#include <cassert>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

using ObjectDetail::gGenerationChunks;
using ObjectDetail::kChunkBits;
using ObjectDetail::kChunkSize;
using ObjectDetail::kMaxChunks;

// Generations live in fixed chunks (ObjectDetail) that never move, so IsAlive can read them from any
// thread while the main thread adds chunks.
struct SlotTable
{
    std::atomic<std::atomic<std::uint32_t>*>* chunks = gGenerationChunks;
    std::mutex mutex; // guards the fields below
    std::uint32_t used = 0;
    std::vector<std::uint32_t> freeSlots;

    std::atomic<std::uint32_t>& Generation(std::uint32_t index)
    {
        return chunks[index >> kChunkBits].load(std::memory_order_acquire)[index & (kChunkSize - 1)];
    }

    ObjectId Acquire()
    {
        std::lock_guard lock(mutex);
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = used++;
            const std::uint32_t chunk = index >> kChunkBits;
            if (chunk >= kMaxChunks) {
                std::abort(); // more live objects than the engine is built for
            }
            if (chunks[chunk].load(std::memory_order_relaxed) == nullptr) {
                auto* fresh = new std::atomic<std::uint32_t>[kChunkSize];
                for (std::uint32_t i = 0; i < kChunkSize; ++i) {
                    fresh[i].store(0, std::memory_order_relaxed);
                }
                chunks[chunk].store(fresh, std::memory_order_release);
            }
        }
        auto& generation = Generation(index);
        std::uint32_t next = generation.load(std::memory_order_relaxed) + 1;
        if (next == 0) {
            next = 1;
        }
        generation.store(next, std::memory_order_release);
        return ObjectId{index, next};
    }

    void Release(ObjectId id)
    {
        std::lock_guard lock(mutex);
        auto& generation = Generation(id.index);
        // Bump so every id taken so far goes stale; the next owner bumps again.
        generation.store(id.generation + 1 == 0 ? 1 : id.generation + 1, std::memory_order_release);
        freeSlots.push_back(id.index);
    }
};

SlotTable& Slots()
{
    // Never destroyed: objects may be released during static destruction.
    static SlotTable* table = new SlotTable();
    return *table;
}

} // namespace

Object::Object() : _id(Slots().Acquire()) {}

Object::~Object()
{
    MarkDestroyed();
}

void Object::MarkDestroyed()
{
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    Slots().Release(_id);
}

} // namespace Engine
