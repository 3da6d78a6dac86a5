/*
 * Drives TimerTask directly, without a world: each test feeds chosen deltas to SystemUpdate, then
 * checks when timers fired and what the loop and repeat groups still hold. FiringLog hands out
 * actions that write the current frame number into their own row, so a test can compare exact
 * frames instead of totals. A stop shows in lookups at once, but TaskCount drops only in a later
 * update, so the tests run one more update before they expect a slot to be gone.
 */
#include "voskari/task_system/core/TimerTask.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Voskari::TaskDomain::Core::TimerTask;
using Action = TimerTask::Action;

// Records the frames (counted from 1) in which each action fired.
struct FiringLog
{
    int frame = 0;
    // One row per Make call, in call order.
    std::vector<std::vector<int>> fired;

    Action Make(std::function<void()> extra = {})
    {
        const std::size_t index = fired.size();
        fired.emplace_back();
        // The action keeps an index, not a reference to its row, because a later Make can
        // reallocate the outer vector. It also captures this, so the log must stay in place while
        // timers can still call it.
        return Action([this, index, extra] {
            fired[index].push_back(frame);
            if (extra)
                extra();
        });
    }
    void Frames(TimerTask& timers, int count, double delta)
    {
        for (int i = 0; i < count; ++i) {
            ++frame;
            timers.SystemUpdate(delta);
        }
    }
};

TEST(TimerTaskTest, LoopTimersCarryTheSurplusAndFireAtMostOncePerFrame)
{
    struct Case
    {
        const char* name;
        float interval;
        std::vector<double> deltas;
        std::vector<int> firings;
    };
    // At 0.4 s a frame the total reaches 1.2 in frame 3, which fires and leaves 0.2; frame 5
    // brings it to about 1.0 and frame 8 to 1.2 again. The 3.5 s frame fires once and leaves 2.5,
    // which pays for frames 2 and 3 even though their deltas are zero; the last 0.5 is not enough.
    const Case cases[] = {
        {"frames of 0.4 s", 1.0f, std::vector<double>(8, static_cast<double>(0.4f)), {3, 5, 8}},
        {"one long frame", 1.0f, {3.5, 0.0, 0.0, 0.0, 0.0}, {1, 2, 3}},
        {"zero deltas", 1.0f, std::vector<double>(5, 0.0), {}},
    };
    for (const Case& c : cases) {
        TimerTask timers;
        FiringLog log;
        timers.StartLoopTimerTask(log.Make(), c.interval, 0.0);
        for (double delta : c.deltas)
            log.Frames(timers, 1, delta);
        EXPECT_EQ(log.fired[0], c.firings) << c.name;
    }
}

TEST(TimerTaskTest, RepeatTimersFireTheirCountThenStayPresentUntilStopped)
{
    struct Case
    {
        int repeatCount;
        int expectedFirings;
    };
    // Zero and negative counts never fire, yet still occupy a slot. 40000 is beyond a signed
    // 16-bit counter.
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{-2, 0}, Case{40000, 40000}}) {
        TimerTask timers;
        int fired = 0;
        const Action action([&fired] { ++fired; });
        timers.StartRepeatTimerTask(action, 0.0f, c.repeatCount);
        // With a zero interval a timer fires once per update, so five updates more than the
        // largest count prove that it stops by itself.
        for (int i = 0; i < 40005; ++i)
            timers.SystemUpdate(0.02);
        EXPECT_EQ(fired, c.expectedFirings) << c.repeatCount;
        EXPECT_TRUE(timers.IsRepeatTimerTaskExist(action)) << c.repeatCount;
        timers.StartRepeatTimerTask(action, 0.0f, 5); // ignored: the action is still present
        timers.SystemUpdate(0.02);
        EXPECT_EQ(fired, c.expectedFirings) << c.repeatCount;
        EXPECT_TRUE(timers.StopRepeatTimerTask(action));
        EXPECT_FALSE(timers.StopRepeatTimerTask(action));
        timers.SystemUpdate(0.02);
        EXPECT_EQ(timers.RepeatGroup().TaskCount(), 0);
    }
}

TEST(TimerTaskTest, GroupsGrowByTenAndStopsKeepEveryOtherTimerFiringAndFound)
{
    TimerTask timers;
    FiringLog log;
    std::vector<Action> actions;
    for (int i = 0; i < 21; ++i) {
        actions.push_back(log.Make());
        timers.StartLoopTimerTask(actions.back(), 0.0f, 0.0);
    }
    // 21 timers in steps of ten need room for 30.
    EXPECT_EQ(timers.LoopGroup().Capacity(), 30);
    EXPECT_EQ(timers.LoopGroup().TaskCount(), 21);
    log.Frames(timers, 1, 0.02);
    // Two stops in one frame, one of them the last slot, and a stop and restart of another action.
    EXPECT_TRUE(timers.StopLoopTimerTask(actions[3]));
    EXPECT_TRUE(timers.StopLoopTimerTask(actions[20]));
    EXPECT_TRUE(timers.StopLoopTimerTask(actions[7]));
    timers.StartLoopTimerTask(actions[7], 0.0f, 0.0);
    log.Frames(timers, 2, 0.02);
    EXPECT_EQ(timers.LoopGroup().TaskCount(), 19);
    for (int i = 0; i < 21; ++i) {
        const bool stopped = i == 3 || i == 20;
        EXPECT_EQ(timers.IsLoopTimerTaskExist(actions[static_cast<std::size_t>(i)]), !stopped) << i;
        // Stopped actions fired only in frame 1. Action 7, stopped and restarted between frames,
        // misses none of the three.
        EXPECT_EQ(log.fired[static_cast<std::size_t>(i)].size(), stopped ? 1u : 3u) << i;
        EXPECT_EQ(timers.StopLoopTimerTask(actions[static_cast<std::size_t>(i)]), !stopped) << i;
    }
    EXPECT_EQ(timers.LoopGroup().TaskCount(), 19); // cleaned up in the next frame
    timers.SystemUpdate(0.02);
    EXPECT_EQ(timers.LoopGroup().TaskCount(), 0);
}

TEST(TimerTaskTest, ActionsMayStopTheirOwnTimerOrStartOthersDuringThePass)
{
    TimerTask timers;
    FiringLog log;
    Action self;
    Action started = log.Make();
    self = log.Make([&] {
        timers.StopRepeatTimerTask(self);
        timers.StartRepeatTimerTask(started, 0.0f, 2);
    });
    timers.StartRepeatTimerTask(self, 0.0f, 5);
    log.Frames(timers, 3, 0.02);
    // Row 1 belongs to self, which was made second. Its own stop discards the four repeats it had
    // left.
    EXPECT_EQ(log.fired[1], (std::vector<int>{1}));
    // Started during the pass, stepped in that same pass.
    EXPECT_EQ(log.fired[0], (std::vector<int>{1, 2}));
    EXPECT_FALSE(timers.IsRepeatTimerTaskExist(self));
    EXPECT_TRUE(timers.IsRepeatTimerTaskExist(started));
}

TEST(TimerTaskTest, EmptyActionsAreIgnoredAndAnActionCanHaveOneTimerOfEachKind)
{
    TimerTask timers;
    timers.StartLoopTimerTask(Action(), 1.0f, 0.0);
    EXPECT_EQ(timers.LoopGroup().TaskCount(), 0);
    EXPECT_FALSE(timers.StopLoopTimerTask(Action()));
    int fired = 0;
    const Action action([&fired] { ++fired; });
    timers.StartLoopTimerTask(action, 0.0f, 0.0);
    timers.StartLoopTimerTask(action, 0.0f, 0.0);
    timers.StartRepeatTimerTask(action, 0.0f, 1);
    timers.SystemUpdate(0.02);
    // One loop firing plus one repeat firing; had the duplicate loop start been accepted, this
    // would be 3.
    EXPECT_EQ(fired, 2);
    // A start time counts towards the first firing.
    TimerTask seeded;
    int early = 0;
    seeded.StartLoopTimerTask(Action([&early] { ++early; }), 1.0f, 0.9);
    seeded.SystemUpdate(0.1);
    EXPECT_EQ(early, 1);
}

} // namespace
