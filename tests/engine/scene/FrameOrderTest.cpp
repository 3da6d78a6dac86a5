/*
 * Checks the order of work inside one world step and how the clock turns frame lengths into fixed
 * steps. Components, frame hooks, routines, a posted task and a scene load write into one journal,
 * whose lines then show the order. The journal is declared before the world in these tests,
 * because components keep a reference to it and may still write while the world is torn down.
 */
#include "engine/routine/Routine.h"
#include "engine/scene/HookJournal.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/CoreTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using EngineTests::Journal;
using ::testing::ElementsAre;

namespace {

class Phases : public Component
{
public:
    explicit Phases(Journal& journal) : _journal(journal) {}

    Routine NextFrameLoop()
    {
        while (true) {
            // Waits before it writes, so starting the loop adds no line; the first one comes in
            // the next step.
            co_await NextFrame{};
            _journal.Add("routine");
        }
    }
    Routine EndOfFrameLoop()
    {
        while (true) {
            co_await EndOfFrame{};
            _journal.Add("end of frame");
        }
    }

protected:
    void FixedUpdate() override { _journal.Add("fixed"); }
    void Update() override { _journal.Add("update"); }
    void LateUpdate() override { _journal.Add("late"); }
    void OnDestroy() override { _journal.Add("destroy"); }

private:
    Journal& _journal;
};

TEST(FrameOrder, OneFrameRunsEveryPhaseInOrder)
{
    Journal journal;
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    world.AddFrameHook(FramePhase::Input, [&]() { journal.Add("input"); });
    world.AddFrameHook(FramePhase::Tweens, [&]() { journal.Add("tweens"); });
    world.AddFrameHook(FramePhase::Present, [&]() { journal.Add("present"); });
    // A scene has to be registered under its name before it can be loaded.
    world.RegisterScene("extra", [](Scene&) {});

    auto& phases = world.CreateObject("phases").AddComponent<Phases>(journal);
    auto& doomed = world.CreateObject("doomed").AddComponent<Phases>(journal);
    test.Step(); // the first frame starts the components
    // Started only after the first step, so both loops are waiting when the measured frame begins.
    phases.StartRoutine(phases.NextFrameLoop());
    phases.StartRoutine(phases.EndOfFrameLoop());
    world.MainThread().Post([&]() { journal.Add("task"); });
    // Additive loading keeps the present objects, so the phases component goes on writing.
    world.LoadScene("extra", LoadSceneMode::Additive, [&](Scene&) { journal.Add("scene loaded"); });
    doomed.Owner().SetActive(false); // only its destroy should show
    Destroy(&doomed.Owner());
    // Drops what the first frame and the setup wrote, leaving only the measured frame.
    journal.Clear();

    test.Step();
    // A frame of 0.02 s holds exactly one fixed step, so each line appears once. Destruction comes
    // late in the frame, after posted tasks but before the scene load is reported.
    EXPECT_THAT(journal.lines, ElementsAre("input", "fixed", "update", "routine", "tweens", "late",
                                           "end of frame", "task", "destroy", "scene loaded", "present"));
}

TEST(FrameOrder, FixedStepsFollowScaledTime)
{
    struct Case
    {
        float frameSeconds;
        float timeScale;
        int frames;
        int expectedFixedSteps;
    };
    // Expected steps are scaled time divided by 0.02 s. Four frames of 0.05 s make 0.2 s, so 10
    // steps: each frame holds two and a half, and the rest must be carried over. The long frame is
    // cut to about 0.333 s, which holds 16 whole steps.
    const Case cases[] = {
        {0.02f, 1.0f, 50, 50}, // one per headless frame, no drift
        {0.01f, 1.0f, 10, 5},  {0.05f, 1.0f, 4, 10}, {0.02f, 0.5f, 10, 5}, {0.02f, 0.0f, 10, 0}, // paused
        {1.0f, 1.0f, 1, 16}, // a long frame counts as at most a third of a second
    };
    for (const Case& c : cases) {
        Journal journal;
        Testing::CoreTestWorld test;
        test.GetWorld().CreateObject("p").AddComponent<Phases>(journal);
        test.GetWorld().Clock().SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) {
            // Steps the world directly because the frame length differs from case to case.
            test.GetWorld().Step(c.frameSeconds);
        }
        const auto fixed = std::count(journal.lines.begin(), journal.lines.end(), "fixed");
        EXPECT_EQ(fixed, c.expectedFixedSteps)
            << c.frameSeconds << " s x " << c.frames << " at scale " << c.timeScale;
    }
}

TEST(FrameOrder, ClockReportsScaledAndUnscaledTime)
{
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    test.Step(10);
    world.Clock().SetTimeScale(0.0f);
    test.Step(5);
    const FrameClock& clock = world.Clock();
    EXPECT_EQ(clock.FrameCount(), 15);
    // Only the first 10 frames count here, 10 x 0.02 s; the 5 paused ones add to unscaled and real
    // time alone, making 0.3 s.
    EXPECT_NEAR(clock.ScaledTime(), 0.2, 1e-9);
    EXPECT_NEAR(clock.UnscaledTime(), 0.3, 1e-6);
    EXPECT_NEAR(clock.RealTimeSinceStart(), 0.3, 1e-9);
    EXPECT_EQ(clock.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.02f);
    EXPECT_EQ(Time::FrameCount(), 15) << "the static face reads the current world";
}

TEST(FrameOrder, HookMayRemoveItselfAndAnother)
{
    Journal journal;
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    // Both ids are declared ahead because the first hook captures them by reference. They are
    // filled in before Step runs the hook.
    World::HookId second = 0;
    World::HookId first = 0;
    first = world.AddFrameHook(FramePhase::Input, [&]() {
        journal.Add("first");
        world.RemoveFrameHook(first);
        world.RemoveFrameHook(second);
    });
    second = world.AddFrameHook(FramePhase::Input, [&]() { journal.Add("second"); });
    test.Step(2);
    // The second hook is removed while its own phase is running and must not run even in that
    // frame. The first finishes its call and is gone in the second frame.
    EXPECT_THAT(journal.lines, ElementsAre("first"));
}

} // namespace
