// IPool: ready-made instances of template objects, taken and given back by pool key (the template's name)
// instead of being created and destroyed.
//
// Taking gives the oldest queued instance, or a new one when the pool has run empty, with its object active;
// a key without a pool logs the group's error line and gives null. Giving back deactivates the item's object
// and queues it again. The typed forms check the pooled item's type and throw std::bad_cast when it is not a
// T. Main thread only.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "voskari/pool_system/abstraction/IPoolable.h"

#include <string>
#include <typeinfo>

namespace Voskari::PoolDomain::Abstraction {

class IPool
{
public:
    virtual ~IPool() = default;

    // Initialises every pre-made behaviour once; later calls do nothing.
    virtual void SetupBehaviorInitialization() = 0;

    template <class T>
    T* GetGameComponent(const std::string& name)
    {
        return Cast<T>(GetGameComponent(name));
    }
    virtual Engine::Component* GetGameComponent(const std::string& name) = 0;

    virtual Engine::SceneObject* GetGameObject(const std::string& name) = 0;

    // The first call of all first runs SetupBehaviorInitialization.
    template <class T>
    T* GetGameBehavior(const std::string& key)
    {
        return Cast<T>(GetGameBehavior(key));
    }
    virtual Engine::Component* GetGameBehavior(const std::string& key) = 0;

    virtual void AddGameObject(Engine::SceneObject& item, const std::string& name) = 0;
    virtual void AddGameBehavior(Engine::Component& item, const std::string& key) = 0;
    // Gives back under the item's own PoolName; item must be a component.
    virtual void AddGameBehavior(IPoolable& poolable) = 0;
    virtual void AddGameComponent(Engine::Component& item, const std::string& key) = 0;

protected:
    IPool() = default;
    IPool(const IPool&) = delete;
    IPool& operator=(const IPool&) = delete;

private:
    template <class T>
    static T* Cast(Engine::Component* item)
    {
        if (item == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, Engine::Component>) {
            return item;
        } else {
            return &dynamic_cast<T&>(*item);
        }
    }
};

} // namespace Voskari::PoolDomain::Abstraction
