// World: owns everything of one running game: the loaded scenes and their objects, the frame clock and
// settings, the routine runner, the main-thread queue, the scene and template registries and the
// per-world subsystems of the presentation layer. Whoever runs a world (a backend, a test) steps it one
// frame at a time; game code that has no world at hand reaches the current one through World::Current()
// or the static faces (Time, Engine::Destroy, Engine::FindObjectOfType, Resources).
//
// A new world becomes the current world; destroying the current world leaves none current.
//
// One frame (World::Step), in this order:
//   1. input      the Input frame hooks (the backend's input state, pointer events)
//   2. start      Start on every component enabled since the last start phase
//   3. fixed      per whole fixed step due (0.02 s of scaled time by default): FixedUpdate
//   4. update     Update
//   5. routines   routines waiting for the next frame, elapsed scaled or real seconds, or a condition
//   6. tweens     the Tweens frame hooks
//   7. late       LateUpdate
//   8. end        routines waiting for the end of the frame
//   9. tasks      the main-thread queue: task continuations and work posted from workers
//  10. cleanup    deferred destroys that are due (OnDisable, then OnDestroy, then the memory goes), then
//                 scene loads requested in an earlier frame
//  11. present    the Present frame hooks (drawing)
// Components and routines added during a pass first run in the next frame's pass. Update passes walk the
// components in the order they were added. An exception escaping a hook is logged with the object's name
// and the pass goes on with the next component.
//
// The fixed, update and late passes walk lists that hold only the components due for that hook: started,
// enabled, active in the hierarchy and not destroyed, and not opted out by the default hook. A component
// leaves the lists at once when it stops being due (its entry is emptied; a hook may do this to any
// component, itself included, and the running pass then skips it), and joins them when it becomes due:
// after its Start, or when enabled again. One enabled again while a pass runs is due from the next pass
// on (in the running one too when it left it only moments before, its place being kept until the lists
// are compacted at the end of the frame). Each pass is one loop of virtual calls with one exception
// handler around it, which resumes the loop at the next component. Activating or deactivating a tree walks
// the children an object had when the walk reached it, skipping any that a hook has meanwhile moved
// elsewhere.
//
// Scenes are C++ builders registered by name; the registration order is the build index (0 is the first
// scene). LoadScene completes in the cleanup phase of the next frame (never the frame it was asked in):
// Single first destroys every object not kept across loads and unloads every scene; then the builder
// runs; then Awake/OnEnable go to what it built, the scene is loaded, the scene-loaded listeners and the
// request's own callback run. A Single load makes the new scene active; an additive load becomes active
// only when there was none. Objects built by a builder wake together after the builder returns, so a
// builder may wire references between components before any Awake runs.
//
// Main thread only (except MainThread(), whose Post is safe from any thread).
#pragma once

#include "engine/delegate/Connection.h"
#include "engine/delegate/Delegate.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/MainThreadQueue.h"
#include "engine/time/FrameClock.h"
#include "engine/time/FrameSettings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace Engine {

class TemplateRegistry;

enum class FramePhase
{
    Input,
    Tweens,
    Present,
};

enum class LoadSceneMode
{
    Single,   // the new scene replaces every loaded scene
    Additive, // the new scene joins the loaded ones
};

// Builds a scene's objects (World::CreateObject puts them into the scene being built).
using SceneBuilder = std::function<void(Scene& scene)>;

class World
{
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Destroys every object (OnDisable/OnDestroy as usual), then the subsystems.
    ~World();

    // The current world; asserts that there is one.
    static World& Current();
    static World* CurrentOrNull();
    void MakeCurrent();

    // ---- frame ----
    // One frame of the given unscaled length; real time advances by the same amount.
    void Step(double unscaledDeltaSeconds);
    // One frame, with the backend's own real time since start.
    void Step(double unscaledDeltaSeconds, double realTimeSinceStart);
    bool IsInFrame() const { return _inFrame; }

    FrameClock& Clock() { return _clock; }
    const FrameClock& Clock() const { return _clock; }
    FrameSettings& Settings() { return _settings; }

    using HookId = std::uint64_t;
    // Hooks of one phase run in the order they were added; removing one (even from inside a hook) is safe.
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    // ---- objects ----
    // A new active object: under parent when given, else in the scene being built, else the active scene
    // (a scene named "Untitled" is made when there is none).
    SceneObject& CreateObject(std::string name = "Object", Transform* parent = nullptr);
    // Marks a scene object (with its descendants) or a component destroyed at once; the rest happens in
    // the cleanup phase, of this frame, or of the first frame at least delaySeconds of scaled time later.
    void Destroy(Object& object, float delaySeconds = 0.0f);
    // Moves a root object (or the root of the given object, with a warning) into the kept scene.
    void KeepAcrossLoads(SceneObject& object);

    // Searches every loaded scene (in load order) and then the kept scene, roots in order, depth first.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Active objects only.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    SceneObject* FindByName(std::string_view name) const;
    // Visits the objects of every loaded scene and the kept scene until the visitor returns true.
    void VisitObjects(const std::function<bool(SceneObject&)>& visitor, bool includeInactive) const;

    // ---- scenes ----
    // Registering a name again replaces its builder and keeps its build index.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // The scene name at a build index; empty when out of range.
    std::string SceneNameAt(int buildIndex) const;
    // An unknown name writes an error line and loads nothing (the callback is not called).
    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single,
                   std::function<void(Scene&)> onLoaded = {});
    // Null when no scene is loaded.
    Scene* ActiveScene() const { return _activeScene; }
    void SetActiveScene(Scene& scene);
    // The first loaded scene of that name, or null.
    Scene* FindScene(std::string_view name) const;
    // Loaded scenes in load order (the kept scene is not among them).
    std::vector<Scene*> LoadedScenes() const;
    Scene& KeptScene() { return *_keptScene; }
    // Told about every scene that finishes loading; removed by equality. Listeners whose target has been
    // destroyed are skipped and dropped (when a scene finishes loading, and when one is added).
    void AddSceneLoadedListener(Delegate<void(Scene&)> listener);
    void RemoveSceneLoadedListener(const Delegate<void(Scene&)>& listener);
    // AddSceneLoadedListener for as long as the returned connection is held (for plain objects; a listener
    // bound to an engine object is dropped once that object is gone anyway).
    [[nodiscard]] Connection ConnectSceneLoaded(Delegate<void(Scene&)> listener);
    std::size_t SceneLoadedListenerCount() const { return _sceneLoadedListeners.size(); }

    // ---- application ----
    // OnApplicationFocus(focused) to every enabled component of an active object, when focus changes.
    void SetApplicationFocus(bool focused);
    bool HasFocus() const { return _hasFocus; }
    // Asks the backend to end the run after the current frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // OnApplicationQuit to every enabled component of an active object (once per world).
    void Shutdown();

    // ---- owned services ----
    RoutineRunner& Routines() { return _routines; }
    MainThreadQueue& MainThread() { return *_mainThread; }
    const std::shared_ptr<MainThreadQueue>& MainThreadShared() const { return _mainThread; }
    TemplateRegistry& Templates() { return *_templates; }

    // A per-world singleton of T, default-constructed on first use and destroyed with the world after
    // its objects (so components may still reach it from OnDestroy).
    template <class T>
    T& Subsystem();

    // ---- layout version ----
    // Counts the changes an interface layout can depend on: objects created, destroyed, (de)activated,
    // re-parented or re-ordered, components attached, destroyed, enabled or disabled, or going live or out
    // of it (all counted here), and the layout inputs the interface components count themselves (rect
    // sizes, anchors and pivots, layout settings, label text). Canvas updates skip a layout whose version
    // has not moved since it was last rebuilt without changing anything. Moves, turns and scales are not
    // counted: no layout reads them.
    std::uint64_t LayoutVersion() const { return _layoutVersion; }
    void NoteLayoutChange() { ++_layoutVersion; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class TemplateRegistry;

    enum Pass
    {
        kFixedPass,
        kUpdatePass,
        kLatePass,
    };

    struct FrameHook
    {
        HookId id;
        FramePhase phase;
        std::function<void()> hook;
    };
    struct PendingDestroy
    {
        Object* object;
        ObjectId id; // the object's id when asked: a later object at the same address is not this one
        double due;  // scaled time; marked objects are due at once
    };
    struct SceneRequest
    {
        std::string name;
        LoadSceneMode mode;
        std::function<void(Scene&)> onLoaded;
        std::int64_t requestedInFrame;
    };
    struct SceneEntry
    {
        std::string name;
        SceneBuilder builder;
    };

    // lifecycle plumbing (World.cpp)
    void OnComponentAttached(Component& component);
    void UnregisterComponent(Component& component);
    void OnActiveChanged(SceneObject& object, bool nowActive);
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void OpenWakeBatch(std::vector<Component*>& batch);
    void CloseWakeBatch(std::vector<Component*>& batch);
    void RunHooks(FramePhase phase);
    void RunStartPhase();
    void RunUpdatePass(int pass);
    template <Pass P>
    void WalkPass();
    void MarkComponentDestroyed(Component& component);
    // Pass-list membership (see the rules above).
    void JoinPasses(Component& component);
    void LeavePasses(Component& component);
    void LeavePass(Component& component, int pass); // for good: the default hooks opt out
    void InsertIntoPass(Component& component, int pass);
    void FlushJoins();
    bool HasPassSlot(const Component& component, int pass) const;
    void RunCleanup();
    void RunDueDestroys(bool everything);
    void DestroyNow(Object& object);
    void DisableTree(SceneObject& object);
    void DestroyHooksTree(SceneObject& object);
    void ForgetQueued(SceneObject& object);
    void MarkTreeDestroyed(SceneObject& object);
    void RunSceneLoads();
    void BuildScene(SceneRequest& request);
    void UnloadEverySceneButKept();
    void DestroyRoots(Scene& scene);
    Scene& MakeScene(std::string name, int buildIndex);
    Scene& SceneForNewRoot();
    void CompactComponents();

    FrameClock _clock;
    FrameSettings _settings;
    RoutineRunner _routines;
    std::shared_ptr<MainThreadQueue> _mainThread;
    std::unique_ptr<TemplateRegistry> _templates;
    std::map<std::type_index, std::shared_ptr<void>> _subsystems;
    std::vector<std::type_index> _subsystemOrder;

    std::vector<std::unique_ptr<Scene>> _scenes; // loaded scenes in load order
    std::unique_ptr<Scene> _keptScene;
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;
    std::vector<SceneEntry> _sceneRegistry;
    std::vector<SceneRequest> _sceneRequests;
    std::vector<Delegate<void(Scene&)>> _sceneLoadedListeners;
    int _nextSceneHandle = 1;

    std::vector<Component*> _components; // every attached component, in the order added; null once gone
    // Per pass (fixed, update, late): the components due for that hook, in the order attached; an entry is
    // null while its component is out. The layout of a list changes only outside passes (appends, and
    // rebuilds, which count a new epoch).
    std::vector<Component*> _passLists[3];
    std::size_t _deadInPass[3] = {};
    std::uint32_t _passEpochs[3] = {1, 1, 1};
    std::uint64_t _passLastOrder[3] = {};
    bool _walkingPass = false;
    Component* _passCurrent = nullptr; // the component whose hook a pass is calling
    std::vector<Component*> _pendingJoins; // became due while a pass ran: joined when it ends
    std::uint64_t _nextOrder = 1;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<PendingDestroy> _pendingDestroys;
    std::unordered_set<const Object*> _queuedForDestroy; // in _pendingDestroys and not yet released
    std::vector<std::vector<Component*>*> _wakeBatches;  // open batches (scene builds, instantiations)
    std::vector<FrameHook> _hooks;
    HookId _nextHookId = 1;

    std::uint64_t _layoutVersion = 1;
    bool _inFrame = false;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _shutDown = false;
    bool _tearingDown = false;
    std::size_t _deadComponents = 0;
    // Last, so it goes first: a connection ended while the members go does nothing.
    Lifeline _life;
};

// ---- static faces for game code (all act on World::Current()) ----

// Deferred destroy of a scene object or component (see World::Destroy); null is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
void KeepAcrossLoads(SceneObject& object);

template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
inline SceneObject* FindWithTag(std::string_view tag)
{
    return World::Current().FindWithTag(tag);
}

// ---- templates ----

template <class T>
T* World::FindObjectOfType(bool includeInactive) const
{
    T* found = nullptr;
    VisitObjects(
        [&found](SceneObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const
{
    std::vector<T*> result;
    VisitObjects(
        [&result](SceneObject& object) {
            for (T* match : object.GetComponents<T>()) {
                result.push_back(match);
            }
            return false;
        },
        includeInactive);
    return result;
}

template <class T>
T& World::Subsystem()
{
    const std::type_index key(typeid(T));
    auto found = _subsystems.find(key);
    if (found == _subsystems.end()) {
        found = _subsystems.emplace(key, std::make_shared<T>()).first;
        _subsystemOrder.push_back(key);
    }
    return *static_cast<T*>(found->second.get());
}

} // namespace Engine
