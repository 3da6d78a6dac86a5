// KeyedPools<TKey, TPool>: what every pool group keeps alike — its pools by key, the parent new instances
// are made under, and the error lines for a key configured twice or a key without a pool. The kind names
// the group's items in those lines ("gameObject", "Component"); it is kept as given, so it is a literal.
#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "voskari/pool_system/core/PoolTable.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace Voskari::PoolDomain::Core {

template <class TKey, class TPool>
class KeyedPools
{
public:
    KeyedPools(Engine::SceneObject& parent, std::string_view kind) : _parent(&parent), _kind(kind) {}

    // False, with an error line, for a key that already has a pool; make(parent transform) is then not
    // called, so no instances are made for it.
    template <class Make>
    bool AddPool(const TKey& key, Make&& make)
    {
        if (_pools.Find(key) != nullptr) {
            Engine::Log::ErrorF("The pool configuration lists the {0} pool {1} twice; the first is kept",
                                _kind, key);
            return false;
        }
        return _pools.Add(key, std::forward<Make>(make)(ParentTransform()));
    }

    // Null, with an error line, for a key without a pool.
    TPool* PoolFor(const TKey& key)
    {
        TPool* pool = _pools.Find(key);
        if (pool == nullptr) {
            Engine::Log::ErrorF("There is no {0} {1} queue type in poolManager", key, _kind);
        }
        return pool;
    }

    const TPool* Find(const TKey& key) const { return _pools.Find(key); }
    std::size_t Count() const { return _pools.Count(); }

    // Null once the parent is destroyed.
    Engine::Transform* ParentTransform() const
    {
        Engine::SceneObject* parent = _parent.Get();
        return parent != nullptr ? &parent->GetTransform() : nullptr;
    }

private:
    Engine::Ref<Engine::SceneObject> _parent;
    std::string_view _kind;
    PoolTable<TKey, TPool> _pools;
};

} // namespace Voskari::PoolDomain::Core
