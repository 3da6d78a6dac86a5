/*
 * Completes tasks and wakes what waits for them. A waiter is either a callback, run inside Finish,
 * or a suspended coroutine, handed to its world's MainThreadQueue for a later frame. Fail and the
 * typed Succeed both go through Finish, while Abandon drops the waiters of a task that will never
 * complete. WhenAll uses the callbacks to complete one state from many.
 */
#include "engine/task/Task.h"

#include "engine/log/Log.h"

namespace Engine {

std::string DescribeError(const std::exception_ptr& error)
{
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

namespace TaskDetail {

StateBase::~StateBase()
{
    if (_completed && _error && !_observed) {
        Log::ErrorF("A task failed and nothing awaited it: {0}", DescribeError(_error));
    }
    // Awaiters of a task that can no longer complete are destroyed rather than left suspended forever.
    for (auto& waiter : _waiters) {
        if (waiter.coroutine) {
            waiter.coroutine.destroy();
        }
    }
}

void StateBase::Abandon()
{
    std::vector<Waiter> waiters;
    // The list is emptied first, so code run by a dying frame finds no handle here to destroy
    // again. Callbacks go with the local list; for WhenAll that releases a hold on its guard.
    waiters.swap(_waiters);
    for (auto& waiter : waiters) {
        if (waiter.coroutine) {
            std::exchange(waiter.coroutine, {}).destroy();
        }
    }
}

void StateBase::LogSecondaryError(const std::exception_ptr& error)
{
    Log::ErrorF("A task failed alongside another: {0}", DescribeError(error));
}

void StateBase::Fail(std::exception_ptr error)
{
    assert(!_completed && "a task completed twice");
    _error = std::move(error);
    Finish();
}

void StateBase::Finish()
{
    // Set before the waiters run, so a callback that registers another has it called at once
    // instead of added to a list already drained.
    _completed = true;
    std::vector<Waiter> waiters;
    waiters.swap(_waiters);
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        Waiter& waiter = waiters[i];
        if (waiter.coroutine) {
            if (auto queue = waiter.queue.lock()) {
                // A task completing in frame 7 queues its awaiter for frame 8 at the earliest, on
                // the queue of the world that began the await.
                queue->PostResume(queue->CurrentFrame() + 1, std::exchange(waiter.coroutine, {}));
            } else {
                std::exchange(waiter.coroutine, {}).destroy(); // its world is gone
            }
        } else if (waiter.callback) {
            try {
                waiter.callback();
            } catch (...) {
                Log::ErrorF("A task completion callback failed: {0}",
                            DescribeError(std::current_exception()));
            }
        }
    }
}

void StateBase::OnCompleted(std::function<void()> callback)
{
    if (_completed) {
        callback();
        return;
    }
    _waiters.push_back(Waiter{std::move(callback), {}, {}});
}

void StateBase::ResumeLater(std::coroutine_handle<> awaiter)
{
    if (_completed) {
        MainThreadQueue& queue = MainThreadQueue::Current();
        queue.PostResume(queue.CurrentFrame() + 1, awaiter);
        return;
    }
    _waiters.push_back(Waiter{{}, awaiter, MainThreadQueue::CurrentShared()});
}

} // namespace TaskDetail

Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    auto state = std::make_shared<TaskDetail::State<void>>();
    auto all = std::make_shared<std::vector<Task<void>>>(std::move(tasks));
    // The callbacks share this guard: if all of them are dropped before the state completes, its
    // destructor abandons the state and so destroys the frames awaiting it.
    auto guard = std::make_shared<TaskDetail::AbandonGuard>(state);
    TaskDetail::WhenEachCompleted(all, [state, all, guard]() {
        if (std::exception_ptr error = TaskDetail::FirstError(*all)) {
            state->Fail(error);
        } else {
            state->Succeed();
        }
    });
    return Task<void>(std::move(state));
}

} // namespace Engine
