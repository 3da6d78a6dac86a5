// PoolSystem: the object pools of the game, keyed by template name, built from "PoolConfig".
//
// Construction asks the pool resources (DefaultPoolResourceLoader unless another is given) for the
// configuration; when it arrives, in a later frame, the groups are built in this order, each under a new
// scene object of its own: "ComponentPool", "GameObjectPool", "BehaviorPool" (the behaviour group's
// existence marks loading as done). A missing configuration builds empty groups, so start-up goes on; a
// key listed twice in one group is reported and its first pool kept.
//
// WaitForLoading (the loading operation the container awaits) waits until the groups exist, then hands the
// behaviour pools' keys and types to the initialiser's Loading on a worker thread and completes when that
// has run. The pre-made behaviours are initialised once, by SetupBehaviorInitialization or the first
// GetGameBehavior; behaviours made later are initialised as they are made.
//
// Taking and giving back follow IPool.h and the group headers: the pool system activates a taken item's
// object after the group's OnPopOut, and deactivates a given-back item's object before the group's
// OnPushBack. Instances are never destroyed by the pools. Main thread only.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/pool_system/abstraction/IBehaviorInitializer.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/pool_system/abstraction/IPoolResources.h"
#include "voskari/pool_system/core/BehaviorPoolGroup.h"
#include "voskari/pool_system/core/ComponentPoolGroup.h"
#include "voskari/pool_system/core/GameObjectPoolGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Voskari::PoolDomain::Core {

class PoolSystem final : public Abstraction::IPool
{
public:
    using IPool::GetGameBehavior;
    using IPool::GetGameComponent;

    // initializer may be null (new behaviours are then not initialised); poolResources null uses the default.
    PoolSystem(Abstraction::IBehaviorInitializer<std::string>* initializer,
               Abstraction::IPoolResources* poolResources);
    ~PoolSystem() override;

    bool IsBehaviorInit() const { return _isBehaviorInit; }
    // True once the configuration has been applied.
    bool IsLoaded() const { return _behaviorGroup != nullptr; }
    Engine::Task<void> WaitForLoading();

    void SetupBehaviorInitialization() override;
    Engine::Component* GetGameComponent(const std::string& name) override;
    Engine::SceneObject* GetGameObject(const std::string& name) override;
    Engine::Component* GetGameBehavior(const std::string& key) override;
    void AddGameObject(Engine::SceneObject& item, const std::string& name) override;
    void AddGameBehavior(Engine::Component& item, const std::string& key) override;
    void AddGameBehavior(Abstraction::IPoolable& poolable) override;
    void AddGameComponent(Engine::Component& item, const std::string& key) override;

    // The groups, for inspection (null before loading is done).
    const ComponentPoolGroup<std::string>* ComponentGroup() const { return _componentGroup.get(); }
    const GameObjectPoolGroup<std::string>* ObjectGroup() const { return _objectGroup.get(); }
    const BehaviorPoolGroup<std::string>* BehaviorGroup() const { return _behaviorGroup.get(); }

private:
    void LoadDone(std::optional<Data::PoolManagerConfig> config);
    // Completes once the groups exist.
    Engine::Task<void> LoadedTask();
    // The initialiser's Loading on a worker.
    Engine::Task<void> ScanBehaviorTypes();

    Abstraction::IBehaviorInitializer<std::string>* _initializer;
    std::unique_ptr<Abstraction::IPoolResources> _defaultResources;
    std::unique_ptr<ComponentPoolGroup<std::string>> _componentGroup;
    std::unique_ptr<GameObjectPoolGroup<std::string>> _objectGroup;
    std::unique_ptr<BehaviorPoolGroup<std::string>> _behaviorGroup;
    bool _isBehaviorInit = false;
    std::vector<Engine::TaskSource<void>> _waiting;
    // Callbacks that may outlive the service check it through this token.
    std::shared_ptr<PoolSystem*> _self;

    MORVESSA_CONSTRUCT(Abstraction::IBehaviorInitializer<std::string>, Abstraction::IPoolResources);
};

} // namespace Voskari::PoolDomain::Core
