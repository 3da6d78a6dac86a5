/*
 * Runs the frame loop and the life cycle of scenes, objects and components. Step drives a frame in
 * a fixed order: input hooks, Start, fixed steps, Update, routines, tween hooks, LateUpdate,
 * main-thread work, cleanup, present hooks. Activation leads through WakeComponent and
 * EnableComponent to the queue for Start, and from there into the pass lists that WalkPass reads.
 * A destroy marks its target at once but releases memory only in cleanup or teardown, which lets
 * walks hold raw pointers while hooks change the tree. A throwing component hook is logged and the
 * rest still run.
 */
#include "engine/scene/World.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/task/Task.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace Engine {
namespace {

// Set by the constructor, MakeCurrent and each Step, so with several worlds the last one made or
// stepped is current. Not owning.
World* gCurrent = nullptr;

// A snapshot of an object's children: a hook may move a child away (or add one) while they are walked,
// and a child that has moved away is then no longer this walk's to visit. Memory is only released in
// the cleanup phase, never during a walk, so the pointers stay valid.
std::vector<SceneObject*> ChildrenOf(SceneObject& object)
{
    std::vector<SceneObject*> children;
    const Transform& transform = object.GetTransform();
    children.reserve(transform.ChildCount());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        children.push_back(&transform.Child(i).Owner());
    }
    return children;
}

// Catches whatever the hook throws, so a failing component cannot cut short the walk that called
// it. Callers set their state flags before the call, and a failed hook therefore counts as done
// and is not retried.
template <class Hook>
void CallHook(Component& component, const char* what, Hook&& hook)
{
    try {
        hook();
    } catch (...) {
        Log::ErrorF("{0} on \"{1}\" failed: {2}", what, component.Name(),
                    DescribeError(std::current_exception()));
    }
}

} // namespace

// ---- construction ----

World::World()
    : _mainThread(std::make_shared<MainThreadQueue>()), _templates(std::make_unique<TemplateRegistry>(*this))
{
    // Never put in _scenes, so unloading and FindScene pass it by, and VisitObjects walks it on
    // its own. Index -1 marks a scene that comes from no registry entry.
    _keptScene.reset(new Scene(*this, "KeptAcrossLoads", _nextSceneHandle++, -1));
    _keptScene->_loaded = true;
    gCurrent = this;
}

World::~World()
{
    _tearingDown = true;
    _sceneRequests.clear();
    _routines.Clear();
    _mainThread->Clear();
    // Objects may make or destroy others from their hooks: repeat until nothing is left.
    for (int round = 0; round < 8; ++round) {
        UnloadEverySceneButKept();
        DestroyRoots(*_keptScene);
        RunDueDestroys(true);
        _routines.Clear();
        _mainThread->Clear();
        if (_scenes.empty() && _keptScene->_roots.empty()) {
            break;
        }
    }
    _scenes.clear();
    _keptScene.reset();
    // Reverse order, so a subsystem goes before those listed ahead of it.
    for (auto it = _subsystemOrder.rbegin(); it != _subsystemOrder.rend(); ++it) {
        _subsystems.erase(*it);
    }
    _templates.reset();
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

World& World::Current()
{
    assert(gCurrent != nullptr && "no current world");
    return *gCurrent;
}

World* World::CurrentOrNull()
{
    return gCurrent;
}

void World::MakeCurrent()
{
    gCurrent = this;
}

// ---- frame ----

void World::Step(double unscaledDeltaSeconds)
{
    // A negative delta leaves real time where it is: at 10.0 s a step of 0.016 gives 10.016, a
    // step of -1 gives 10.0.
    Step(unscaledDeltaSeconds, _clock.RealTimeSinceStart() + std::max(0.0, unscaledDeltaSeconds));
}

void World::Step(double unscaledDeltaSeconds, double realTimeSinceStart)
{
    assert(!_inFrame && "World::Step called from inside a frame");
    MakeCurrent();
    _inFrame = true;
    _clock.BeginFrame(unscaledDeltaSeconds, realTimeSinceStart);
    const std::int64_t frame = _clock.FrameCount();
    _mainThread->SetCurrentFrame(frame);

    RunHooks(FramePhase::Input);
    // Start runs before the passes, so a component started here gets its first Update in this same
    // frame; one enabled later in the frame waits for the next.
    RunStartPhase();
    while (_clock.BeginFixedStep()) {
        RunUpdatePass(kFixedPass);
        _clock.EndFixedStep();
    }
    RunUpdatePass(kUpdatePass);
    _routines.ResumeFrame(_clock);
    RunHooks(FramePhase::Tweens);
    RunUpdatePass(kLatePass);
    _routines.ResumeEndOfFrame(_clock);
    _mainThread->Run(frame);
    // Cleanup comes after the last walk, since it frees objects that the passes may still point
    // to. Present hooks then see a tree without them.
    RunCleanup();
    RunHooks(FramePhase::Present);
    _inFrame = false;
}

World::HookId World::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    const HookId id = _nextHookId++;
    _hooks.push_back(FrameHook{id, phase, std::move(hook)});
    return id;
}

void World::RemoveFrameHook(HookId id)
{
    std::erase_if(_hooks, [id](const FrameHook& hook) { return hook.id == id; });
}

// Works from a list of ids rather than iterators, because a hook may add or remove hooks and so
// move the storage. A hook added meanwhile first runs the next time its phase comes.
void World::RunHooks(FramePhase phase)
{
    std::vector<HookId> ids;
    for (const auto& hook : _hooks) {
        if (hook.phase == phase) {
            ids.push_back(hook.id);
        }
    }
    for (HookId id : ids) {
        auto found =
            std::find_if(_hooks.begin(), _hooks.end(), [id](const FrameHook& hook) { return hook.id == id; });
        if (found == _hooks.end()) {
            continue; // removed by an earlier hook
        }
        std::function<void()> hook = found->hook; // a copy: the hook may remove itself
        try {
            hook();
        } catch (...) {
            Log::ErrorF("A frame hook failed: {0}", DescribeError(std::current_exception()));
        }
    }
}

void World::RunStartPhase()
{
    std::vector<Ref<Component>> pending;
    pending.swap(_pendingStart);
    for (const auto& ref : pending) {
        Component* component = ref.Get();
        // One that was disabled and enabled again before starting is queued twice; _started drops
        // the second entry.
        if (component == nullptr || !component->_live || component->_started || component->IsDestroyed()) {
            continue; // a component disabled before its start is queued again when enabled
        }
        component->_started = true;
        CallHook(*component, "Start", [component]() { component->Start(); });
        if (component->_live && !component->IsDestroyed()) {
            JoinPasses(*component);
        }
    }
}

void World::RunUpdatePass(int pass)
{
    // While set, JoinPasses puts new entries off, because growing the list would move storage that
    // WalkPass reads. It must be cleared before FlushJoins, or the joins would be put off again.
    _walkingPass = true;
    switch (pass) {
    case kFixedPass:
        WalkPass<kFixedPass>();
        break;
    case kUpdatePass:
        WalkPass<kUpdatePass>();
        break;
    default:
        WalkPass<kLatePass>();
        break;
    }
    _walkingPass = false;
    FlushJoins();
}

// The list's storage cannot move during the walk (joins wait for its end), so the loop keeps its own
// pointer and count; an entry emptied by a hook is skipped.
template <World::Pass P>
void World::WalkPass()
{
    static constexpr const char* kHookNames[] = {"FixedUpdate", "Update", "LateUpdate"};
    Component* const* const entries = _passLists[P].data();
    const std::size_t count = _passLists[P].size();
    std::size_t i = 0;
    while (i < count) {
        // The try block encloses the inner loop, so it is entered anew only after a failure, not
        // once per component. If entry 3 of 10 throws, the handler logs it, moves i to 4 and the
        // outer loop goes on from there.
        try {
            for (; i < count; ++i) {
                Component* const current = entries[i];
                if (current == nullptr) {
                    continue;
                }
                // For the handler below, which cannot read the entry again (a hook may empty it). A
                // member, not a local: a local that the handler reads is kept in memory, and the call
                // then waited on reading it back.
                _passCurrent = current;
                if constexpr (P == kFixedPass) {
                    current->FixedUpdate();
                } else if constexpr (P == kUpdatePass) {
                    current->Update();
                } else {
                    current->LateUpdate();
                }
            }
        } catch (...) {
            Log::ErrorF("{0} on \"{1}\" failed: {2}", kHookNames[P], _passCurrent->Name(),
                        DescribeError(std::current_exception()));
            ++i;
        }
    }
}

// Takes the component out of the updates at once, even from the pass now running; no hook is
// called here. _live stays set, so the later DisableComponent still calls OnDisable.
void World::MarkComponentDestroyed(Component& component)
{
    component._destroyRequested = true;
    component.MarkDestroyed();
    NoteLayoutChange();
    LeavePasses(component);
}

// A slot number counts only under the epoch it was given in. A component that left slot 4 in epoch
// 7 finds the list at epoch 8 after a rebuild; slot 4 may then belong to another, so it has to be
// inserted anew.
bool World::HasPassSlot(const Component& component, int pass) const
{
    return component._passEpoch[pass] == _passEpochs[pass] &&
           component._passSlot[pass] < _passLists[pass].size();
}

// Puts the component into each pass it wants. Refilling a kept slot is fine during a walk, as no
// storage moves: a slot still ahead of the walk is reached in this pass, one behind it in the
// next. An insert waits for FlushJoins, which calls this again; passes already joined are then
// left untouched.
void World::JoinPasses(Component& component)
{
    bool deferred = false;
    for (int pass = 0; pass < 3; ++pass) {
        if (!component._wants[pass]) {
            continue;
        }
        if (HasPassSlot(component, pass)) {
            Component*& entry = _passLists[pass][component._passSlot[pass]];
            if (entry == nullptr) {
                entry = &component; // back into its kept place
                --_deadInPass[pass];
            }
        } else if (_walkingPass) {
            deferred = true;
        } else {
            InsertIntoPass(component, pass);
        }
    }
    if (deferred) {
        _pendingJoins.push_back(&component);
    }
}

// Empties the slots instead of erasing them, which leaves indices and a running walk valid and
// keeps the component's place for its return. The check against the entry means a second call
// changes nothing, so the dead count stays exact.
void World::LeavePasses(Component& component)
{
    for (int pass = 0; pass < 3; ++pass) {
        if (HasPassSlot(component, pass)) {
            Component*& entry = _passLists[pass][component._passSlot[pass]];
            if (entry == &component) {
                entry = nullptr;
                ++_deadInPass[pass];
            }
        }
    }
}

// Unlike LeavePasses this also clears the wish, so later enables do not bring the component back
// into this pass.
void World::LeavePass(Component& component, int pass)
{
    component._wants[pass] = false;
    if (HasPassSlot(component, pass)) {
        Component*& entry = _passLists[pass][component._passSlot[pass]];
        if (entry == &component) {
            entry = nullptr;
            ++_deadInPass[pass];
        }
    }
}

// Newly started components come last in attach order and are appended; any other joins by a rebuild of
// the list (nulls dropped, the component put in its place, a new epoch).
void World::InsertIntoPass(Component& component, int pass)
{
    std::vector<Component*>& list = _passLists[pass];
    // Orders only grow, so a component above the highest appended order belongs at the end. That
    // mark may exceed the orders still in the list; the component then just takes the longer way
    // below.
    if (component._order > _passLastOrder[pass]) {
        component._passSlot[pass] = static_cast<std::uint32_t>(list.size());
        component._passEpoch[pass] = _passEpochs[pass];
        list.push_back(&component);
        _passLastOrder[pass] = component._order;
        return;
    }
    // The nulls must go first because the comparison below reads each entry. Orders [1, null, 5]
    // with 3 joining become [1, 5], then [1, 3, 5] with slots 0, 1 and 2.
    std::erase(list, nullptr);
    const auto place =
        std::upper_bound(list.begin(), list.end(), component._order,
                         [](std::uint64_t order, const Component* c) { return order < c->_order; });
    list.insert(place, &component);
    ++_passEpochs[pass];
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->_passSlot[pass] = static_cast<std::uint32_t>(i);
        list[i]->_passEpoch[pass] = _passEpochs[pass];
    }
    _deadInPass[pass] = 0;
}

void World::FlushJoins()
{
    if (_pendingJoins.empty()) {
        return;
    }
    std::vector<Component*> joins;
    joins.swap(_pendingJoins);
    for (Component* component : joins) {
        if (component->_live && component->_started && !component->IsDestroyed()) {
            JoinPasses(*component);
        }
    }
}

// ---- components and activation ----

void World::OnComponentAttached(Component& component)
{
    NoteLayoutChange();
    component._slot = _components.size();
    component._order = _nextOrder++;
    _components.push_back(&component);
    SceneObject& owner = component.Owner();
    if (owner.IsDestroyed()) {
        MarkComponentDestroyed(component);
        return;
    }
    // Inside a batch Awake waits until the batch closes, so the builder can finish the objects
    // first.
    if (!_wakeBatches.empty()) {
        component._waitingForBatch = true;
        _wakeBatches.back()->push_back(&component);
        return;
    }
    if (owner.ActiveInHierarchy()) {
        WakeComponent(component);
        EnableComponent(component);
    }
}

// Clears the raw pointers the world holds to a component. The slot in _components is nulled, not
// erased, because SetApplicationFocus or Shutdown may be walking that list by index. _pendingStart
// needs no clearing, as it holds Refs.
void World::UnregisterComponent(Component& component)
{
    if (component._slot < _components.size() && _components[component._slot] == &component) {
        _components[component._slot] = nullptr;
        ++_deadComponents;
    }
    LeavePasses(component);
    if (!_pendingJoins.empty()) {
        std::erase(_pendingJoins, &component);
    }
    _queuedForDestroy.erase(&component);
}

void World::WakeComponent(Component& component)
{
    if (component._awoken || component.IsDestroyed()) {
        return;
    }
    // Set before the hook, so an Awake that switches its own object off and on is not entered
    // twice.
    component._awoken = true;
    CallHook(component, "Awake", [&component]() { component.Awake(); });
}

// Goes live only when awake, enabled and active in the hierarchy, so callers can leave the
// decision to these checks. A component that has not started waits for RunStartPhase before it
// joins any pass; a started one joins at once.
void World::EnableComponent(Component& component)
{
    if (component._live || !component._enabled || !component._awoken || component.IsDestroyed() ||
        !component.Owner().ActiveInHierarchy()) {
        return;
    }
    component._live = true;
    NoteLayoutChange();
    if (!component._started) {
        _pendingStart.emplace_back(&component);
    } else {
        JoinPasses(component);
    }
    CallHook(component, "OnEnable", [&component]() { component.OnEnable(); });
}

// Also works on a component already marked destroyed, which is how OnDisable comes before
// OnDestroy in DestroyNow. _started is kept, so enabling again does not repeat Start.
void World::DisableComponent(Component& component)
{
    if (!component._live) {
        return;
    }
    component._live = false;
    NoteLayoutChange();
    LeavePasses(component);
    CallHook(component, "OnDisable", [&component]() { component.OnDisable(); });
}

void World::OnActiveChanged(SceneObject& object, bool nowActive)
{
    if (nowActive) {
        Activate(object);
    } else {
        Deactivate(object);
        _routines.StopInactive();
    }
}

void World::Activate(SceneObject& object)
{
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._waitingForBatch) {
            continue;
        }
        WakeComponent(component);
        EnableComponent(component);
    }
    // Children switched off themselves keep their whole subtree asleep. Activate tests
    // ActiveInHierarchy again for each child, so a hook that switches the object back off also
    // ends the descent.
    for (SceneObject* child : ChildrenOf(object)) {
        if (child->_transform._parent == &object._transform && child->_activeSelf) {
            Activate(*child);
        }
    }
}

void World::Deactivate(SceneObject& object)
{
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        DisableComponent(*object._components[i]);
    }
    for (SceneObject* child : ChildrenOf(object)) {
        if (child->_transform._parent == &object._transform && child->_activeSelf) {
            Deactivate(*child);
        }
    }
}

// The batch vector belongs to the caller and must outlive the matching CloseWakeBatch; batches
// nest and close in reverse order.
void World::OpenWakeBatch(std::vector<Component*>& batch)
{
    _wakeBatches.push_back(&batch);
}

void World::CloseWakeBatch(std::vector<Component*>& batch)
{
    assert(!_wakeBatches.empty() && _wakeBatches.back() == &batch && "wake batches closed out of order");
    // Popped before any hook runs: components attached by those hooks wake at once instead of
    // being added to the batch being finished.
    _wakeBatches.pop_back();
    // Refs, because a hook may destroy components of the batch that have not woken yet.
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (Component* component : batch) {
        component->_waitingForBatch = false;
    }
    if (!_wakeBatches.empty()) {
        // Nested in another batch: the outer batch wakes them.
        for (auto& ref : refs) {
            if (Component* component = ref.Get()) {
                component->_waitingForBatch = true;
                _wakeBatches.back()->push_back(component);
            }
        }
        return;
    }
    // Each component gets Awake and OnEnable before the next one's turn, in batch order. One on an
    // inactive owner stays asleep until Activate.
    for (auto& ref : refs) {
        Component* component = ref.Get();
        if (component != nullptr && component->Owner().ActiveInHierarchy()) {
            WakeComponent(*component);
            EnableComponent(*component);
        }
    }
}

// ---- objects ----

Scene& World::SceneForNewRoot()
{
    // While a scene is being built, its new roots belong to it even though another scene is still
    // active.
    if (_buildingScene != nullptr) {
        return *_buildingScene;
    }
    if (_activeScene == nullptr) {
        Scene& scene = MakeScene("Untitled", -1);
        scene._loaded = true;
        _activeScene = &scene;
    }
    return *_activeScene;
}

SceneObject& World::CreateObject(std::string name, Transform* parent)
{
    Scene& scene = parent != nullptr ? *parent->Owner()._scene : SceneForNewRoot();
    std::unique_ptr<SceneObject> object(new SceneObject(*this, scene, std::move(name)));
    SceneObject& created = *object;
    NoteLayoutChange();
    if (parent != nullptr) {
        created._transform._parent = parent;
        parent->_children.push_back(std::move(object));
        // A child of a destroyed parent is born destroyed and is released together with it.
        if (parent->Owner().IsDestroyed()) {
            created.MarkDestroyed();
        }
    } else {
        scene._roots.push_back(std::move(object));
    }
    return created;
}

// Marks the whole subtree now, so VisitObjects skips it for the rest of the frame; the hooks come
// later from DestroyNow.
void World::MarkTreeDestroyed(SceneObject& object)
{
    object.MarkDestroyed();
    NoteLayoutChange();
    for (auto& component : object._components) {
        MarkComponentDestroyed(*component);
    }
    for (auto& child : object._transform._children) {
        MarkTreeDestroyed(*child);
    }
}

void World::Destroy(Object& object, float delaySeconds)
{
    if (object.IsDestroyed()) {
        return;
    }
    if (delaySeconds > 0.0f) {
        // Stays alive until due; a destroy asked for meanwhile, or one due earlier, wins.
        _pendingDestroys.push_back(PendingDestroy{&object, object.Id(), _clock.ScaledTime() + delaySeconds});
        _queuedForDestroy.insert(&object);
        return;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        MarkTreeDestroyed(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        MarkComponentDestroyed(*component);
    } else {
        object.MarkDestroyed();
    }
    _pendingDestroys.push_back(
        PendingDestroy{&object, object.Id(), -std::numeric_limits<double>::infinity()});
    _queuedForDestroy.insert(&object);
    _routines.StopInactive();
}

void World::KeepAcrossLoads(SceneObject& object)
{
    SceneObject* root = &object;
    if (object._transform._parent != nullptr) {
        root = &object._transform.Root().Owner();
        Log::WarningF("Only root objects are kept across scene loads; keeping \"{0}\", the root of \"{1}\"",
                      root->Name(), object.Name());
    }
    if (root->_scene == _keptScene.get()) {
        return;
    }
    auto& roots = root->_scene->_roots;
    auto found =
        std::find_if(roots.begin(), roots.end(), [root](const auto& item) { return item.get() == root; });
    assert(found != roots.end());
    std::unique_ptr<SceneObject> owned = std::move(*found);
    roots.erase(found);
    root->MoveToScene(*_keptScene);
    _keptScene->_roots.push_back(std::move(owned));
}

// Goes depth first, parents before children, scenes in order and the kept scene last; a visitor
// that returns true ends the whole visit. An object that is destroyed, or switched off when
// inactive ones are excluded, hides its subtree as well. The loops run over the live lists, so the
// visitor must not add, move or release objects.
void World::VisitObjects(const std::function<bool(SceneObject&)>& visitor, bool includeInactive) const
{
    std::function<bool(SceneObject&)> walk = [&](SceneObject& object) {
        if (object.IsDestroyed() || (!includeInactive && !object._activeSelf)) {
            return false;
        }
        if (visitor(object)) {
            return true;
        }
        for (auto& child : object._transform._children) {
            if (walk(*child)) {
                return true;
            }
        }
        return false;
    };
    auto walkScene = [&](const Scene& scene) {
        for (auto& root : scene._roots) {
            if (walk(*root)) {
                return true;
            }
        }
        return false;
    };
    for (const auto& scene : _scenes) {
        if (scene->_loaded && walkScene(*scene)) {
            return;
        }
    }
    walkScene(*_keptScene);
}

SceneObject* World::FindWithTag(std::string_view tag) const
{
    SceneObject* found = nullptr;
    VisitObjects(
        [&](SceneObject& object) {
            if (object.CompareTag(tag)) {
                found = &object;
            }
            return found != nullptr;
        },
        false);
    return found;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const
{
    std::vector<SceneObject*> found;
    VisitObjects(
        [&](SceneObject& object) {
            if (object.CompareTag(tag)) {
                found.push_back(&object);
            }
            return false;
        },
        false);
    return found;
}

SceneObject* World::FindByName(std::string_view name) const
{
    SceneObject* found = nullptr;
    VisitObjects(
        [&](SceneObject& object) {
            if (object.Name() == name) {
                found = &object;
            }
            return found != nullptr;
        },
        false);
    return found;
}

// ---- cleanup: destroys ----

void World::RunCleanup()
{
    // Destroys run before the loads so that old objects are gone when a new scene builds, and
    // again after them for those asked for by the load's hooks. Compaction comes last, when no
    // list is being walked.
    RunDueDestroys(false);
    RunSceneLoads();
    RunDueDestroys(false);
    CompactComponents();
}

void World::RunDueDestroys(bool everything)
{
    const double now = _clock.ScaledTime();
    // An entry is stale once its object was released (with a destroyed parent, or as a duplicate); the
    // memory may since hold another object, which the id tells apart. A queued address is always live.
    auto current = [this](const PendingDestroy& entry) {
        // The set is asked first: only a queued address may be read for its id.
        return _queuedForDestroy.contains(entry.object) && entry.object->Id() == entry.id;
    };
    // Hooks may ask for more destroys; those made now are handled in this same pass.
    for (std::size_t i = 0; i < _pendingDestroys.size(); ++i) {
        const PendingDestroy entry = _pendingDestroys[i];
        if (!current(entry)) {
            continue;
        }
        // The 1e-6 slack keeps rounding from costing a frame: due 2.0 at time 1.9999995 counts as
        // due. An object already marked goes whatever its due time.
        if (!everything && !entry.object->IsDestroyed() && entry.due > now + 1e-6) {
            continue; // a delayed destroy that is not due yet
        }
        DestroyNow(*entry.object);
    }
    // Keep what is still waiting (delayed destroys not due yet), one entry per object, the earliest due.
    std::vector<PendingDestroy> waiting;
    for (const auto& entry : _pendingDestroys) {
        if (!current(entry)) {
            continue;
        }
        auto same = std::find_if(waiting.begin(), waiting.end(),
                                 [&](const auto& w) { return w.object == entry.object; });
        if (same == waiting.end()) {
            waiting.push_back(entry);
        } else {
            same->due = std::min(same->due, entry.due);
        }
    }
    _pendingDestroys.swap(waiting);
}

void World::DisableTree(SceneObject& object)
{
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        DisableComponent(*object._components[i]);
    }
    for (std::size_t i = 0; i < object._transform._children.size(); ++i) {
        DisableTree(*object._transform._children[i]);
    }
}

// Called after DisableTree, so the OnDisable hooks of the subtree come before its OnDestroy hooks.
// Components that never woke are skipped, and the flag set before the call keeps a hook from
// running twice.
void World::DestroyHooksTree(SceneObject& object)
{
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._awoken && !component._destroyHooksDone) {
            component._destroyHooksDone = true;
            CallHook(component, "OnDestroy", [&component]() { component.OnDestroy(); });
        }
    }
    for (std::size_t i = 0; i < object._transform._children.size(); ++i) {
        DestroyHooksTree(*object._transform._children[i]);
    }
}

// Must run before the memory goes: RunDueDestroys reads the id of a queued address, so one left
// behind here would point at freed memory.
void World::ForgetQueued(SceneObject& object)
{
    _queuedForDestroy.erase(&object);
    for (auto& component : object._components) {
        _queuedForDestroy.erase(component.get());
    }
    for (auto& child : object._transform._children) {
        ForgetQueued(*child);
    }
}

void World::DestroyNow(Object& object)
{
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        // Marking again catches objects a delayed destroy never marked and children added since.
        // The order then matters: routines stop, everything is disabled, OnDestroy runs, queue
        // entries go, and only then is memory released.
        MarkTreeDestroyed(*sceneObject);
        _routines.StopInactive();
        DisableTree(*sceneObject);
        DestroyHooksTree(*sceneObject);
        ForgetQueued(*sceneObject);
        // Looked up after the hooks, since they may have moved the object to another list.
        auto& list = sceneObject->_transform.OwningList();
        auto found = std::find_if(list.begin(), list.end(),
                                  [sceneObject](const auto& item) { return item.get() == sceneObject; });
        if (found != list.end()) {
            std::unique_ptr<SceneObject> owned = std::move(*found);
            list.erase(found);
            owned.reset();
        }
        return;
    }
    auto* component = dynamic_cast<Component*>(&object);
    if (component == nullptr) {
        _queuedForDestroy.erase(&object);
        return;
    }
    MarkComponentDestroyed(*component);
    _routines.StopAll(*component);
    DisableComponent(*component);
    if (component->_awoken && !component->_destroyHooksDone) {
        component->_destroyHooksDone = true;
        CallHook(*component, "OnDestroy", [component]() { component->OnDestroy(); });
    }
    _queuedForDestroy.erase(component);
    auto& components = component->Owner()._components;
    auto found = std::find_if(components.begin(), components.end(),
                              [component](const auto& item) { return item.get() == component; });
    if (found != components.end()) {
        std::unique_ptr<Component> owned = std::move(*found);
        components.erase(found);
        owned.reset();
    }
}

void World::CompactComponents()
{
    // Rebuilding waits until a quarter of the list is dead: of 100 entries, 24 nulls stay and 25
    // are swept. Below four entries the quarter is 0, so a single null is enough.
    if (_deadComponents > 0 && _deadComponents >= _components.size() / 4) {
        std::erase(_components, nullptr);
        for (std::size_t i = 0; i < _components.size(); ++i) {
            _components[i]->_slot = i;
        }
        _deadComponents = 0;
    }
    for (int pass = 0; pass < 3; ++pass) {
        auto& list = _passLists[pass];
        // Dead entries here include the kept places of disabled components, which then rejoin
        // through InsertIntoPass.
        if (_deadInPass[pass] == 0 || _deadInPass[pass] < list.size() / 4) {
            continue;
        }
        std::erase(list, nullptr);
        ++_passEpochs[pass]; // the places kept for components that are out go
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->_passSlot[pass] = static_cast<std::uint32_t>(i);
            list[i]->_passEpoch[pass] = _passEpochs[pass];
        }
        _deadInPass[pass] = 0;
    }
}

// ---- scenes ----

void World::RegisterScene(std::string name, SceneBuilder builder)
{
    // Registering a known name swaps the builder but keeps its place, so build indices stay valid.
    for (auto& entry : _sceneRegistry) {
        if (entry.name == name) {
            entry.builder = std::move(builder);
            return;
        }
    }
    _sceneRegistry.push_back(SceneEntry{std::move(name), std::move(builder)});
}

bool World::HasScene(std::string_view name) const
{
    return std::any_of(_sceneRegistry.begin(), _sceneRegistry.end(),
                       [name](const SceneEntry& entry) { return entry.name == name; });
}

std::string World::SceneNameAt(int buildIndex) const
{
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= _sceneRegistry.size()) {
        return {};
    }
    return _sceneRegistry[static_cast<std::size_t>(buildIndex)].name;
}

void World::LoadScene(std::string name, LoadSceneMode mode, std::function<void(Scene&)> onLoaded)
{
    if (!HasScene(name)) {
        Log::ErrorF("Scene \"{0}\" cannot be loaded: no scene of that name is registered", name);
        return;
    }
    // Only queued, with the frame number. RunSceneLoads takes requests from earlier frames: one
    // made in frame 10 is passed over by that frame's cleanup and built in frame 11's.
    _sceneRequests.push_back(SceneRequest{std::move(name), mode, std::move(onLoaded), _clock.FrameCount()});
}

void World::SetActiveScene(Scene& scene)
{
    if (&scene == _keptScene.get() || !scene._loaded) {
        Log::WarningF("Scene \"{0}\" cannot be made active: it is not a loaded scene", scene.Name());
        return;
    }
    _activeScene = &scene;
}

Scene* World::FindScene(std::string_view name) const
{
    // Names need not be unique, since a scene can be loaded twice; the oldest loaded one is
    // returned. The kept scene is not searched.
    for (const auto& scene : _scenes) {
        if (scene->_loaded && scene->_name == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const
{
    std::vector<Scene*> loaded;
    for (const auto& scene : _scenes) {
        if (scene->_loaded) {
            loaded.push_back(scene.get());
        }
    }
    return loaded;
}

void World::AddSceneLoadedListener(Delegate<void(Scene&)> listener)
{
    std::erase_if(_sceneLoadedListeners, [](const auto& known) { return !known.IsAlive(); });
    _sceneLoadedListeners.push_back(std::move(listener));
}

void World::RemoveSceneLoadedListener(const Delegate<void(Scene&)>& listener)
{
    auto found = std::find(_sceneLoadedListeners.begin(), _sceneLoadedListeners.end(), listener);
    if (found != _sceneLoadedListeners.end()) {
        _sceneLoadedListeners.erase(found);
    }
}

Connection World::ConnectSceneLoaded(Delegate<void(Scene&)> listener)
{
    AddSceneLoadedListener(listener);
    return Connection(_life.Watch(),
                      [this, listener = std::move(listener)] { RemoveSceneLoadedListener(listener); });
}

Scene& World::MakeScene(std::string name, int buildIndex)
{
    _scenes.push_back(
        std::unique_ptr<Scene>(new Scene(*this, std::move(name), _nextSceneHandle++, buildIndex)));
    return *_scenes.back();
}

void World::DestroyRoots(Scene& scene)
{
    // Reads the last root anew each time, since hooks may add or remove roots; ones they add are
    // destroyed as well.
    while (!scene._roots.empty()) {
        SceneObject& root = *scene._roots.back();
        _queuedForDestroy.insert(&root);
        DestroyNow(root);
    }
}

void World::UnloadEverySceneButKept()
{
    // Scenes are unloaded last to first; each scene's roots last to first.
    while (!_scenes.empty()) {
        Scene& scene = *_scenes.back();
        // Cleared first, so hooks run by the unload no longer find this scene through FindScene or
        // VisitObjects.
        scene._loaded = false;
        if (_activeScene == &scene) {
            _activeScene = nullptr;
        }
        DestroyRoots(scene);
        // A hook may have made another scene meanwhile, which then sits at the back; the loop
        // unloads that one first and comes back to this one.
        if (!_scenes.empty() && _scenes.back().get() == &scene && scene._roots.empty()) {
            _scenes.pop_back();
        }
    }
    _activeScene = nullptr;
}

void World::RunSceneLoads()
{
    const std::int64_t frame = _clock.FrameCount();
    std::vector<SceneRequest> due;
    std::vector<SceneRequest> later;
    for (auto& request : _sceneRequests) {
        (request.requestedInFrame < frame ? due : later).push_back(std::move(request));
    }
    // Swapped in before building, so requests made by builders and hooks join the waiting list
    // instead of being lost.
    _sceneRequests.swap(later);
    for (auto& request : due) {
        if (request.mode == LoadSceneMode::Single) {
            RunDueDestroys(false);
            UnloadEverySceneButKept();
        }
        BuildScene(request);
    }
}

void World::BuildScene(SceneRequest& request)
{
    const auto entry = std::find_if(_sceneRegistry.begin(), _sceneRegistry.end(),
                                    [&](const SceneEntry& e) { return e.name == request.name; });
    if (entry == _sceneRegistry.end()) {
        Log::ErrorF("Scene \"{0}\" cannot be loaded: no scene of that name is registered", request.name);
        return;
    }
    // A copy, because the builder may register scenes and so move or replace the entry it runs
    // from.
    SceneBuilder builder = entry->builder;
    Scene& scene = MakeScene(request.name, static_cast<int>(entry - _sceneRegistry.begin()));
    Scene* previousBuilding = _buildingScene;
    _buildingScene = &scene;
    std::vector<Component*> batch;
    OpenWakeBatch(batch);
    try {
        if (builder) {
            builder(scene);
        }
    } catch (...) {
        // What was built before the failure stays; the scene still counts as loaded and its
        // listeners are told.
        Log::ErrorF("Building scene \"{0}\" failed: {1}", request.name,
                    DescribeError(std::current_exception()));
    }
    _buildingScene = previousBuilding;
    // Loaded and active are set before the batch wakes, so Awake hooks can find the new scene, and
    // roots they create land in it if it is the active one.
    scene._loaded = true;
    if (request.mode == LoadSceneMode::Single || _activeScene == nullptr) {
        _activeScene = &scene;
    }
    CloseWakeBatch(batch);

    // A copy, because a listener may add or remove listeners; such a change takes effect at the
    // next load.
    auto listeners = _sceneLoadedListeners;
    bool metDead = false;
    for (auto& listener : listeners) {
        if (!listener.IsAlive()) {
            metDead = true;
            continue;
        }
        try {
            listener(scene);
        } catch (...) {
            Log::ErrorF("A scene-loaded listener failed: {0}", DescribeError(std::current_exception()));
        }
    }
    if (metDead) {
        std::erase_if(_sceneLoadedListeners, [](const auto& known) { return !known.IsAlive(); });
    }
    if (request.onLoaded) {
        try {
            request.onLoaded(scene);
        } catch (...) {
            Log::ErrorF("The loaded callback of scene \"{0}\" failed: {1}", request.name,
                        DescribeError(std::current_exception()));
        }
    }
}

// ---- application ----

void World::SetApplicationFocus(bool focused)
{
    if (_hasFocus == focused) {
        return;
    }
    _hasFocus = focused;
    // The count is fixed up front, so components attached by a hook are not told; the entry is
    // read by index each time, as the list may grow and move.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component != nullptr && component->_live && !component->IsDestroyed()) {
            CallHook(*component, "OnApplicationFocus",
                     [component, focused]() { component->OnApplicationFocus(focused); });
        }
    }
}

void World::Shutdown()
{
    // The quit hooks run once however often this is called. Nothing is destroyed here; that is
    // left to the destructor.
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component != nullptr && component->_live && !component->IsDestroyed()) {
            CallHook(*component, "OnApplicationQuit", [component]() { component->OnApplicationQuit(); });
        }
    }
}

// ---- static faces ----

void Destroy(Object* object, float delaySeconds)
{
    // Null is ignored; otherwise the current world takes the request, so one must exist.
    if (object != nullptr) {
        World::Current().Destroy(*object, delaySeconds);
    }
}

void KeepAcrossLoads(SceneObject& object)
{
    object.GetWorld().KeepAcrossLoads(object);
}

} // namespace Engine
