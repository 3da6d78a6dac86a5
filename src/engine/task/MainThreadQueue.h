// MainThreadQueue: work handed to the main thread. Any thread may Post a callable; the world runs the
// queue once per frame, in its continuation phase (after the end-of-frame waits, before deferred
// destroys). Items run in the order they were posted. An item posted while the queue runs waits for the
// next frame's phase, so a continuation never runs in the pass that scheduled it.
//
// Task continuations use the frame-stamped form: "not before frame N". Items due in one phase run in the
// order they were posted, except completions, which take the place in that order of the moment their
// work was started (BeginCompletion), so that work finishing on workers in any order completes in the
// order it was asked for. An exception escaping an item goes to the log; the other items still run.
//
// Deterministic mode (the headless backend switches it on): a completion announced for frame N is
// waited for at frame N's phase, so worker results land in the same frame on every run, however the
// workers are scheduled. Without it (a real-time window) the frame never waits; a late result lands in
// the first phase after it arrives.
//
// Each world owns one queue (World::MainThread()); workers keep it through a shared pointer, so work that
// finishes after its world is gone posts into a queue nobody runs, and nothing dangles. Coroutine
// continuations still waiting when the queue is destroyed are destroyed with it.
#pragma once

#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue
{
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;
    ~MainThreadQueue();

    // From any thread: runs in the next continuation phase.
    void Post(std::function<void()> action);
    // From any thread: runs in the continuation phase of frame notBeforeFrame or a later one.
    void PostAt(std::int64_t notBeforeFrame, std::function<void()> action);
    // Resumes a suspended coroutine in the continuation phase of notBeforeFrame or later; the queue owns
    // the coroutine until then (it is destroyed, not resumed, if the queue goes first).
    void PostResume(std::int64_t notBeforeFrame, std::coroutine_handle<> coroutine);

    // Announces work whose completion will be posted (from any thread) with PostCompletion; the result
    // is due at dueFrame. Returns the ticket to post it with.
    std::uint64_t BeginCompletion(std::int64_t dueFrame);
    // From any thread: the completion of the announced work, run at its due frame or later.
    void PostCompletion(std::uint64_t ticket, std::function<void()> action);
    void SetDeterministic(bool deterministic);
    bool IsDeterministic() const;

    // Main thread: runs every item due at this frame that was posted before the call began (waiting
    // first, in deterministic mode, for announced completions due by now).
    void Run(std::int64_t frame);
    // The frame the owning world is in (0 before its first frame); set by the world, read by tasks.
    std::int64_t CurrentFrame() const;
    void SetCurrentFrame(std::int64_t frame);
    std::size_t PendingCount() const;
    // Drops every waiting item (waiting coroutines are destroyed); the world does this as it goes.
    void Clear();

    // The current world's queue (asserts that there is a current world).
    static MainThreadQueue& Current();
    static std::shared_ptr<MainThreadQueue> CurrentShared();

private:
    struct Item
    {
        std::int64_t notBefore = 0;
        std::uint64_t order = 0;
        std::function<void()> action;
        std::coroutine_handle<> coroutine;
    };
    struct Announced
    {
        std::uint64_t ticket;
        std::int64_t dueFrame;
    };

    void WaitForAnnounced(std::int64_t frame);

    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<Item> _items;
    std::vector<Announced> _announced;
    std::uint64_t _nextOrder = 1;
    std::int64_t _frame = 0;
    bool _deterministic = false;
};

} // namespace Engine
