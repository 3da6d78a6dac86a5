// ComponentPool and ComponentPoolGroup<TKey>: pools of one component type on template instances (sound
// sources). The rules of GameObjectPoolGroup.h hold, except that the group neither activates nor
// deactivates: the pool system does that with the component's object.
#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "voskari/pool_system/core/PoolTable.h"
#include "voskari/pool_system/core/PoolTemplates.h"
#include "voskari/pool_system/data/PoolManagerConfig.h"

#include <deque>
#include <fmt/format.h>
#include <string>

namespace Voskari::PoolDomain::Core {

class ComponentPool
{
public:
    ComponentPool(Data::TemplateComponent component, int count, Engine::Transform* parent)
        : _component(std::move(component))
    {
        for (int i = 0; i < count; ++i) {
            if (Engine::Component* instance = Make(parent)) {
                instance->Owner().SetActive(false);
                _queue.emplace_back(instance);
            }
        }
    }

    const Data::TemplateComponent& Template() const { return _component; }
    std::size_t QueuedCount() const { return _queue.size(); }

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
    explicit ComponentPoolGroup(Engine::SceneObject& parent) : _parent(&parent) {}

    bool AddPool(const TKey& key, Data::TemplateComponent component, int count)
    {
        if (_pools.Find(key) != nullptr) {
            Engine::Log::ErrorF(
                "The pool configuration lists the Component pool {0} twice; the first is kept", key);
            return false;
        }
        return _pools.Add(key, ComponentPool(std::move(component), count, ParentTransform()));
    }

    Engine::Component* Get(const TKey& key)
    {
        ComponentPool* pool = _pools.Find(key);
        if (pool == nullptr) {
            Engine::Log::Error(fmt::format("There is no {0} Component queue type in poolManager", key));
            return nullptr;
        }
        return pool->Take(ParentTransform());
    }

    void Add(const TKey& key, Engine::Component& item)
    {
        ComponentPool* pool = _pools.Find(key);
        if (pool == nullptr) {
            Engine::Log::Error(fmt::format("There is no {0} Component queue type in poolManager", key));
            return;
        }
        pool->Give(item);
    }

    const ComponentPool* Find(const TKey& key) const { return _pools.Find(key); }
    std::size_t ItemCount() const { return _pools.Count(); }

private:
    Engine::Transform* ParentTransform() const
    {
        Engine::SceneObject* parent = _parent.Get();
        return parent != nullptr ? &parent->GetTransform() : nullptr;
    }

    Engine::Ref<Engine::SceneObject> _parent;
    PoolTable<TKey, ComponentPool> _pools;
};

} // namespace Voskari::PoolDomain::Core
