// InstancePool: ready-made instances of templates for short-lived effects and reward items (arrows,
// fireballs, particle bursts, reward icons), taken with Spawn and given back with Despawn instead of being
// instantiated and destroyed each time.
//
// Rules:
//  - Spawn reuses an idle instance of the template when there is one, else instantiates the template
//    (Resources; an unknown template gives null with an error line). The instance is put under the given
//    parent (without one: under the pool's own root object, which is kept across scene loads), at the
//    given world position and rotation, and activated.
//  - Despawn deactivates a spawned instance and keeps it, idle, under the pool's root object. Despawn with a
//  delay does that once the delay has passed in scaled time, or
//    in unscaled time when asked (checked in each frame's tween phase); spawning or despawning the
//    instance again in between cancels the pending despawn.
//  - An instance destroyed while spawned (with its parent, or by hand) is simply forgotten (at the next
//    Spawn, so the pool keeps nothing of a scene once the next one spawns); a destroyed idle instance is
//    skipped. Despawning an object the pool did not spawn destroys it, with a warning.
//
// One pool per world (World::Subsystem<InstancePool>()); the static functions act on the current world.
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;

class InstancePool
{
public:
    static SceneObject* Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                              Transform* parent = nullptr);
    // The spawned instance's first T (its children too); null when there is none (the instance stays
    // spawned).
    template <class T>
    static T* Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                    Transform* parent = nullptr);
    static void Despawn(SceneObject& instance);
    static void Despawn(SceneObject& instance, float delaySeconds, bool unscaled = false);
    static bool IsSpawned(const SceneObject& instance);
    // Idle instances of a template (live ones only).
    static int IdleCount(std::string_view templateName);
    // Spawned instances of a template that are still alive.
    static int SpawnedCount(std::string_view templateName);
    // Spawned instances the pool keeps track of, of every template, including destroyed ones not yet
    // forgotten (what its memory holds).
    static std::size_t TrackedCount();

    // ---- the per-world pool ----
    SceneObject* SpawnHere(std::string_view templateName, Vector3 position, Quaternion rotation,
                           Transform* parent);
    void DespawnHere(SceneObject& instance);
    void DespawnLater(SceneObject& instance, float delaySeconds, bool unscaled);
    // Runs the delayed despawns that are due (the tween phase calls it).
    void Tick();

private:
    struct Spawned
    {
        std::string templateName;
        std::uint64_t serial = 0;
    };
    struct Pending
    {
        Ref<SceneObject> instance;
        std::uint64_t serial = 0;
        double due = 0.0;
        bool unscaled = false;
    };

    Transform& Root();
    void Forget();

    std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> _idle;
    std::map<ObjectId, Spawned> _spawned;
    std::vector<Pending> _pending;
    Ref<SceneObject> _root;
    std::uint64_t _nextSerial = 1;
};

} // namespace Engine

#include "engine/scene/SceneObject.h"

template <class T>
T* Engine::InstancePool::Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                               Transform* parent)
{
    SceneObject* instance = Spawn(templateName, position, rotation, parent);
    return instance != nullptr ? instance->GetComponentInChildren<T>(true) : nullptr;
}
