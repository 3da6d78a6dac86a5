// BehaviorPool and BehaviorPoolGroup<TKey>: pools of behaviours (scene components with their own logic:
// floating numbers, stage cards, enemy models). The rules of GameObjectPoolGroup.h hold, and besides:
//  - a behaviour made because its pool ran empty is initialised at once by the group's initialiser
//    (InitializeBehavior with the key); pre-made ones are initialised together, once (PoolSystem);
//  - taking calls OnPopOut on an IPoolable item (before the pool system activates its object); giving back
//    calls OnPushBack (after the pool system has deactivated it), then queues the item;
//  - pre-made instances are activated once (so they wake) and then deactivated.
// ItemType is the configured type name of the template's behaviour; CanInject is false when the behaviour
// implements IInitializable (known from a pre-made instance; a pool made empty counts as injectable).
#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "voskari/pool_system/abstraction/IBehaviorInitializer.h"
#include "voskari/pool_system/abstraction/IInitializable.h"
#include "voskari/pool_system/abstraction/IPoolable.h"
#include "voskari/pool_system/core/PoolTable.h"
#include "voskari/pool_system/core/PoolTemplates.h"
#include "voskari/pool_system/data/PoolManagerConfig.h"

#include <deque>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

namespace Voskari::PoolDomain::Core {

class BehaviorPool
{
public:
    BehaviorPool(Data::TemplateComponent behavior, int count, Engine::Transform* parent)
        : _behavior(std::move(behavior))
    {
        for (int i = 0; i < count; ++i) {
            if (Engine::Component* instance = Make(parent)) {
                instance->Owner().SetActive(true);
                instance->Owner().SetActive(false);
                _queue.emplace_back(instance);
                if (i == 0) {
                    _canInject = dynamic_cast<Abstraction::IInitializable*>(instance) == nullptr;
                }
            }
        }
    }

    const std::string& ItemType() const { return _behavior._type; }
    bool CanInject() const { return _canInject; }
    const Data::TemplateComponent& Template() const { return _behavior; }
    std::size_t QueuedCount() const { return _queue.size(); }

    // The live queued behaviours, oldest first.
    std::vector<Engine::Component*> BehaviorItems() const
    {
        std::vector<Engine::Component*> items;
        items.reserve(_queue.size());
        for (const auto& ref : _queue) {
            if (Engine::Component* item = ref.Get()) {
                items.push_back(item);
            }
        }
        return items;
    }

    // The oldest live queued behaviour; null (made is then a new one) when the queue is empty.
    Engine::Component* Take(Engine::Transform* parent, bool& made)
    {
        made = false;
        while (!_queue.empty()) {
            Engine::Component* item = _queue.front().Get();
            _queue.pop_front();
            if (item != nullptr) {
                return item;
            }
        }
        made = true;
        return Make(parent);
    }

    void Give(Engine::Component& item) { _queue.emplace_back(&item); }

private:
    Engine::Component* Make(Engine::Transform* parent) const
    {
        return PoolTemplates::MakeComponentInstance(_behavior._template, _behavior._type, parent);
    }

    Data::TemplateComponent _behavior;
    bool _canInject = true;
    std::deque<Engine::Ref<Engine::Component>> _queue;
};

template <class TKey>
class BehaviorPoolGroup
{
public:
    using Initializer = Abstraction::IBehaviorInitializer<TKey>;

    // initializer may be null: new behaviours are then not initialised.
    BehaviorPoolGroup(Engine::SceneObject& parent, Initializer* initializer)
        : _parent(&parent), _initializer(initializer)
    {}

    bool AddPool(const TKey& key, Data::TemplateComponent behavior, int count)
    {
        if (_pools.Find(key) != nullptr) {
            Engine::Log::ErrorF("The pool configuration lists the behavior pool {0} twice; the first is kept",
                                key);
            return false;
        }
        return _pools.Add(key, BehaviorPool(std::move(behavior), count, ParentTransform()));
    }

    Engine::Component* Get(const TKey& key)
    {
        BehaviorPool* pool = _pools.Find(key);
        if (pool == nullptr) {
            Engine::Log::Error(fmt::format("There is no {0} behavior queue type in poolManager", key));
            return nullptr;
        }
        bool made = false;
        Engine::Component* item = pool->Take(ParentTransform(), made);
        if (item == nullptr) {
            return nullptr;
        }
        if (made && _initializer != nullptr) {
            _initializer->InitializeBehavior(key, *item);
        }
        if (auto* poolable = dynamic_cast<Abstraction::IPoolable*>(item)) {
            poolable->OnPopOut();
        }
        return item;
    }

    void Add(const TKey& key, Engine::Component& item)
    {
        BehaviorPool* pool = _pools.Find(key);
        if (pool == nullptr) {
            Engine::Log::Error(fmt::format("There is no {0} behavior queue type in poolManager", key));
            return;
        }
        if (auto* poolable = dynamic_cast<Abstraction::IPoolable*>(&item)) {
            poolable->OnPushBack();
        }
        pool->Give(item);
    }

    std::size_t ItemCount() const { return _pools.Count(); }
    const PoolTable<TKey, BehaviorPool>& Items() const { return _pools; }

    // Per pool: its key and, when it can be injected, its behaviour's type name.
    std::vector<typename Initializer::InitItem> ItemsType() const
    {
        std::vector<typename Initializer::InitItem> items;
        items.reserve(_pools.Count());
        for (const auto& [key, pool] : _pools.Entries()) {
            items.emplace_back(key,
                               pool.CanInject() ? std::optional<std::string>(pool.ItemType()) : std::nullopt);
        }
        return items;
    }

    // That pool's queued behaviours, or nothing for a key without a pool.
    std::optional<std::vector<Engine::Component*>> GetBehaviorItems(const TKey& key) const
    {
        const BehaviorPool* pool = _pools.Find(key);
        if (pool == nullptr) {
            return std::nullopt;
        }
        return pool->BehaviorItems();
    }

private:
    Engine::Transform* ParentTransform() const
    {
        Engine::SceneObject* parent = _parent.Get();
        return parent != nullptr ? &parent->GetTransform() : nullptr;
    }

    Engine::Ref<Engine::SceneObject> _parent;
    Initializer* _initializer;
    PoolTable<TKey, BehaviorPool> _pools;
};

} // namespace Voskari::PoolDomain::Core
