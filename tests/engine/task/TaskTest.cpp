/*
 * Drives coroutine tasks, the worker pool and the main-thread queue against a headless world that
 * a test advances by hand. Small coroutines supply tasks that finish at once, fail, or wait on
 * another task. A suspended awaiter continues through the queue of the current world, so a test
 * that awaits builds its world first and then calls Step to let the awaiter run. Errors travel the
 * same way as results: they are stored in the task and rethrown to whoever awaits it or reads its
 * result. The last tests end the world while coroutines are suspended and count what is destroyed.
 */
#include "engine/task/Task.h"

#include "engine/log/Log.h"
#include "engine/task/TaskSource.h"
#include "engine/task/ThreadPool.h"
#include "support/CoreTestWorld.h"

#include <atomic>
#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

Task<int> Immediate(int value)
{
    co_return value;
}

// The inner task is taken by value, so the coroutine frame holds it while suspended. The vector is
// a reference and must outlive the frame. The frame number is recorded after the await, so it is
// the frame of resumption, not of the call.
Task<int> AddOne(Task<int> inner, std::vector<std::int64_t>& resumedInFrames)
{
    const int value = co_await inner;
    resumedInFrames.push_back(World::Current().Clock().FrameCount());
    co_return value + 1;
}

Task<void> Fails()
{
    throw std::runtime_error("load failed");
    // Never reached, but its presence makes this function a coroutine. Without it the exception
    // would leave the call itself instead of being stored in the returned task.
    co_return;
}

Task<std::string> CatchesFrom(Task<void> failing)
{
    try {
        // The stored error is rethrown here, inside the try block, after the awaiter resumes.
        co_await failing;
        co_return "no error";
    } catch (const std::exception& e) {
        co_return std::string("caught: ") + e.what();
    }
}

// Steps until the task completes; the frame count it took, or -1.
template <class T>
int FramesUntilDone(Testing::CoreTestWorld& test, const Task<T>& task, int limit = 500)
{
    // The check follows the step, so a task that was complete before the call also reports 1.
    for (int frame = 1; frame <= limit; ++frame) {
        test.Step();
        if (task.IsCompleted()) {
            return frame;
        }
    }
    return -1;
}

TEST(Task, AnAwaiterResumesInALaterFrameEvenWhenTheTaskIsDone)
{
    Testing::CoreTestWorld test;
    std::vector<std::int64_t> resumed;
    Task<int> inner = Immediate(41);
    ASSERT_TRUE(inner.IsCompleted());
    Task<int> outer = AddOne(inner, resumed);
    EXPECT_FALSE(outer.IsCompleted()) << "awaiting never completes synchronously";
    test.Step();
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 42);
    EXPECT_THAT(resumed, ElementsAre(1));

    // A chain of two awaits takes two frames: each resumes a frame after the other completed.
    Task<int> chained = AddOne(AddOne(Immediate(0), resumed), resumed);
    // The inner AddOne resumes in frame 2 and yields 1, and the outer one resumes in frame 3. With
    // the first part's entry the list reads 1, 2, 3.
    EXPECT_EQ(FramesUntilDone(test, chained), 2);
    EXPECT_THAT(resumed, ElementsAre(1, 2, 3));
}

TEST(Task, ErrorsReachTheAwaiter)
{
    Testing::CoreTestWorld test;
    Task<std::string> caught = CatchesFrom(Fails());
    test.Step();
    EXPECT_EQ(caught.Result(), "caught: load failed");

    Task<void> failed = Fails();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST(Task, AFailedTaskNobodyAwaitedReachesTheLog)
{
    Testing::CoreTestWorld test;
    LogCapture capture;
    {
        // The error is never looked at, so the end of this scope is the last chance to report it.
        Task<void> dropped = Fails();
    }
    EXPECT_TRUE(capture.Contains("load failed", LogLevel::Error));

    // Drops the first message, which would otherwise make the later check fail.
    capture.Clear();
    {
        // Reading Error() counts as handling the failure, so the end of this scope logs nothing.
        Task<void> handled = Fails();
        (void)handled.Error();
    }
    EXPECT_FALSE(capture.Contains("load failed"));
}

TEST(Task, WhenAllKeepsListOrderAndFailsWithTheFirstError)
{
    Testing::CoreTestWorld test;
    TaskSource<int> slow;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{slow.GetTask(), Immediate(2), Immediate(3)});
    test.Step();
    EXPECT_FALSE(all.IsCompleted());
    // The first list entry finishes last, yet its value comes out first. The combined task
    // completes within this call, as no step lies between it and the read.
    slow.SetResult(1);
    EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));

    LogCapture capture;
    TaskSource<void> first;
    TaskSource<void> second;
    Task<void> both = WhenAll(std::vector<Task<void>>{first.GetTask(), second.GetTask()});
    // The second source fails earlier in time, but position in the list decides which error the
    // combined task carries. The other error goes to the log instead of being lost.
    second.SetError("second broke");
    first.SetError("first broke");
    ASSERT_TRUE(both.IsFaulted());
    EXPECT_THROW(
        {
            try {
                both.Result();
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "first broke");
                // Rethrown so that EXPECT_THROW can check the exception type after the text has
                // been compared.
                throw;
            }
        },
        TaskError);
    EXPECT_TRUE(capture.Contains("second broke", LogLevel::Error));

    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsSucceeded());
}

TEST(Task, AnAbandonedSourceFailsItsTask)
{
    Testing::CoreTestWorld test;
    Task<int> orphan;
    {
        // Goes out of scope without a result, which faults the task already handed out.
        TaskSource<int> source;
        orphan = source.GetTask();
    }
    ASSERT_TRUE(orphan.IsFaulted());
    EXPECT_THROW(orphan.Result(), TaskError);

    TaskSource<int> once;
    EXPECT_TRUE(once.SetResult(1));
    // The first result wins: a second one is refused with false and the value stays 1.
    EXPECT_FALSE(once.SetResult(2));
    EXPECT_EQ(once.GetTask().Result(), 1);
}

TEST(ThreadPool, RunWorksOffTheMainThreadAndCompletesOnIt)
{
    Testing::CoreTestWorld test;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workedOn;
    // The job writes to locals by reference, so they must live until it has run. The thread id is
    // compared after completion, when the worker has finished writing it.
    Task<int> task = ThreadPool::Shared().Run([&]() {
        workedOn = std::this_thread::get_id();
        return 7;
    });
    std::thread::id completedOn;
    task.OnCompleted([&]() { completedOn = std::this_thread::get_id(); });
    EXPECT_EQ(FramesUntilDone(test, task), 1) << "a headless world waits for worker results in a fixed frame";
    EXPECT_EQ(task.Result(), 7);
    EXPECT_NE(workedOn, mainThread);
    EXPECT_EQ(completedOn, mainThread);

    Task<void> failing = ThreadPool::Shared().Run([]() { throw std::runtime_error("worker broke"); });
    FramesUntilDone(test, failing);
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST(ThreadPool, ParallelForVisitsEveryIndexOnceAndRethrowsTheLowestError)
{
    ThreadPool pool(4);
    std::vector<std::atomic<int>> visits(1000);
    pool.ParallelFor(visits.size(), [&](std::size_t i) { visits[i].fetch_add(1); });
    EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](const auto& v) { return v.load() == 1; }));

    try {
        // Two items throw on different indices. The lowest index decides which error comes out,
        // not the order in which the workers reach them.
        pool.ParallelFor(100, [](std::size_t i) {
            if (i == 10 || i == 90) {
                throw std::runtime_error("item " + std::to_string(i));
            }
        });
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "item 10");
    }

    // Nested use from inside a worker does not deadlock.
    std::atomic<int> inner{0};
    // Eight outer items on a pool of 4 make 8 * 8 = 64 inner calls.
    pool.ParallelFor(8, [&](std::size_t) { pool.ParallelFor(8, [&](std::size_t) { inner.fetch_add(1); }); });
    EXPECT_EQ(inner.load(), 64);
}

TEST(ThreadPool, ParallelForEachAsyncCompletesOnTheMainThread)
{
    Testing::CoreTestWorld test;
    std::vector<int> values(64, 1);
    Task<void> task = ThreadPool::Shared().ParallelForEachAsync(values, [](int& v) { v *= 3; });
    EXPECT_EQ(FramesUntilDone(test, task), 1);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](int v) { return v == 3; }));
}

TEST(MainThreadQueue, ItemsPostedFromWorkersRunInTheContinuationPhaseInOrder)
{
    Testing::CoreTestWorld test;
    std::vector<int> order;
    std::thread worker([&]() {
        for (int i = 0; i < 3; ++i) {
            test.GetWorld().MainThread().Post([&order, i]() { order.push_back(i); });
        }
    });
    // Joined before the step, so the three items are queued and their order is settled.
    worker.join();
    EXPECT_TRUE(order.empty());
    LogCapture capture;
    // A throwing item must not stop the queue: the one posted after it still runs in the same
    // step.
    test.GetWorld().MainThread().Post([]() { throw std::runtime_error("posted broke"); });
    test.GetWorld().MainThread().Post([&]() {
        // Posted while the queue runs: waits for the next frame.
        test.GetWorld().MainThread().Post([&order]() { order.push_back(99); });
    });
    test.Step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    EXPECT_TRUE(capture.Contains("posted broke", LogLevel::Error));
    test.Step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 99));
}

TEST(Task, AwaitersOfAWorldThatGoesAwayAreDestroyedNotLeaked)
{
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    {
        // Locals go in reverse order: first the waiter handle, then the source, which fails the
        // awaited task, and the world last.
        Testing::CoreTestWorld test;
        TaskSource<int> never;
        // The lambda captures nothing because the closure is a temporary that dies before the
        // coroutine ends. Parameters are copied into the frame instead, so keep lives as long as
        // the frame does.
        auto waiter = [](Task<int> task, std::shared_ptr<int> keep) -> Task<void> {
            co_await task;
            ++*keep;
        }(never.GetTask(), std::move(alive));
        test.Step();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

} // namespace

namespace {

// Counts its destruction: a frame's locals go when the frame is destroyed.
struct FrameProbe
{
    int* destroyed;
    ~FrameProbe() { ++*destroyed; }
};

Task<void> AwaitsNextFrame(int* destroyed)
{
    // Built in place and never copied, so one frame adds exactly one to the counter.
    FrameProbe probe{destroyed};
    co_await Immediate(1); // resumes in the next frame, through the world's queue
}

Task<void> AwaitsAll(std::vector<Task<void>> tasks, int* destroyed)
{
    FrameProbe probe{destroyed};
    // Kept as a local, so the frame itself owns the combined task it waits for.
    Task<void> all = WhenAll(std::move(tasks));
    co_await all;
}

Task<void> AwaitsTask(Task<void> inner, int* destroyed)
{
    FrameProbe probe{destroyed};
    co_await inner;
}

// A world that goes while a chain of tasks is suspended takes the whole chain with it: the frames await
// one another (directly and through WhenAll) and hold what they await, so nothing else could free them.
TEST(Task, FramesSuspendedWhenTheirWorldGoesAreDestroyed)
{
    int destroyed = 0;
    {
        Testing::CoreTestWorld test;
        // The world is never stepped, so this frame is still suspended when the scope ends, and
        // the two built on it are too.
        Task<void> inner = AwaitsNextFrame(&destroyed);
        Task<void> all = AwaitsAll({inner}, &destroyed);
        Task<void> outer = AwaitsTask(all, &destroyed);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 3);
}

} // namespace
