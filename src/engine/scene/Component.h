// Component: behaviour attached to a scene object. Game code derives from Component (one level deep, by
// house rule) and overrides the lifecycle hooks it needs. Components are made only by
// SceneObject::AddComponent<T>(args...); the owner is known from the constructor on.
//
// Lifecycle, per component:
//   Awake        once, when its object is first active in the hierarchy (at once when added to an active
//                object; at the end of a scene build or template instantiation for what they create)
//   OnEnable     right after Awake, and each time the component becomes enabled and active again
//   Start        once, before its first FixedUpdate/Update, in the start phase of the next frame after
//                it was first enabled (never in the frame pass that added it)
//   FixedUpdate  once per fixed step          } only while enabled and its object active, and only after
//   Update       once per frame               } Start has run
//   LateUpdate   once per frame, after tweens }
//   OnDisable    when disabled or its object deactivated (after OnEnable only), and before OnDestroy
//   OnDestroy    once, when the destroy takes effect at the end of the frame (only if it had woken)
//   OnApplicationFocus(bool) and OnApplicationQuit go to every enabled component of an active object.
//
// Destroying (Engine::Destroy) is deferred to the end of the frame, but IsDestroyed() and every Ref to the
// component report it at once, and it no longer receives any hook but OnDisable/OnDestroy.
//
// The default FixedUpdate, Update and LateUpdate do nothing and drop the component from that pass after
// their first call, so components pay only for the hooks they override. An override must therefore not
// call the base class's version of those three hooks.
//
// A component is in the world's pass lists only while it is started, enabled, active and not destroyed:
// the passes make no checks of their own before each call.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
class World;

class Component : public Object
{
public:
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, woken, and not destroyed.
    bool IsActiveAndEnabled() const { return _live && !IsDestroyed(); }

    // Lookups on the owner (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine on this component (see Routine.h); an empty handle when it cannot start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component();

    // Counts a change to state an interface layout reads (see World::LayoutVersion).
    void NoteLayoutChange() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class SceneObject;

    // The flags first: they fill the tail of Object, which keeps a component small.
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // OnEnable has run and OnDisable has not since
    bool _destroyRequested = false;
    bool _destroyHooksDone = false;
    bool _waitingForBatch = false; // made inside a scene build or instantiation that has not ended
    // Cleared by the default hooks: the world stops calling them.
    bool _wants[3] = {true, true, true};
    SceneObject* _owner = nullptr;
    std::size_t _slot = 0;    // index in the world's component list
    std::uint64_t _order = 0; // when it was attached: the pass lists keep this order
    // Place in the world's fixed, update and late pass lists: valid while the list's layout is the one of
    // _passEpoch (the slot stays reserved while the component is out of the pass).
    std::uint32_t _passSlot[3] = {};
    std::uint32_t _passEpoch[3] = {};
};

} // namespace Engine

#include "engine/scene/SceneObject.h"
