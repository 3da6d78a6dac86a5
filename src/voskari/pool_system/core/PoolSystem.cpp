/*
 * Builds the three pool groups when the configuration arrives, then serves takes and returns from
 * them. The constructor starts the load, LoadDone creates the groups and completes the tasks that
 * LoadedTask gave out, and WaitForLoading goes on to the type scan. Until then the take methods
 * give null without an error line, and returned items are deactivated but not queued.
 */
#include "voskari/pool_system/core/PoolSystem.h"

#include "engine/log/Log.h"
#include "engine/task/ThreadPool.h"
#include "voskari/pool_system/core/DefaultPoolResourceLoader.h"

namespace Voskari::PoolDomain::Core {

PoolSystem::PoolSystem(Abstraction::IBehaviorInitializer<std::string>* initializer,
                       Abstraction::IPoolResources* poolResources)
    : _initializer(initializer), _self(std::make_shared<PoolSystem*>(this))
{
    // The default loader is owned through _defaultResources, while a loader passed in stays the
    // caller's.
    if (poolResources == nullptr) {
        _defaultResources = std::make_unique<DefaultPoolResourceLoader>();
        poolResources = _defaultResources.get();
    }
    // The callback holds only a weak reference, so it neither keeps the token alive nor reaches a
    // destroyed pool system: lock() then fails and the configuration is dropped.
    std::weak_ptr<PoolSystem*> self = _self;
    poolResources->LoadResourceAsync([self](std::optional<Data::PoolManagerConfig> config) {
        if (auto alive = self.lock()) {
            (*alive)->LoadDone(std::move(config));
        }
    });
}

PoolSystem::~PoolSystem()
{
    // Expires the token before the members are torn down.
    _self.reset();
}

void PoolSystem::LoadDone(std::optional<Data::PoolManagerConfig> config)
{
    // A second delivery is ignored, since rebuilding would replace the groups together with their
    // queued items.
    if (IsLoaded()) {
        return;
    }
    const Data::PoolManagerConfig empty;
    const Data::PoolManagerConfig& applied = config ? *config : empty;

    Engine::SceneObject& componentRoot = Engine::SceneObject::Create("ComponentPool");
    _componentGroup = std::make_unique<ComponentPoolGroup<std::string>>(componentRoot);
    for (const Data::ComponentPoolData& entry : applied.ComponentPool()) {
        _componentGroup->AddPool(entry.Component()._template, entry.Component(), entry.PoolCount());
    }

    Engine::SceneObject& objectRoot = Engine::SceneObject::Create("GameObjectPool");
    _objectGroup = std::make_unique<GameObjectPoolGroup<std::string>>(objectRoot);
    for (const Data::ObjectPoolData& entry : applied.ObjectPool()) {
        // The template name is both key and template: an entry with count 3 and "HealParticle"
        // queues up to three inactive instances under objectRoot, found later by
        // Get("HealParticle").
        _objectGroup->AddPool(entry.Template(), entry.Template(), entry.PoolCount());
    }

    Engine::SceneObject& behaviorRoot = Engine::SceneObject::Create("BehaviorPool");
    // Assigned after the other two groups because IsLoaded tests this pointer, so a true result
    // means all three exist.
    _behaviorGroup = std::make_unique<BehaviorPoolGroup<std::string>>(behaviorRoot, _initializer);
    for (const Data::BehaviourPoolData& entry : applied.BehaviorPool()) {
        _behaviorGroup->AddPool(entry.Behavior()._template, entry.Behavior(), entry.PoolCount());
    }

    // Waiters are moved to a local first, so code resumed by SetResult cannot change the vector
    // being walked.
    std::vector<Engine::TaskSource<void>> waiting = std::move(_waiting);
    _waiting.clear();
    for (const Engine::TaskSource<void>& source : waiting) {
        source.SetResult();
    }
}

Engine::Task<void> PoolSystem::LoadedTask()
{
    if (IsLoaded()) {
        return Engine::CompletedTask();
    }
    Engine::TaskSource<void> source;
    // The stored copy must share its state with source, as completing the copy in LoadDone is what
    // finishes the task returned here.
    _waiting.push_back(source);
    return source.GetTask();
}

Engine::Task<void> PoolSystem::ScanBehaviorTypes()
{
    if (_initializer == nullptr || _behaviorGroup == nullptr) {
        return Engine::CompletedTask();
    }
    // The worker gets the initialiser pointer and its own list of items instead of this, so it
    // does not read the groups while the main thread uses them. The initialiser must live until
    // the run ends.
    Abstraction::IBehaviorInitializer<std::string>* initializer = _initializer;
    return Engine::ThreadPool::Shared().Run(
        [initializer, items = _behaviorGroup->ItemsType()]() { initializer->Loading(items); });
}

Engine::Task<void> PoolSystem::WaitForLoading()
{
    // The order matters: started before the groups exist, the scan would return a completed task
    // and Loading would not run.
    Engine::Task<void> loaded = LoadedTask();
    co_await loaded;
    Engine::Task<void> scan = ScanBehaviorTypes();
    co_await scan;
}

void PoolSystem::SetupBehaviorInitialization()
{
    // Returning before the groups exist leaves the flag unset, so a later call still does the
    // work. Without an initialiser the flag is set all the same.
    if (_isBehaviorInit || _behaviorGroup == nullptr) {
        return;
    }
    if (_initializer != nullptr) {
        for (const auto& [key, pool] : _behaviorGroup->Items().Entries()) {
            _initializer->InitializeBehaviors(key, pool.BehaviorItems());
        }
    }
    _isBehaviorInit = true;
}

Engine::Component* PoolSystem::GetGameComponent(const std::string& name)
{
    if (_componentGroup == nullptr) {
        return nullptr;
    }
    Engine::Component* item = _componentGroup->Get(name);
    if (item != nullptr) {
        item->Owner().SetActive(true);
    }
    return item;
}

Engine::SceneObject* PoolSystem::GetGameObject(const std::string& name)
{
    if (_objectGroup == nullptr) {
        return nullptr;
    }
    return _objectGroup->Get(name);
}

Engine::Component* PoolSystem::GetGameBehavior(const std::string& key)
{
    if (_behaviorGroup == nullptr) {
        return nullptr;
    }
    // Comes before the take so that a pre-made behaviour is initialised before it is handed out.
    SetupBehaviorInitialization();
    Engine::Component* item = _behaviorGroup->Get(key);
    if (item != nullptr) {
        item->Owner().SetActive(true);
    }
    return item;
}

void PoolSystem::AddGameObject(Engine::SceneObject& item, const std::string& name)
{
    // Done here as well as in the group, so the object is hidden even when no group or no pool for
    // the name takes it.
    item.SetActive(false);
    if (_objectGroup != nullptr) {
        _objectGroup->Add(name, item);
    }
}

void PoolSystem::AddGameBehavior(Engine::Component& item, const std::string& key)
{
    item.Owner().SetActive(false);
    if (_behaviorGroup != nullptr) {
        _behaviorGroup->Add(key, item);
    }
}

void PoolSystem::AddGameBehavior(Abstraction::IPoolable& poolable)
{
    // The interface alone does not give the component that the group queues, so an item that is
    // not a component is reported and left active.
    auto* item = dynamic_cast<Engine::Component*>(&poolable);
    if (item == nullptr) {
        Engine::Log::ErrorF("A poolable item of pool {0} that is not a component cannot be given back",
                            poolable.PoolName());
        return;
    }
    AddGameBehavior(*item, poolable.PoolName());
}

void PoolSystem::AddGameComponent(Engine::Component& item, const std::string& key)
{
    item.Owner().SetActive(false);
    if (_componentGroup != nullptr) {
        _componentGroup->Add(key, item);
    }
}

} // namespace Voskari::PoolDomain::Core
