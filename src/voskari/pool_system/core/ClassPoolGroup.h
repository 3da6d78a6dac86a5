// ClassPoolGroup: the pools of plain objects (ClassPool.h), one per type, in one table that every user
// shares for the whole run.
//
// A pool is added for a type with AddPool<T>(count, onCreate); the table is made with the first pool added.
// A type gets one pool: adding it again is reported and keeps the first. Taking and giving back look the
// type's pool up; a type without one is reported with "There is no such class queue type in poolManager"
// (taking then gives null; an object given back is then destroyed). The table is locked, so pools may be
// used from any thread; a pool's creation callback runs under that lock and must not use the group.
#pragma once

#include "engine/log/Log.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"
#include "voskari/pool_system/core/ClassPool.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Voskari::PoolDomain::Core {

class ClassPoolGroup
{
public:
    static constexpr std::string_view MISSING_POOL = "There is no such class queue type in poolManager";

    // False, with an error line, when T already has a pool.
    template <class T>
    static bool AddPool(int count, typename ClassPool<T>::OnCreate onCreate = {})
    {
        Shared& shared = Table();
        std::lock_guard lock(shared.lock);
        if (!shared.pools) {
            shared.pools.emplace();
        }
        if (shared.pools->contains(typeid(T))) {
            Engine::Log::ErrorF("The class pool of {0} is added twice; the first is kept",
                                DependencyInjection::Extensions::FullName<T>());
            return false;
        }
        shared.pools->emplace(typeid(T), std::make_unique<Entry<T>>(count, std::move(onCreate)));
        return true;
    }

    template <class T>
    static bool HasPool()
    {
        Shared& shared = Table();
        std::lock_guard lock(shared.lock);
        return Find<T>(shared) != nullptr;
    }

    // An object from T's pool; null, with the error line, when T has none.
    template <class T>
    static std::unique_ptr<T> Get()
    {
        Shared& shared = Table();
        std::lock_guard lock(shared.lock);
        ClassPool<T>* pool = Find<T>(shared);
        if (pool == nullptr) {
            Engine::Log::Error(MISSING_POOL);
            return nullptr;
        }
        return pool->Take();
    }

    template <class T>
    static void Add(std::unique_ptr<T> item)
    {
        Shared& shared = Table();
        std::lock_guard lock(shared.lock);
        ClassPool<T>* pool = Find<T>(shared);
        if (pool == nullptr) {
            Engine::Log::Error(MISSING_POOL);
            return;
        }
        pool->Give(std::move(item));
    }

    // The objects queued in T's pool (nothing when T has none).
    template <class T>
    static std::optional<std::vector<T*>> ToArray()
    {
        Shared& shared = Table();
        std::lock_guard lock(shared.lock);
        const ClassPool<T>* pool = Find<T>(shared);
        return pool != nullptr ? std::optional<std::vector<T*>>(pool->ToArray()) : std::nullopt;
    }

    static std::size_t ItemCount()
    {
        Shared& shared = Table();
        std::lock_guard lock(shared.lock);
        return shared.pools ? shared.pools->size() : 0;
    }

    // Drops every pool and the objects queued in them (tests; a tool that starts over).
    static void Clear()
    {
        Shared& shared = Table();
        std::lock_guard lock(shared.lock);
        shared.pools.reset();
    }

private:
    struct EntryBase
    {
        virtual ~EntryBase() = default;
    };

    template <class T>
    struct Entry final : EntryBase
    {
        Entry(int count, typename ClassPool<T>::OnCreate onCreate) : pool(count, std::move(onCreate)) {}
        ClassPool<T> pool;
    };

    struct Shared
    {
        std::mutex lock;
        std::optional<std::unordered_map<std::type_index, std::unique_ptr<EntryBase>>> pools;
    };

    static Shared& Table()
    {
        static Shared shared;
        return shared;
    }

    template <class T>
    static ClassPool<T>* Find(Shared& shared)
    {
        if (!shared.pools) {
            return nullptr;
        }
        auto found = shared.pools->find(typeid(T));
        return found != shared.pools->end() ? &static_cast<Entry<T>&>(*found->second).pool : nullptr;
    }
};

} // namespace Voskari::PoolDomain::Core
