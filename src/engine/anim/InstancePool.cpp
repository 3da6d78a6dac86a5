/*
 * Moves instances between two records: spawned ones by object id, and idle ones in a list per
 * template name. Each spawn and each delayed despawn stamps the spawned record with a new serial,
 * and a pending despawn counts only while its serial still matches. That way cancelling needs no
 * search of the pending list: Tick drops the outdated entries. References are checked before use,
 * since objects can be destroyed without the pool being told.
 */
#include "engine/anim/InstancePool.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Presentation.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Used by the calls that change the pool, and needs a current world. The queries below do without
// one and answer false or 0.
InstancePool& Current()
{
    World& world = World::Current();
    Presentation::Install(world);
    return world.Subsystem<InstancePool>();
}

} // namespace

SceneObject* InstancePool::Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                                 Transform* parent)
{
    return Current().SpawnHere(templateName, position, rotation, parent);
}

void InstancePool::Despawn(SceneObject& instance)
{
    Current().DespawnHere(instance);
}

void InstancePool::Despawn(SceneObject& instance, float delaySeconds, bool unscaled)
{
    Current().DespawnLater(instance, delaySeconds, unscaled);
}

bool InstancePool::IsSpawned(const SceneObject& instance)
{
    World* world = World::CurrentOrNull();
    return world != nullptr && !instance.IsDestroyed() &&
           world->Subsystem<InstancePool>()._spawned.contains(instance.Id());
}

int InstancePool::IdleCount(std::string_view templateName)
{
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return 0;
    }
    InstancePool& pool = world->Subsystem<InstancePool>();
    const auto found = pool._idle.find(templateName);
    if (found == pool._idle.end()) {
        return 0;
    }
    // Destroyed instances stay in the list until a spawn pops them, so only live references are
    // counted.
    return static_cast<int>(
        std::count_if(found->second.begin(), found->second.end(),
                      [](const Ref<SceneObject>& ref) { return static_cast<bool>(ref); }));
}

int InstancePool::SpawnedCount(std::string_view templateName)
{
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return 0;
    }
    InstancePool& pool = world->Subsystem<InstancePool>();
    pool.Forget();
    return static_cast<int>(
        std::count_if(pool._spawned.begin(), pool._spawned.end(), [templateName](const auto& entry) {
            return entry.second.templateName == templateName;
        }));
}

std::size_t InstancePool::TrackedCount()
{
    World* world = World::CurrentOrNull();
    return world != nullptr ? world->Subsystem<InstancePool>()._spawned.size() : 0;
}

// Created on first use, and again if the root was destroyed. Keeping it across loads also keeps
// the idle instances under it.
Transform& InstancePool::Root()
{
    if (SceneObject* root = _root.Get()) {
        return root->GetTransform();
    }
    World& world = World::Current();
    SceneObject& root = world.CreateObject("InstancePool");
    world.KeepAcrossLoads(root);
    _root = &root;
    return root.GetTransform();
}

void InstancePool::Forget()
{
    std::erase_if(_spawned, [](const auto& entry) { return !Object::IsAlive(entry.first); });
}

SceneObject* InstancePool::SpawnHere(std::string_view templateName, Vector3 position, Quaternion rotation,
                                     Transform* parent)
{
    Forget();
    if (parent == nullptr) {
        parent = &Root();
    }
    SceneObject* instance = nullptr;
    auto idle = _idle.find(templateName);
    if (idle != _idle.end()) {
        auto& list = idle->second;
        // Takes the most recently despawned instance first and discards destroyed ones on the way,
        // until a live one turns up or the list is empty.
        while (!list.empty() && instance == nullptr) {
            instance = list.back().Get();
            list.pop_back();
        }
    }
    if (instance == nullptr) {
        instance = Resources::Instantiate(templateName, parent);
        if (instance == nullptr) {
            return nullptr;
        }
    }
    Transform& transform = instance->GetTransform();
    // The parent is set before the position, so that the placement is made under the final parent.
    if (transform.Parent() != parent) {
        transform.SetParent(parent, false);
    }
    transform.SetPositionAndRotation(position, rotation);
    // Recorded and placed before activation, so code that runs on activation already finds the
    // instance spawned and in position. The new serial also outdates a pending despawn from an
    // earlier use.
    _spawned[instance->Id()] = Spawned{std::string(templateName), _nextSerial++};
    instance->SetActive(true);
    return instance;
}

void InstancePool::DespawnHere(SceneObject& instance)
{
    if (instance.IsDestroyed()) {
        return;
    }
    const auto found = _spawned.find(instance.Id());
    if (found == _spawned.end()) {
        // An instance that is already idle is left alone, so despawning twice does no harm; only
        // an object in neither record is destroyed.
        if (std::none_of(_idle.begin(), _idle.end(), [&instance](const auto& entry) {
                return std::find(entry.second.begin(), entry.second.end(), Ref<SceneObject>(&instance)) !=
                       entry.second.end();
            })) {
            Log::WarningF("{0} was not spawned by the instance pool and is destroyed instead",
                          instance.Name());
            instance.GetWorld().Destroy(instance);
        }
        return;
    }
    // Copied because erasing the entry destroys the name it holds.
    const std::string templateName = found->second.templateName;
    _spawned.erase(found);
    instance.SetActive(false);
    instance.GetTransform().SetParent(&Root(), false);
    _idle[templateName].emplace_back(&instance);
}

void InstancePool::DespawnLater(SceneObject& instance, float delaySeconds, bool unscaled)
{
    const auto found = _spawned.find(instance.Id());
    // Without a spawned record there is no serial to wait on, so the delay is ignored and the
    // immediate path decides.
    if (instance.IsDestroyed() || found == _spawned.end()) {
        DespawnHere(instance);
        return;
    }
    // A new pending despawn replaces an earlier one.
    found->second.serial = _nextSerial++;
    const FrameClock& clock = instance.GetWorld().Clock();
    const double now = unscaled ? clock.UnscaledTime() : clock.ScaledTime();
    // Negative and non-finite delays become 0, which makes the despawn due at the next Tick.
    const double delay = std::isfinite(delaySeconds) ? std::max(static_cast<double>(delaySeconds), 0.0) : 0.0;
    // If the record had serial 7 and now gets 8, the older entry with 7 no longer matches and Tick
    // removes it.
    _pending.push_back(Pending{Ref<SceneObject>(&instance), found->second.serial, now + delay, unscaled});
}

void InstancePool::Tick()
{
    if (_pending.empty()) {
        return;
    }
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return;
    }
    const double scaled = world->Clock().ScaledTime();
    const double unscaled = world->Clock().UnscaledTime();
    // Due instances are gathered first and despawned after the walk, because deactivating them may
    // run code that schedules further despawns and so changes the pending list.
    std::vector<Ref<SceneObject>> due;
    std::erase_if(_pending, [&](const Pending& pending) {
        SceneObject* instance = pending.instance.Get();
        if (instance == nullptr) {
            return true;
        }
        const auto found = _spawned.find(instance->Id());
        if (found == _spawned.end() || found->second.serial != pending.serial) {
            return true; // despawned or spawned again meanwhile
        }
        // Each entry is compared with the clock it was scheduled on; the small margin absorbs
        // rounding in the added delay.
        if ((pending.unscaled ? unscaled : scaled) + 1e-9 >= pending.due) {
            due.push_back(pending.instance);
            return true;
        }
        return false;
    });
    for (const Ref<SceneObject>& instance : due) {
        // Checked again because an earlier despawn in this loop may have led to this object's
        // destruction.
        if (SceneObject* object = instance.Get()) {
            DespawnHere(*object);
        }
    }
}

} // namespace Engine
