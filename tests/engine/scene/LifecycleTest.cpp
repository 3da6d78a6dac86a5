/*
 * Checks the order in which a World calls component hooks, and how soon a destroyed object stops
 * being reachable. Table cases drive a fresh world while HookRecorder components write their hooks
 * to a shared Journal, and one parameterised body compares the lines with the expected list. The
 * tests after the table follow Ref handles through immediate and delayed destruction, then a
 * throwing hook and component lookups. Hooks can run inside AddComponent, SetActive and SetEnabled
 * as well as Step, so the place of a call in a case decides what the journal holds.
 */
#include "engine/log/Log.h"
#include "engine/scene/HookJournal.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using EngineTests::HookRecorder;
using EngineTests::Journal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

struct LifecycleCase
{
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    std::function<void(World&, Journal&)> act;
    // The whole journal in exact order: an extra hook fails the case just as a missing one does.
    std::vector<std::string> expected;

    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
    // case would be shown as raw bytes.
    friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase>
{};

TEST_P(LifecycleTable, HooksRunInOrder)
{
    Journal journal; // outlives the world, whose teardown still writes to it
    Testing::CoreTestWorld test;
    GetParam().act(test.GetWorld(), journal);
    // Compared while the world is still alive, so the hooks that its teardown writes never have to
    // appear in an expected list.
    EXPECT_THAT(journal.lines, ElementsAreArray(GetParam().expected));
}

// Each case acts on a fresh world; "step" lines are written by the case itself between frames.
const LifecycleCase kLifecycleCases[] = {
    {"AddedToActiveObjectWakesAtOnceAndStartsNextFrame",
     [](World& world, Journal& journal) {
         auto& object = world.CreateObject("a");
         object.AddComponent<HookRecorder>(journal, "a");
         // Awake and OnEnable must already be in the journal here, because AddComponent runs them
         // itself on an active object. Start is left to the Step that follows.
         journal.Add("step");
         world.Step(0.02f);
     },
     {"a.Awake", "a.OnEnable", "step", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [](World& world, Journal& journal) {
         auto& object = world.CreateObject("a");
         // The object is inactive before the recorder is attached, so even Awake is held back and
         // the first Step writes nothing. SetActive(true) then delivers Awake and OnEnable, and
         // the next Step begins with Start.
         object.SetActive(false);
         object.AddComponent<HookRecorder>(journal, "a");
         world.Step(0.02f);
         journal.Add("activate");
         object.SetActive(true);
         world.Step(0.02f);
     },
     {"activate", "a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"DeactivatingAParentDisablesChildrenParentFirst",
     [](World& world, Journal& journal) {
         auto& parent = world.CreateObject("p");
         auto& child = world.CreateObject("c", &parent.GetTransform());
         parent.AddComponent<HookRecorder>(journal, "p");
         child.AddComponent<HookRecorder>(journal, "c");
         // Drops the Awake and OnEnable lines from attaching, leaving just the two switches of the
         // parent. The child's own active flag is never touched; its hooks come from the parent's
         // state alone.
         journal.Clear();
         parent.SetActive(false);
         journal.Add("reactivate");
         parent.SetActive(true);
     },
     {"p.OnDisable", "c.OnDisable", "reactivate", "p.OnEnable", "c.OnEnable"}},
    {"AChildMovingAwayDuringActivationSkipsNoSibling",
     [](World& world, Journal& journal) {
         auto& parent = world.CreateObject("p");
         parent.SetActive(false);
         auto& elsewhere = world.CreateObject("elsewhere");
         auto& first = world.CreateObject("a", &parent.GetTransform());
         auto& second = world.CreateObject("b", &parent.GetTransform());
         // The move takes a out of p's child list while p is still activating its children. A walk
         // by plain index would then find b in slot 0, go on to slot 1 and miss it. The new parent
         // is active, so a still gets its OnEnable.
         first.AddComponent<HookRecorder>(journal, "a").onAwake = [&]() {
             first.GetTransform().SetParent(&elsewhere.GetTransform());
         };
         second.AddComponent<HookRecorder>(journal, "b");
         parent.SetActive(true);
         journal.Add("deactivate");
         // Only b answers, since a now hangs under "elsewhere", which stays active.
         parent.SetActive(false);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "deactivate", "b.OnDisable"}},
    {"AChildMovingAwayDuringDeactivationSkipsNoSibling",
     [](World& world, Journal& journal) {
         auto& parent = world.CreateObject("p");
         auto& elsewhere = world.CreateObject("elsewhere");
         auto& first = world.CreateObject("a", &parent.GetTransform());
         auto& second = world.CreateObject("b", &parent.GetTransform());
         // Here the child list shrinks in the middle of a deactivation. Moving under an active
         // parent enables a on the spot, so its OnEnable lands between its own OnDisable and that
         // of b.
         first.AddComponent<HookRecorder>(journal, "a").onDisable = [&]() {
             first.GetTransform().SetParent(&elsewhere.GetTransform());
         };
         second.AddComponent<HookRecorder>(journal, "b");
         journal.Clear();
         parent.SetActive(false);
     },
     // a is active again under its new parent; b is still disabled with p
     {"a.OnDisable", "a.OnEnable", "b.OnDisable"}},
    {"DisabledBeforeStartStartsWhenEnabled",
     [](World& world, Journal& journal) {
         auto& object = world.CreateObject("a");
         auto& recorder = object.AddComponent<HookRecorder>(journal, "a");
         // Disabling before the first frame leaves Start pending: the Step below writes nothing,
         // not even Start. Enabling again repeats OnEnable but not Awake, and Start then comes
         // with the next Step, ahead of FixedUpdate.
         recorder.SetEnabled(false);
         world.Step(0.02f);
         journal.Add("enable");
         recorder.SetEnabled(true);
         world.Step(0.02f);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "enable", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
      "a.LateUpdate"}},
    {"DestroyRunsDisableThenDestroyAtTheEndOfTheFrame",
     [](World& world, Journal& journal) {
         auto& object = world.CreateObject("a");
         auto& recorder = object.AddComponent<HookRecorder>(journal, "a");
         world.Step(0.02f);
         journal.Clear();
         // Destroy marks the object at once, which is why "marked" follows directly. The frame
         // then goes on without a.LateUpdate, and OnDisable and OnDestroy close it.
         recorder.onUpdate = [&]() {
             Destroy(&object);
             journal.Add(object.IsDestroyed() ? "marked" : "not marked");
         };
         world.Step(0.02f);
         // A second frame adds no lines, which shows that the teardown hooks run once and that
         // nothing is left in the update lists.
         world.Step(0.02f);
     },
     {"a.FixedUpdate", "a.Update", "marked", "a.OnDisable", "a.OnDestroy"}},
    {"ComponentAddedDuringUpdateFirstRunsNextFrame",
     [](World& world, Journal& journal) {
         auto& object = world.CreateObject("a");
         auto& first = object.AddComponent<HookRecorder>(journal, "a");
         world.Step(0.02f);
         journal.Clear();
         // The flag lives in the closure, hence mutable; without it every Update would attach
         // another recorder. Awake and OnEnable of b run nested inside a's Update, yet b gets no
         // LateUpdate in that frame because it has not started.
         first.onUpdate = [&object, &journal, added = false]() mutable {
             if (!added) {
                 added = true;
                 object.AddComponent<HookRecorder>(journal, "b");
             }
         };
         world.Step(0.02f);
         journal.Add("step");
         // The second frame shows that hooks run phase by phase across components, not component
         // by component: both FixedUpdate calls precede both Update calls.
         world.Step(0.02f);
     },
     {"a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "step", "b.Start",
      "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
    {"FocusAndQuitReachEnabledComponentsOfActiveObjects",
     [](World& world, Journal& journal) {
         world.CreateObject("a").AddComponent<HookRecorder>(journal, "a");
         auto& off = world.CreateObject("off");
         off.AddComponent<HookRecorder>(journal, "off");
         // Off has already woken and been enabled, so its silence below comes from the inactive
         // object and not from a component that never began.
         off.SetActive(false);
         journal.Clear();
         world.SetApplicationFocus(false);
         world.SetApplicationFocus(false); // no change, no call
         world.SetApplicationFocus(true);
         world.Shutdown();
         // A repeated shutdown must not send Quit again; the expected list holds it once.
         world.Shutdown();
     },
     {"a.Focus(false)", "a.Focus(true)", "a.Quit"}},
    {"SceneBuilderWiresBeforeAnyAwake",
     [](World& world, Journal& journal) {
         // Outside a builder AddComponent would wake a at once, before "built a". Inside one,
         // Awake waits until the whole builder has returned, so components can be wired to objects
         // created later in it.
         world.RegisterScene("s", [&journal](Scene& scene) {
             auto& a = scene.GetWorld().CreateObject("a");
             a.AddComponent<HookRecorder>(journal, "a");
             journal.Add("built a");
             auto& b = scene.GetWorld().CreateObject("b", &a.GetTransform());
             b.AddComponent<HookRecorder>(journal, "b");
             journal.Add("built b");
         });
         world.LoadScene("s");
         // The load completes late in this frame: the new components wake in it, but their Start
         // would come with a further Step, so the list ends at OnEnable.
         world.Step(0.02f);
     },
     {"built a", "built b", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}},
};

INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecycleTable, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeferredDestroy, RefsGoStaleAtOnceWhileTheMemoryLastsToTheEndOfTheFrame)
{
    Journal journal; // outlives the world, whose teardown still writes to it
    Testing::CoreTestWorld test;
    auto& object = test.GetWorld().CreateObject("a");
    auto& recorder = object.AddComponent<HookRecorder>(journal, "a");
    Ref<SceneObject> objectRef(object);
    Ref<HookRecorder> componentRef(recorder);
    Ref<Component> asBase = componentRef;
    // Establishes that the recorder was live, so the false result after Destroy can only come from
    // the destruction.
    ASSERT_TRUE(recorder.IsActiveAndEnabled());

    // From here to the next Step the raw references are still valid to read, while every Ref to
    // the object or its component, including the one converted to the base type, already compares
    // as null.
    Destroy(&object);
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_TRUE(recorder.IsDestroyed());
    EXPECT_FALSE(recorder.IsActiveAndEnabled()) << "though its OnDisable waits for the end of the frame";
    EXPECT_EQ(object.Name(), "a"); // still readable until the frame ends
    EXPECT_EQ(test.GetWorld().FindByName("a"), nullptr);

    // Frees the object and its recorder. The references taken above dangle from here on, so the
    // rest of the test works with the handles alone.
    test.Step();
    // A new object may take the freed slot; the old handle stays dead.
    auto& reused = test.GetWorld().CreateObject("b");
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(Ref<SceneObject>(reused));
    // Both handles may name the same slot, so equality has to tell the old occupant from the new
    // one.
    EXPECT_NE(objectRef, Ref<SceneObject>(reused));
}

TEST(DeferredDestroy, DelayedDestroyWaitsForScaledTime)
{
    Testing::CoreTestWorld test;
    auto& object = test.GetWorld().CreateObject("a");
    Ref<SceneObject> ref(object);
    Destroy(&object, 0.1f);
    // Four steps stay just short of the 0.1 second delay. The ten steps at scale 0 must add
    // nothing to it, and one more at normal scale then reaches it.
    test.Step(4);
    EXPECT_TRUE(ref);
    test.GetWorld().Clock().SetTimeScale(0.0f);
    test.Step(10);
    EXPECT_TRUE(ref) << "a paused clock holds the delayed destroy";
    test.GetWorld().Clock().SetTimeScale(1.0f);
    test.Step(1);
    EXPECT_FALSE(ref);
}

TEST(DeferredDestroy, OfTwoDelayedDestroysTheEarlierWins)
{
    Testing::CoreTestWorld test;
    auto& object = test.GetWorld().CreateObject("a");
    Ref<SceneObject> ref(object);
    Destroy(&object, 1.0f);
    Destroy(&object, 0.1f);
    // Six steps pass the 0.1 second delay but come nowhere near the 1 second one, so the object
    // can only have gone by the second request.
    test.Step(6);
    EXPECT_FALSE(ref) << "the shorter delay was dropped";
}

TEST(DeferredDestroy, AStaleDelayedDestroyDoesNotTakeALaterObjectAtTheSameAddress)
{
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    const void* oldAddress = nullptr;
    const void* newAddress = nullptr;
    Ref<SceneObject> fresh;
    world.RegisterScene("First", [&](Scene&) {
        SceneObject& old = world.CreateObject("old");
        oldAddress = &old;
        // Leaves an entry in the delay schedule whose object dies before it is due. If entries
        // were matched by address alone, this one could later hit whatever object was created
        // there.
        world.Destroy(old, 0.1f); // never due: the next load takes the object first
    });
    world.RegisterScene("Second", [&](Scene&) {
        SceneObject& later = world.CreateObject("later");
        newAddress = &later;
        fresh = later;
        world.Destroy(later, 1.0f);
    });
    world.LoadScene("First");
    test.Step(2);
    world.LoadScene("Second");
    test.Step(2);
    ASSERT_TRUE(fresh);
    // The case needs both objects at one address, which is up to the allocator. Otherwise a pass
    // would prove nothing, so the test is skipped.
    if (newAddress != oldAddress) {
        GTEST_SKIP() << "the allocator did not reuse the address";
    }
    // Ten more steps go past the old 0.1 second deadline but not the new object's 1 second. The 45
    // after that exceed it, so the object's own schedule must still work.
    test.Step(10);
    EXPECT_TRUE(fresh) << "destroyed on the earlier object's schedule";
    test.Step(45);
    EXPECT_FALSE(fresh);
}

TEST(DeferredDestroy, DestroyingAComponentKeepsItsObject)
{
    Journal journal; // outlives the world, whose teardown still writes to it
    Testing::CoreTestWorld test;
    auto& object = test.GetWorld().CreateObject("a");
    auto& recorder = object.AddComponent<HookRecorder>(journal, "a");
    Destroy(&recorder);
    // The lookup misses the component as soon as it is marked, although it stays in memory until
    // the Step.
    EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr);
    test.Step();
    // Zero with the recorder gone, so the object's transform is not part of this count.
    EXPECT_EQ(object.ComponentCount(), 0u);
    EXPECT_FALSE(object.IsDestroyed());
    // No Start or Update appears, since the component was destroyed before its first frame.
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
}

TEST(DeferredDestroy, OnDestroyMayDestroyOthersInTheSameCleanup)
{
    Journal journal; // outlives the world, whose teardown still writes to it
    Testing::CoreTestWorld test;
    auto& a = test.GetWorld().CreateObject("a");
    auto& b = test.GetWorld().CreateObject("b");
    // Runs during the cleanup at the end of the frame, so b is queued while the queue is being
    // worked off. It has to be taken in that same cleanup and not left for the next frame.
    a.AddComponent<HookRecorder>(journal, "a").onDestroy = [&]() { Destroy(&b); };
    b.AddComponent<HookRecorder>(journal, "b");
    Ref<SceneObject> bRef(b);
    journal.Clear();
    Destroy(&a);
    test.Step();
    EXPECT_FALSE(bRef);
    // Marked before the Step, a has no per-frame hooks, whereas b still runs a full frame and is
    // torn down after a.
    EXPECT_THAT(journal.lines, ElementsAre("b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate",
                                           "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
}

TEST(Lifecycle, AnExceptionInAHookIsLoggedAndThePassGoesOn)
{
    Journal journal; // outlives the world, whose teardown still writes to it
    Testing::CoreTestWorld test;
    LogCapture capture;
    auto& bad = test.GetWorld().CreateObject("bad");
    // Created before "good", so a throw that escaped the pass would keep good.Update out of the
    // journal.
    bad.AddComponent<HookRecorder>(journal, "bad").onUpdate = []() { throw std::runtime_error("boom"); };
    test.GetWorld().CreateObject("good").AddComponent<HookRecorder>(journal, "good");
    journal.Clear();
    test.Step();
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
    // The object's name must be logged as well as the exception text, so the failing component can
    // be found.
    EXPECT_TRUE(capture.Contains("bad", LogLevel::Error));
    EXPECT_THAT(journal.lines, ::testing::Contains("good.Update"));
}

// A component that overrides no per-frame hook is not called again after its first pass.
class Idle : public Component
{};

TEST(Lifecycle, LookupsFindInterfacesAndSkipInactiveUnlessAsked)
{
    // Not a Component: a lookup by this type has to cross over from the component to an unrelated
    // base, which needs a polymorphic class, hence the virtual destructor.
    struct Marker
    {
        virtual ~Marker() = default;
    };
    struct Tagged : Component, Marker
    {};
    Testing::CoreTestWorld test;
    auto& root = test.GetWorld().CreateObject("root");
    auto& child = test.GetWorld().CreateObject("child", &root.GetTransform());
    auto& grandchild = test.GetWorld().CreateObject("grandchild", &child.GetTransform());
    auto& tagged = grandchild.AddComponent<Tagged>();
    root.AddComponent<Idle>();

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &tagged);
    EXPECT_EQ(grandchild.GetComponentInParent<Idle>(), root.GetComponent<Idle>());
    // Switches off the middle object only. The grandchild's own flag stays set, yet lookups treat
    // it as inactive because an ancestor is.
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &tagged);
    EXPECT_EQ(test.GetWorld().FindObjectOfType<Tagged>(), nullptr);
    EXPECT_EQ(test.GetWorld().FindObjectOfType<Tagged>(true), &tagged);
    // Covers just the object's own components, so the Tagged two levels below does not count.
    EXPECT_EQ(root.GetComponents<Marker>().size(), 0u);
}

} // namespace
