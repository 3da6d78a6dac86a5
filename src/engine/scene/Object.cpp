#include "engine/scene/Object.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>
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

// The subscriptions tied to each object's life, by slot index. Ending runs outside the lock: an end may
// tie or untie again.
struct TieTable
{
    struct Tie
    {
        const void* source;
        std::uint64_t key;
        Connection connection;
    };
    struct Ties
    {
        std::uint32_t generation = 0;
        std::vector<Tie> ties;
    };

    std::mutex mutex;
    std::unordered_map<std::uint32_t, Ties> owners;

    // The owner's ties, dropping (without ending) those of an earlier object in the same slot and those
    // whose source has gone (a new source may since have been made at its address).
    std::vector<Tie>& For(ObjectId owner)
    {
        Ties& entry = owners[owner.index];
        if (entry.generation != owner.generation) {
            for (Tie& stale : entry.ties)
                stale.connection.Release();
            entry.ties.clear();
            entry.generation = owner.generation;
        }
        std::erase_if(entry.ties, [](const Tie& tie) { return !tie.connection.IsConnected(); });
        return entry.ties;
    }

    std::vector<Tie> TakeAll(ObjectId owner)
    {
        std::lock_guard lock(mutex);
        const auto found = owners.find(owner.index);
        if (found == owners.end())
            return {};
        std::vector<Tie> taken;
        if (found->second.generation == owner.generation)
            taken = std::move(found->second.ties);
        else
            for (Tie& stale : found->second.ties)
                stale.connection.Release();
        owners.erase(found);
        return taken;
    }
};

TieTable& Ties()
{
    static TieTable* table = new TieTable();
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
    const ObjectId id = _id;
    Slots().Release(id);
    // Ended after the generation moved on: a source that prunes what has died finds this object's
    // handlers dead already. Ended in the order they were tied.
    for (auto& tie : Ties().TakeAll(id))
        tie.connection.Disconnect();
}

bool Object::TieToLife(ObjectId owner, const void* source, std::uint64_t key, Connection connection)
{
    TieTable& table = Ties();
    const bool alive = IsAlive(owner);
    if (alive) {
        std::lock_guard lock(table.mutex);
        auto& ties = table.For(owner);
        const bool held = std::any_of(ties.begin(), ties.end(), [&](const TieTable::Tie& tie) {
            return tie.source == source && tie.key == key;
        });
        if (!held) {
            ties.push_back(TieTable::Tie{source, key, std::move(connection)});
            return true;
        }
    }
    connection.Release();
    return alive;
}

void Object::Untie(ObjectId owner, const void* source, std::uint64_t key)
{
    TieTable& table = Ties();
    Connection dropped;
    {
        std::lock_guard lock(table.mutex);
        const auto found = table.owners.find(owner.index);
        if (found == table.owners.end() || found->second.generation != owner.generation)
            return;
        auto& ties = found->second.ties;
        const auto tie = std::find_if(ties.begin(), ties.end(), [&](const TieTable::Tie& candidate) {
            return candidate.source == source && candidate.key == key;
        });
        if (tie == ties.end())
            return;
        dropped = std::move(tie->connection);
        ties.erase(tie);
    }
    dropped.Release();
}

bool Object::IsTied(ObjectId owner, const void* source, std::uint64_t key)
{
    TieTable& table = Ties();
    std::lock_guard lock(table.mutex);
    const auto found = table.owners.find(owner.index);
    if (found == table.owners.end() || found->second.generation != owner.generation)
        return false;
    const auto& ties = found->second.ties;
    return std::any_of(ties.begin(), ties.end(), [&](const TieTable::Tie& tie) {
        return tie.source == source && tie.key == key && tie.connection.IsConnected();
    });
}

} // namespace Engine
