#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Voskari::TaskDomain::Core::TaskSystem;
using Action = TaskSystem::Action;

// Named actions that write their name into a shared journal when called.
struct Step
{
    std::vector<std::string>* journal = nullptr;
    std::string name;
    std::function<void()> extra;

    void Run()
    {
        journal->push_back(name);
        if (extra)
            extra();
    }
};

class TaskSystemTest : public ::testing::Test
{
protected:
    TaskSystemTest() : tasks(world.CreateObject("TaskSystem").AddComponent<TaskSystem>()) {}

    // Steps named a, b, c...; each is registered once in the per-frame list.
    void RegisterSteps(const std::string& names)
    {
        steps.reserve(names.size());
        for (char name : names) {
            steps.push_back(Step{&journal, std::string(1, name), {}});
        }
        for (Step& step : steps)
            tasks.RegisterUpdateTask(ActionOf(step));
    }
    Step& StepNamed(char name) { return steps[static_cast<std::size_t>(name - 'a')]; }
    static Action ActionOf(Step& step) { return Action(&step, &Step::Run); }

    void Frame() { world.Step(0.02f); }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    Engine::World world;
    TaskSystem& tasks;
    std::vector<Step> steps;
    std::vector<std::string> journal;
};

TEST_F(TaskSystemTest, ListsGrowInTheirStepsWhenFull)
{
    struct Case
    {
        const char* list;
        std::function<int(Action)> add;
        std::function<int()> length;
        int capacity;
        int grown;
    };
    const std::vector<Case> cases = {
        {"per-frame", [&](Action a) { return tasks.RegisterUpdateTask(a); },
         [&] { return tasks.UpdateArrayLength(); }, 15, 25},
        {"late", [&](Action a) { return tasks.RegisterLateUpdateTask(a); },
         [&] { return tasks.LateUpdateArrayLength(); }, 5, 10},
        {"fixed", [&](Action a) { return tasks.RegisterFixedUpdateTask(a); },
         [&] { return tasks.FixedUpdateArrayLength(); }, 10, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.length(), c.capacity) << c.list;
        for (int i = 0; i < c.capacity; ++i) {
            EXPECT_EQ(c.add(Action([] {})), i) << c.list;
        }
        EXPECT_EQ(c.length(), c.capacity) << c.list;
        EXPECT_EQ(c.add(Action([] {})), c.capacity) << c.list;
        EXPECT_EQ(c.length(), c.grown) << c.list;
    }
}

TEST_F(TaskSystemTest, NothingRunsUntilTheListsAreSwitchedOn)
{
    Step perFrame{&journal, "update", {}}, late{&journal, "late", {}}, fixed{&journal, "fixed", {}};
    tasks.RegisterUpdateTask(ActionOf(perFrame));
    tasks.RegisterLateUpdateTask(ActionOf(late));
    tasks.RegisterFixedUpdateTask(ActionOf(fixed));

    Frame();
    Frame();
    EXPECT_TRUE(TakeJournal().empty());

    tasks.EnableUpdate();
    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"fixed", "update", "late"}));

    tasks.DisableUpdate();
    Frame();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(TaskSystemTest, UnregisteringMovesTheLastEntryIntoTheFreedSlot)
{
    tasks.EnableUpdate();
    RegisterSteps("abcd");
    tasks.RegisterUpdateTask(ActionOf(StepNamed('b'))); // b twice: a b c d b

    tasks.UnRegisterUpdateTask(Action([] {}));            // never registered: nothing changes
    tasks.UnRegisterUpdateTask(ActionOf(StepNamed('b'))); // the first b goes, the last entry takes its place
    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a", "b", "c", "d"}));

    tasks.UnRegisterUpdateTask(ActionOf(StepNamed('a')));
    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"d", "b", "c"}));
    EXPECT_EQ(tasks.UpdateCount(), 3);
}

// The pass reads the count once and walks slots by index, so removals during it follow the slot moves.
struct PassCase
{
    const char* what;
    char remover;
    char removed;
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;

    // Printed by its name, so the listed test names stay the same from run to run.
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }
};

class TaskSystemPassTest : public TaskSystemTest, public ::testing::WithParamInterface<PassCase>
{};

TEST_P(TaskSystemPassTest, UnregisteringDuringAPassFollowsTheSlotMoves)
{
    const PassCase& c = GetParam();
    tasks.EnableUpdate();
    RegisterSteps("abcd");
    bool once = false;
    StepNamed(c.remover).extra = [&] {
        if (!std::exchange(once, true))
            tasks.UnRegisterUpdateTask(ActionOf(StepNamed(c.removed)));
    };
    Frame();
    EXPECT_EQ(TakeJournal(), c.firstFrame);
    Frame();
    EXPECT_EQ(TakeJournal(), c.secondFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, TaskSystemPassTest,
    ::testing::Values(PassCase{"itself", 'b', 'b', {"a", "b", "c", "d"}, {"a", "d", "c"}},
                      PassCase{"theLastEntry", 'a', 'd', {"a", "b", "c"}, {"a", "b", "c"}},
                      PassCase{"aLaterEntryNotTheLast", 'a', 'b', {"a", "d", "c", "d"}, {"a", "d", "c"}}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.what); });

// The action being called must outlive its own removal and the list's growth (a sanitizer build shows it).
TEST_F(TaskSystemTest, AnActionMayRemoveItselfAndGrowTheListWhileItRuns)
{
    tasks.EnableUpdate();
    Action* outside = nullptr;
    outside = new Action([this, &outside, note = std::string("still here after removing itself")] {
        {
            const Action mine = std::move(*outside); // the only copy besides the list's
            delete std::exchange(outside, nullptr);
            tasks.UnRegisterUpdateTask(mine); // the last entry: its slot is emptied
            for (int i = 0; i < 30; ++i)
                tasks.RegisterUpdateTask(Action([] {}));
        }
        journal.push_back(note); // reads a capture of the running action
    });
    tasks.RegisterUpdateTask(*outside);
    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"still here after removing itself"}));
    EXPECT_EQ(tasks.UpdateCount(), 30);
}

TEST_F(TaskSystemTest, AThrowingActionEndsThatPassAndIsLogged)
{
    tasks.EnableUpdate();
    RegisterSteps("abc");
    bool fail = true;
    StepNamed('b').extra = [&] {
        if (std::exchange(fail, false))
            throw std::runtime_error("broken step");
    };

    Engine::LogCapture capture;
    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(capture.Contains("broken step", Engine::LogLevel::Error));

    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(tasks.UpdateCount(), 3);
}

// A component whose per-frame action belongs to it; destroyed, the action is skipped.
class Ticker final : public Engine::Component
{
public:
    void Tick() { ++ticks; }
    int ticks = 0;
};

// A destroyed target's actions are unregistered as UnRegisterUpdateTask would (the last entry takes the
// freed slot): at once when it goes outside a pass, at the end of the pass that skipped them when it goes
// during one.
TEST_F(TaskSystemTest, AnActionWhoseTargetWasDestroyedIsSkippedThenUnregistered)
{
    tasks.EnableUpdate();
    Ticker& ticker = world.CreateObject("Ticker").AddComponent<Ticker>();
    RegisterSteps("ab");
    tasks.RegisterUpdateTask(Action(&ticker, &Ticker::Tick));
    tasks.RegisterUpdateTask(ActionOf(StepNamed('a')));
    tasks.RegisterUpdateTask(Action(&ticker, &Ticker::Tick));
    tasks.RegisterUpdateTask(ActionOf(StepNamed('b'))); // a b T a T b
    Frame();
    EXPECT_EQ(ticker.ticks, 2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a", "b", "a", "b"}));

    Engine::Destroy(&ticker.Owner()); // the first goes (the last entry, b, takes its slot), then the second
    EXPECT_EQ(tasks.UpdateCount(), 4);
    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a", "b", "b", "a"}));

    // Destroyed by an action of the running pass: skipped in it, unregistered when it has called the rest.
    Ticker& doomed = world.CreateObject("Doomed").AddComponent<Ticker>();
    int doomedTicks = 0;
    tasks.RegisterUpdateTask(Action::Bound(&doomed, [&doomed] { Engine::Destroy(&doomed.Owner()); }));
    tasks.RegisterUpdateTask(Action::Bound(&doomed, [&doomedTicks] { ++doomedTicks; }));
    const int before = tasks.UpdateCount();
    Frame();
    EXPECT_EQ(doomedTicks, 0);
    EXPECT_EQ(tasks.UpdateCount(), before - 2);

    // The late and fixed lists prune the same way.
    Ticker& other = world.CreateObject("Other").AddComponent<Ticker>();
    tasks.RegisterLateUpdateTask(Action(&other, &Ticker::Tick));
    tasks.RegisterFixedUpdateTask(Action(&other, &Ticker::Tick));
    Engine::Destroy(&other.Owner());
    EXPECT_EQ(tasks.LateUpdateCount(), 0);
    EXPECT_EQ(tasks.FixedUpdateCount(), 0);
}

TEST_F(TaskSystemTest, DelaysCountScaledTimeAndNextFrameCallsWait)
{
    int delayed = 0;
    int nextFrame = 0;
    Engine::Time::SetTimeScale(0.0f);
    tasks.StartDelayTask(0.05f, Action([&] { ++delayed; }));
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(delayed, 0);

    Engine::Time::SetTimeScale(1.0f);
    Frame();
    Frame();
    EXPECT_EQ(delayed, 0);
    Frame();
    Frame();
    EXPECT_EQ(delayed, 1);

    // Asked for during a frame's update pass, the call comes in the next frame, not later in this one.
    tasks.EnableUpdate();
    bool asked = false;
    tasks.RegisterUpdateTask(Action([&] {
        if (!std::exchange(asked, true))
            tasks.DoNextFrame(Action([&] { ++nextFrame; }));
    }));
    Frame();
    EXPECT_EQ(nextFrame, 0);
    Frame();
    EXPECT_EQ(nextFrame, 1);
}

Engine::Routine TwoFrames(std::vector<std::string>& journal)
{
    journal.push_back("routine started");
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    journal.push_back("routine ended");
}

TEST_F(TaskSystemTest, RoutinesRunToTheirEndThenTheirCompletionRuns)
{
    Step done{&journal, "done", {}};
    tasks.StartCoroutineTask(TwoFrames(journal), ActionOf(done));
    Engine::Task<bool> bridged = tasks.CoroutineToTaskAsync(TwoFrames(journal));
    Frame();
    EXPECT_FALSE(bridged.IsCompleted());
    Frame();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"routine started", "routine started", "routine ended",
                                                       "done", "routine ended"}));
    ASSERT_TRUE(bridged.IsCompleted());
    EXPECT_TRUE(bridged.Result());
}

TEST_F(TaskSystemTest, ABridgedRoutineThatIsStoppedFailsItsTask)
{
    Engine::Task<bool> bridged = tasks.CoroutineToTaskAsync(TwoFrames(journal));
    tasks.StopAllTasks();
    Frame();
    ASSERT_TRUE(bridged.IsCompleted());
    EXPECT_TRUE(bridged.IsFaulted());
    EXPECT_NE(bridged.Error(), nullptr);
}

TEST_F(TaskSystemTest, TimersRunFromTheFirstFrameAndStandStillWhilePausedOrAtTimeScaleZero)
{
    int fired = 0;
    const Action tick([&fired] { ++fired; });
    tasks.StartLoopTimerTask(tick, 0.09f); // due in the fifth 0.02 s frame
    ASSERT_FALSE(tasks.IsUpdateEnabled());
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(fired, 0);
    tasks.DisableAllTimer();
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(fired, 0);
    Engine::Time::SetTimeScale(0.0f);
    tasks.EnableAllTimer();
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(fired, 0);
    Engine::Time::SetTimeScale(1.0f);
    Frame(); // the fifth frame counted
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(tasks.StopLoopTimerTask(tick));
    EXPECT_FALSE(tasks.IsLoopTimerTaskExist(tick));
}

TEST_F(TaskSystemTest, ATimerActionThatThrowsEndsThatFramesTimerPassOnly)
{
    int repeats = 0;
    bool throwing = true;
    const Action thrower([&throwing] {
        if (throwing)
            throw std::runtime_error("broken timer");
    });
    const Action counter([&repeats] { ++repeats; });
    tasks.StartLoopTimerTask(thrower, 0.0f);
    tasks.StartRepeatTimerTask(counter, 0.0f, 3);
    Engine::LogCapture capture;
    Frame();
    EXPECT_EQ(repeats, 0);
    EXPECT_TRUE(capture.Contains("broken timer", Engine::LogLevel::Error));
    throwing = false;
    Frame();
    EXPECT_EQ(repeats, 1);
}

struct TimerTarget : Engine::Component
{
    int fired = 0;
    void Fire() { ++fired; }
};

TEST_F(TaskSystemTest, ATimerWhoseTargetIsDestroyedIsNeverCalledAndFreesItsSlot)
{
    auto& target = world.CreateObject("Target").AddComponent<TimerTarget>();
    const Action fire(&target, &TimerTarget::Fire);
    tasks.StartLoopTimerTask(fire, 0.0f);
    tasks.StartRepeatTimerTask(fire, 0.0f, 40000);
    Frame();
    EXPECT_EQ(target.fired, 2);
    world.Destroy(target.Owner());
    Frame();
    Frame();
    EXPECT_FALSE(tasks.IsLoopTimerTaskExist(fire));
    EXPECT_FALSE(tasks.IsRepeatTimerTaskExist(fire));
    EXPECT_EQ(tasks.Timers().LoopGroup().TaskCount(), 0);
    EXPECT_EQ(tasks.Timers().RepeatGroup().TaskCount(), 0);
}

} // namespace
