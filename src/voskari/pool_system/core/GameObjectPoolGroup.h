// GameObjectPool and GameObjectPoolGroup<TKey>: pools of whole template instances (effects, particles).
//
// A pool is a first-in first-out queue of inactive instances of one template, filled with `count` instances
// when it is made. Taking gives the oldest live queued instance, activated, or a new one made under the
// group's parent when the queue is empty (a new instance is not queued until it is given back). Giving back
// deactivates the instance and queues it. Instances destroyed while queued are dropped when reached.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "voskari/pool_system/core/KeyedPools.h"
#include "voskari/pool_system/core/PoolTemplates.h"

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

namespace Voskari::PoolDomain::Core {

class GameObjectPool
{
public:
    GameObjectPool(std::string objectToPool, int count, Engine::Transform* parent)
        : _objectToPool(std::move(objectToPool))
    {
        for (int i = 0; i < count; ++i) {
            if (Engine::SceneObject* instance = PoolTemplates::MakeInstance(_objectToPool, parent)) {
                instance->SetActive(false);
                _queue.emplace_back(instance);
            }
        }
    }

    const std::string& Template() const { return _objectToPool; }
    std::size_t QueuedCount() const { return _queue.size(); }

    Engine::SceneObject* Take(Engine::Transform* parent)
    {
        while (!_queue.empty()) {
            Engine::SceneObject* item = _queue.front().Get();
            _queue.pop_front();
            if (item != nullptr) {
                return item;
            }
        }
        return PoolTemplates::MakeInstance(_objectToPool, parent);
    }

    void Give(Engine::SceneObject& item) { _queue.emplace_back(&item); }

private:
    std::string _objectToPool;
    std::deque<Engine::Ref<Engine::SceneObject>> _queue;
};

template <class TKey>
class GameObjectPoolGroup
{
public:
    explicit GameObjectPoolGroup(Engine::SceneObject& parent) : _pools(parent, "gameObject") {}

    // False, with an error line, for a key that already has a pool.
    bool AddPool(const TKey& key, std::string templateName, int count)
    {
        return _pools.AddPool(key, [&](Engine::Transform* parent) {
            return GameObjectPool(std::move(templateName), count, parent);
        });
    }

    Engine::SceneObject* Get(const TKey& key)
    {
        GameObjectPool* pool = _pools.PoolFor(key);
        Engine::SceneObject* item = pool != nullptr ? pool->Take(_pools.ParentTransform()) : nullptr;
        if (item != nullptr) {
            item->SetActive(true);
        }
        return item;
    }

    void Add(const TKey& key, Engine::SceneObject& item)
    {
        if (GameObjectPool* pool = _pools.PoolFor(key)) {
            item.SetActive(false);
            pool->Give(item);
        }
    }

    const GameObjectPool* Find(const TKey& key) const { return _pools.Find(key); }
    std::size_t ItemCount() const { return _pools.Count(); }

private:
    KeyedPools<TKey, GameObjectPool> _pools;
};

} // namespace Voskari::PoolDomain::Core
