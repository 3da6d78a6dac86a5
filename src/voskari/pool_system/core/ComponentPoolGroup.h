// ComponentPool and ComponentPoolGroup<TKey>: pools of one component type on template instances (sound
// sources). The rules of GameObjectPoolGroup.h hold, except that the group neither activates nor
// deactivates: the pool system does that with the component's object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "voskari/pool_system/core/KeyedPools.h"
#include "voskari/pool_system/core/PoolTemplates.h"
#include "voskari/pool_system/data/PoolManagerConfig.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace Voskari::PoolDomain::Core {

// A first-in, first-out queue of references to components. It does not own the scene objects, so a
// queued one may be destroyed meanwhile; Take copes with that.
class ComponentPool
{
public:
    ComponentPool(Data::TemplateComponent component, int count, Engine::Transform* parent)
        : _component(std::move(component))
    {
        // A count of zero or less makes none, and an instance that cannot be made is skipped, so
        // fewer than count may be queued.
        for (int i = 0; i < count; ++i) {
            if (Engine::Component* instance = Make(parent)) {
                instance->Owner().SetActive(false);
                _queue.emplace_back(instance);
            }
        }
    }

    const Data::TemplateComponent& Template() const { return _component; }
    // Includes references whose component is gone, since entries leave only through Take.
    std::size_t QueuedCount() const { return _queue.size(); }

    // Drops dead references until a live one turns up: with a dead entry, A and B queued, it
    // returns A and leaves B. An exhausted queue leads to a new instance, which is not deactivated
    // here and may be null if making it fails.
    Engine::Component* Take(Engine::Transform* parent)
    {
        while (!_queue.empty()) {
            Engine::Component* item = _queue.front().Get();
            _queue.pop_front();
            if (item != nullptr) {
                return item;
            }
        }
        return Make(parent);
    }

    // Callers give an item back once per take, as the queue does not look for duplicates.
    void Give(Engine::Component& item) { _queue.emplace_back(&item); }

private:
    Engine::Component* Make(Engine::Transform* parent) const
    {
        return PoolTemplates::MakeComponentInstance(_component._template, _component._type, parent);
    }

    Data::TemplateComponent _component;
    std::deque<Engine::Ref<Engine::Component>> _queue;
};

template <class TKey>
class ComponentPoolGroup
{
public:
    explicit ComponentPoolGroup(Engine::SceneObject& parent) : _pools(parent, "Component") {}

    bool AddPool(const TKey& key, Data::TemplateComponent component, int count)
    {
        // The callback moves component into the pool, so it can build a proper pool only once.
        return _pools.AddPool(key, [&](Engine::Transform* parent) {
            return ComponentPool(std::move(component), count, parent);
        });
    }

    // Null means either that the key has no pool or that no instance could be made.
    Engine::Component* Get(const TKey& key)
    {
        ComponentPool* pool = _pools.PoolFor(key);
        return pool != nullptr ? pool->Take(_pools.ParentTransform()) : nullptr;
    }

    // Without a pool for the key the item is left as it is, neither queued nor destroyed.
    void Add(const TKey& key, Engine::Component& item)
    {
        if (ComponentPool* pool = _pools.PoolFor(key)) {
            pool->Give(item);
        }
    }

    const ComponentPool* Find(const TKey& key) const { return _pools.Find(key); }
    std::size_t ItemCount() const { return _pools.Count(); }

private:
    KeyedPools<TKey, ComponentPool> _pools;
};

} // namespace Voskari::PoolDomain::Core
