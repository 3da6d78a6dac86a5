// Task<T>: a main-thread coroutine task, the form of every asynchronous operation of the engine and the
// framework (the container's build, loading operations, worker results).
//
//     Engine::Task<int> CountAsync() { co_await LoadAsync(); co_return 3; }
//
// Rules:
//  - A task starts at once, when its function is called, and runs up to its first co_await.
//  - Awaiting a task (co_await task) always suspends, and the awaiter resumes on the main thread in the
//    continuation phase of a later frame than the one in which the task completed (or in which the await
//    began, when the task had already completed). A chain of n awaits takes at least n frames.
//  - An exception escaping the task's body fails the task; co_await rethrows it into the awaiter, and
//    Result() rethrows it too. A failed task whose error nobody took (no await, no Result or Error call)
//    writes the error to the log when its last Task handle goes.
//  - Task handles are cheap to copy and all share one result; dropping every handle does not cancel the
//    work (the coroutine runs on to its end).
//  - A task that can never complete (its coroutine frame destroyed while suspended, as when its world goes,
//    or every task a WhenAll waited for abandoned) destroys the frames that await it, so a suspended chain
//    goes with its world instead of holding itself alive.
//  - Tasks, their completion and their awaits belong to the main thread; worker work comes back to them
//    through ThreadPool::Run or the MainThreadQueue.
//  - WhenAll(tasks) completes when every task has, with the results in list order; it fails with the
//    error of the first failed task in list order (the errors of the others go to the log).
//
// Awaiting needs a current world (its MainThreadQueue resumes the awaiter).
#pragma once

#include "engine/task/MainThreadQueue.h"

#include <cassert>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// The error of an operation that failed with a message rather than a thrown exception of its own.
class TaskError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The text of an error, for logs ("unknown error" for exceptions that are not std::exception).
std::string DescribeError(const std::exception_ptr& error);

namespace TaskDetail {

class StateBase
{
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase();

    bool IsCompleted() const { return _completed; }
    bool IsFaulted() const { return _completed && _error != nullptr; }
    // Takes the error (marks it seen); null when the task succeeded or has not completed.
    std::exception_ptr TakeError()
    {
        _observed = true;
        return _error;
    }
    void MarkObserved() { _observed = true; }

    void Fail(std::exception_ptr error);
    // Runs the callback when the task completes (at once, synchronously, when it already has).
    void OnCompleted(std::function<void()> callback);
    // Resumes the coroutine in a later frame once the task has completed.
    void ResumeLater(std::coroutine_handle<> awaiter);
    // The task will never complete: its suspended awaiters are destroyed and its callbacks dropped.
    void Abandon();

    // Logs an error that was taken but could not be passed on (WhenAll's errors after the first).
    static void LogSecondaryError(const std::exception_ptr& error);

protected:
    void Finish();

private:
    struct Waiter
    {
        std::function<void()> callback;
        std::coroutine_handle<> coroutine;
        std::weak_ptr<MainThreadQueue> queue; // the awaiting world's queue
    };

    bool _completed = false;
    bool _observed = false;
    std::exception_ptr _error;
    std::vector<Waiter> _waiters;
};

template <class T>
class State final : public StateBase
{
public:
    void Succeed(T value)
    {
        assert(!IsCompleted() && "a task completed twice");
        _value.emplace(std::move(value));
        Finish();
    }
    T& Value() { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class State<void> final : public StateBase
{
public:
    void Succeed()
    {
        assert(!IsCompleted() && "a task completed twice");
        Finish();
    }
};

} // namespace TaskDetail

template <class T = void>
class [[nodiscard]] Task
{
public:
    using ValueType = T;
    using StatePtr = std::shared_ptr<TaskDetail::State<T>>;

    struct PromiseBase
    {
        StatePtr state = std::make_shared<TaskDetail::State<T>>();

        PromiseBase() = default;
        PromiseBase(const PromiseBase&) = delete;
        PromiseBase& operator=(const PromiseBase&) = delete;
        // A frame destroyed before its task completed (its world went while it was suspended) leaves a
        // task that can never complete: whatever awaits it is destroyed too, rather than kept suspended
        // for ever by a state that its own frame holds.
        ~PromiseBase()
        {
            if (!state->IsCompleted()) {
                state->Abandon();
            }
        }

        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void unhandled_exception() noexcept { state->Fail(std::current_exception()); }
    };
    struct ValuePromise : PromiseBase
    {
        template <class U>
        requires std::is_convertible_v<U&&, T>
        void return_value(U&& value) { this->state->Succeed(T(std::forward<U>(value))); }
    };
    struct VoidPromise : PromiseBase
    {
        void return_void() { this->state->Succeed(); }
    };
    using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

    // An empty task: not valid, never completes; awaiting it is a programming error.
    Task() = default;
    explicit Task(StatePtr state) : _state(std::move(state)) {}

    static Task FromError(std::exception_ptr error)
    {
        auto state = std::make_shared<TaskDetail::State<T>>();
        state->Fail(std::move(error));
        return Task(std::move(state));
    }
    static Task FromError(std::string message)
    {
        return FromError(std::make_exception_ptr(TaskError(message)));
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsFaulted() const { return _state && _state->IsFaulted(); }
    bool IsSucceeded() const { return IsCompleted() && !IsFaulted(); }

    // The error of a failed task (taking it counts as handling it); null otherwise.
    std::exception_ptr Error() const { return _state ? _state->TakeError() : nullptr; }

    // The result of a completed task; rethrows its error. Calling it before completion is a programming
    // error.
    decltype(auto) Result() const
    {
        assert(IsCompleted() && "Task::Result before the task completed");
        if (auto error = _state->TakeError()) {
            std::rethrow_exception(error);
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<T&>(_state->Value());
        }
    }

    // Runs the callback on completion (synchronously at that moment; at once if already complete).
    // Main-thread bridge for callback-style code; it does not count as taking the error.
    void OnCompleted(std::function<void()> callback) const
    {
        assert(_state && "Task::OnCompleted on an empty task");
        _state->OnCompleted(std::move(callback));
    }

    struct Awaiter
    {
        StatePtr state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> awaiter) { state->ResumeLater(awaiter); }
        T await_resume()
        {
            if (auto error = state->TakeError()) {
                std::rethrow_exception(error);
            }
            if constexpr (!std::is_void_v<T>) {
                if constexpr (std::is_copy_constructible_v<T>) {
                    return state->Value();
                } else {
                    return std::move(state->Value());
                }
            }
        }
    };
    Awaiter operator co_await() const
    {
        assert(_state && "awaiting an empty task");
        return Awaiter{_state};
    }

    const StatePtr& SharedState() const { return _state; }

private:
    StatePtr _state;
};

// An already completed task.
inline Task<void> CompletedTask()
{
    auto state = std::make_shared<TaskDetail::State<void>>();
    state->Succeed();
    return Task<void>(std::move(state));
}
template <class T>
Task<std::decay_t<T>> FromResult(T&& value)
{
    auto state = std::make_shared<TaskDetail::State<std::decay_t<T>>>();
    state->Succeed(std::forward<T>(value));
    return Task<std::decay_t<T>>(std::move(state));
}

namespace TaskDetail {

// The first error of the tasks in list order; the others go to the log.
template <class T>
std::exception_ptr FirstError(std::vector<Task<T>>& tasks)
{
    std::exception_ptr first;
    for (auto& task : tasks) {
        if (auto error = task.Error()) {
            if (!first) {
                first = error;
            } else {
                StateBase::LogSecondaryError(error);
            }
        }
    }
    return first;
}

// Held by whatever may still complete a combined task's state: once the last holder goes with the state
// still open (the tasks it waited for were abandoned), the state is abandoned too.
class AbandonGuard
{
public:
    explicit AbandonGuard(std::shared_ptr<StateBase> state) : _state(std::move(state)) {}
    AbandonGuard(const AbandonGuard&) = delete;
    AbandonGuard& operator=(const AbandonGuard&) = delete;
    ~AbandonGuard()
    {
        if (!_state->IsCompleted()) {
            _state->Abandon();
        }
    }

private:
    std::shared_ptr<StateBase> _state;
};

// Calls finish once every task of the shared list has completed (at once for an empty list).
template <class T, class F>
void WhenEachCompleted(const std::shared_ptr<std::vector<Task<T>>>& all, F finish)
{
    if (all->empty()) {
        finish();
        return;
    }
    auto remaining = std::make_shared<std::size_t>(all->size());
    for (auto& task : *all) {
        assert(task.IsValid() && "WhenAll of an empty task");
        task.OnCompleted([remaining, finish]() {
            if (--*remaining == 0) {
                finish();
            }
        });
    }
}

} // namespace TaskDetail

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    auto state = std::make_shared<TaskDetail::State<std::vector<T>>>();
    auto all = std::make_shared<std::vector<Task<T>>>(std::move(tasks));
    auto guard = std::make_shared<TaskDetail::AbandonGuard>(state);
    TaskDetail::WhenEachCompleted(all, [state, all, guard]() {
        if (std::exception_ptr error = TaskDetail::FirstError(*all)) {
            state->Fail(error);
            return;
        }
        std::vector<T> results;
        results.reserve(all->size());
        for (auto& task : *all) {
            results.push_back(task.Result());
        }
        state->Succeed(std::move(results));
    });
    return Task<std::vector<T>>(std::move(state));
}

} // namespace Engine
