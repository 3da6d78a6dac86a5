/*
 * Checks coroutines that components start and the world resumes frame by frame. StartRoutine runs
 * a routine up to its first wait, and each Step then resumes those whose wait is over. The
 * routines write lines into the runner's journal, so the tests can tell from its contents and from
 * the world's routine count what ran and when. One headless frame lasts 0.02 s, and the expected
 * frame counts are derived from that.
 */
#include "engine/routine/Routine.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Routines under test are written as members of this component; each writes into its journal.
class Runner : public Component
{
public:
    std::vector<std::string> journal;

    Routine ScaledWait(double seconds)
    {
        co_await WaitSeconds{seconds};
        journal.push_back("scaled");
    }
    Routine RealWait(double seconds)
    {
        co_await WaitRealSeconds{seconds};
        journal.push_back("real");
    }
    Routine Inner()
    {
        journal.push_back("inner start");
        co_await NextFrame{};
        journal.push_back("inner end");
    }
    Routine Outer()
    {
        journal.push_back("outer start");
        // Waiting on another routine starts it at once and holds this one until the inner one has
        // ended.
        co_await Inner();
        journal.push_back("outer end");
    }
    // Has no end of its own, so it goes away only by being stopped. The first tick comes one frame
    // after the start.
    Routine Forever()
    {
        while (true) {
            co_await NextFrame{};
            journal.push_back("tick");
        }
    }
    Routine Throws()
    {
        // The wait moves the throw out of StartRoutine and into a frame step.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine StopsItself()
    {
        journal.push_back("before");
        // The routine is still running while it stops itself, so it carries on to the next wait
        // and is not resumed from there.
        StopAllRoutines();
        co_await NextFrame{};
        journal.push_back("after");
    }
};

struct Fixture
{
    // Must stay above runner, whose initializer creates the object in this world; members are
    // initialized in the order of declaration.
    Testing::CoreTestWorld test;
    Runner& runner = test.GetWorld().CreateObject("runner").AddComponent<Runner>();
};

// Frames until the journal line appears, or -1 within the limit.
int FramesUntil(Fixture& f, const std::string& line, int limit = 200)
{
    // Counts from 1 and steps before looking. The whole journal is searched, so a line that was
    // there before the call would give 1.
    for (int frame = 1; frame <= limit; ++frame) {
        f.test.Step();
        if (std::find(f.runner.journal.begin(), f.runner.journal.end(), line) != f.runner.journal.end()) {
            return frame;
        }
    }
    return -1;
}

TEST(Routine, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsRun)
{
    Fixture f;
    f.test.GetWorld().Clock().SetTimeScale(0.0f);
    f.runner.StartRoutine(f.runner.ScaledWait(0.5));
    f.runner.StartRoutine(f.runner.RealWait(0.5));
    // 0.5 s at 0.02 s a frame is 25 frames, even with scaled time standing still.
    EXPECT_EQ(FramesUntil(f, "real", 100), 25);
    EXPECT_THAT(f.runner.journal, ElementsAre("real"));
    f.test.GetWorld().Clock().SetTimeScale(1.0f);
    // The scaled wait still needs its full 25 frames, so nothing was counted during the pause.
    EXPECT_EQ(FramesUntil(f, "scaled", 100), 25);
}

TEST(Routine, WaitLengthsAreExactInHeadlessFrames)
{
    struct Case
    {
        double seconds;
        float timeScale;
        int frames;
    };
    // A wait ends in the first frame that reaches its length: 0.03 s needs two frames, as one
    // gives only 0.02 s. At scale 2 a frame counts 0.04 s, so 1 s takes 25. A wait of zero still
    // takes one frame, and 60 s would reveal rounding errors that add up.
    const Case cases[] = {{1.0, 1.0f, 50}, {0.0, 1.0f, 1},  {0.02, 1.0f, 1},
                          {0.03, 1.0f, 2}, {1.0, 2.0f, 25}, {60.0, 1.0f, 3000}};
    for (const Case& c : cases) {
        Fixture f;
        f.test.GetWorld().Clock().SetTimeScale(c.timeScale);
        f.runner.StartRoutine(f.runner.ScaledWait(c.seconds));
        EXPECT_EQ(FramesUntil(f, "scaled", 4000), c.frames) << c.seconds << " s at scale " << c.timeScale;
    }
}

TEST(Routine, NestedRoutineRunsAtOnceAndTheOuterResumesWhenItEnds)
{
    Fixture f;
    f.runner.StartRoutine(f.runner.Outer());
    // No frame has been stepped yet: both starts happen inside StartRoutine.
    EXPECT_THAT(f.runner.journal, ElementsAre("outer start", "inner start"));
    f.test.Step();
    EXPECT_THAT(f.runner.journal, ElementsAre("outer start", "inner start", "inner end", "outer end"));
}

TEST(Routine, WaitUntilIsCheckedOncePerFrame)
{
    Fixture f;
    int checks = 0;
    bool open = false;
    // The routine gets its data as parameters, not captures. The lambda is a temporary that is
    // gone after this statement, while parameters are kept in the coroutine's own frame.
    f.runner.StartRoutine([](Runner& runner, int& checks, bool& open) -> Routine {
        co_await WaitUntil{[&]() {
            ++checks;
            return open;
        }};
        runner.journal.push_back("opened");
    }(f.runner, checks, open));
    f.test.Step(3);
    // Three frames, three checks: the condition is not tested when the wait begins.
    EXPECT_EQ(checks, 3);
    open = true;
    f.test.Step();
    EXPECT_THAT(f.runner.journal, ElementsAre("opened"));
    f.test.Step();
    // Once the condition has held, it is not asked again.
    EXPECT_EQ(checks, 4);
}

TEST(Routine, StopEndsItByHandleOrAllAtOnce)
{
    Fixture f;
    const RoutineHandle first = f.runner.StartRoutine(f.runner.Forever());
    f.runner.StartRoutine(f.runner.Forever());
    f.test.Step();
    EXPECT_EQ(f.runner.journal.size(), 2u);
    f.runner.StopRoutine(first);
    f.runner.StopRoutine(first); // stopping twice is harmless
    f.test.Step();
    // Two ticks from the first frame and one from the second, as only the other routine is left.
    EXPECT_EQ(f.runner.journal.size(), 3u);
    f.runner.StopAllRoutines();
    f.test.Step();
    EXPECT_EQ(f.runner.journal.size(), 3u);
    EXPECT_EQ(f.test.GetWorld().Routines().Count(), 0u);
}

TEST(Routine, EndsWhenItsObjectIsDeactivatedOrDestroyedButNotWhenDisabled)
{
    Fixture f;
    f.runner.StartRoutine(f.runner.Forever());
    f.runner.SetEnabled(false);
    f.test.Step();
    EXPECT_EQ(f.runner.journal.size(), 1u) << "a disabled component's routines go on";
    // Going inactive ends the routines at once, and becoming active again in the same frame does
    // not bring them back.
    f.runner.Owner().SetActive(false);
    f.runner.Owner().SetActive(true);
    f.test.Step();
    EXPECT_EQ(f.runner.journal.size(), 1u) << "deactivation ended it";

    f.runner.StartRoutine(f.runner.Forever());
    Destroy(&f.runner.Owner());
    f.test.Step(2);
    // The runner may be gone by now, so the world is asked instead of the journal.
    EXPECT_EQ(f.test.GetWorld().Routines().Count(), 0u);
}

TEST(Routine, CannotStartOnAnInactiveObject)
{
    Fixture f;
    LogCapture capture;
    f.runner.Owner().SetActive(false);
    // The returned handle tests false when nothing was started.
    EXPECT_FALSE(f.runner.StartRoutine(f.runner.Forever()));
    EXPECT_TRUE(capture.Contains("inactive", LogLevel::Warning));
}

TEST(Routine, AnExceptionEndsItAndIsLogged)
{
    Fixture f;
    LogCapture capture;
    f.runner.StartRoutine(f.runner.Throws());
    // The first step resumes the routine and it throws; the exception must not leave Step.
    f.test.Step(2);
    EXPECT_TRUE(capture.Contains("routine broke", LogLevel::Error));
    EXPECT_EQ(f.test.GetWorld().Routines().Count(), 0u);
}

TEST(Routine, StoppingItselfTakesEffectAtItsNextWait)
{
    Fixture f;
    f.runner.StartRoutine(f.runner.StopsItself());
    f.test.Step(2);
    EXPECT_THAT(f.runner.journal, ElementsAre("before"));
}

TEST(Routine, EndOfFrameResumesInTheSameFrameAfterLateUpdate)
{
    Fixture f;
    f.runner.StartRoutine([](Runner& runner) -> Routine {
        co_await EndOfFrame{};
        runner.journal.push_back("end 0");
        // This wait begins during the end of frame itself and must last until the next frame's
        // end, not finish in the same pass.
        co_await EndOfFrame{};
        runner.journal.push_back("end 1");
    }(f.runner));
    f.test.Step();
    EXPECT_THAT(f.runner.journal, ElementsAre("end 0"));
    f.test.Step();
    EXPECT_THAT(f.runner.journal, ElementsAre("end 0", "end 1"));
}

} // namespace
