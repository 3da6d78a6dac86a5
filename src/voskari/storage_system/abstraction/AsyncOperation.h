// AsyncOperation<T>: the handle of work that finishes on some thread (a worker, typically) with a result
// or an error, Engine::Result<T>. Handles are cheap shared copies of one state.
//
// Rules:
// - OnCompleted(f) runs f with the result: at once on the calling thread when the operation has already
//   finished, otherwise on the thread that finishes it, right after it finishes. Continuations run in the
//   order they were added.
// - Then(f) chains a step: f takes the result and returns the next Result<U>; the chained operation
//   finishes when f has returned. The step runs on the thread that finishes the operation, or on a worker
//   of the engine's pool when the operation had already finished, never inline on the chaining thread. A
//   step that throws fails the chained operation with the exception's text.
// - Wait() and Result() block the calling thread until the operation has finished. Never call them from a
//   thread the operation itself needs.
// - An AsyncSource<T> finishes its operation exactly once; later calls are ignored.
#pragma once

#include "engine/base/Result.h"
#include "engine/task/ThreadPool.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Voskari::StorageSystem::Abstraction {

template <class T>
class AsyncSource;

template <class R>
struct ResultValueOf;
template <class U>
struct ResultValueOf<Engine::Result<U>>
{
    using Type = U;
};

template <class T>
class AsyncOperation
{
public:
    using ResultType = Engine::Result<T>;
    using Continuation = std::function<void(const ResultType&)>;

    // An operation that has already finished.
    static AsyncOperation FromResult(ResultType result)
    {
        AsyncOperation operation(std::make_shared<State>());
        operation._state->result.emplace(std::move(result));
        return operation;
    }

    // An empty handle: IsValid() is false, and nothing else may be called on it.
    AsyncOperation() = default;

    bool IsValid() const { return _state != nullptr; }

    bool IsCompleted() const
    {
        std::lock_guard lock(_state->mutex);
        return _state->result.has_value();
    }

    // Blocks until the operation has finished.
    void Wait() const
    {
        std::unique_lock lock(_state->mutex);
        _state->finished.wait(lock, [this] { return _state->result.has_value(); });
    }

    // A copy of the result; blocks until the operation has finished.
    ResultType Result() const
    {
        Wait();
        return *_state->result;
    }

    void OnCompleted(Continuation continuation) const
    {
        {
            std::lock_guard lock(_state->mutex);
            if (!_state->result.has_value()) {
                _state->continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation(*_state->result);
    }

    template <class F, class U = typename ResultValueOf<std::invoke_result_t<F&, const ResultType&>>::Type>
    AsyncOperation<U> Then(F step) const;

    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a._state == b._state; }

private:
    friend class AsyncSource<T>;

    struct State
    {
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<ResultType> result;
        std::vector<Continuation> continuations;
    };

    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

template <class T>
class AsyncSource
{
public:
    AsyncSource() : _operation(std::make_shared<typename AsyncOperation<T>::State>()) {}

    AsyncOperation<T> Operation() const { return _operation; }

    void Complete(Engine::Result<T> result) const
    {
        auto& state = *_operation._state;
        std::vector<typename AsyncOperation<T>::Continuation> continuations;
        {
            std::lock_guard lock(state.mutex);
            if (state.result.has_value()) {
                return;
            }
            state.result.emplace(std::move(result));
            continuations.swap(state.continuations);
        }
        state.finished.notify_all();
        for (auto& continuation : continuations) {
            continuation(*state.result);
        }
    }

private:
    AsyncOperation<T> _operation;
};

template <class T>
template <class F, class U>
AsyncOperation<U> AsyncOperation<T>::Then(F step) const
{
    AsyncSource<U> source;
    auto run = [source, step = std::move(step)](const ResultType& result) mutable {
        try {
            source.Complete(step(result));
        } catch (const std::exception& error) {
            source.Complete(Engine::Result<U>::Fail(error.what()));
        } catch (...) {
            source.Complete(Engine::Result<U>::Fail("unknown error"));
        }
    };
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->result.has_value()) {
            _state->continuations.push_back(std::move(run));
            return source.Operation();
        }
    }
    Engine::ThreadPool::Shared().Post(
        [state = _state, run = std::move(run)]() mutable { run(*state->result); });
    return source.Operation();
}

// Finishes when every operation has; fails with the error of the first failed one in list order.
template <class T>
AsyncOperation<void> WhenAll(const std::vector<AsyncOperation<T>>& operations)
{
    if (operations.empty()) {
        return AsyncOperation<void>::FromResult(Engine::Status::Success());
    }
    struct Shared
    {
        std::mutex mutex;
        std::size_t remaining = 0;
        std::vector<AsyncOperation<T>> operations;
        AsyncSource<void> source;
    };
    auto shared = std::make_shared<Shared>();
    shared->remaining = operations.size();
    shared->operations = operations;
    for (const AsyncOperation<T>& operation : operations) {
        operation.OnCompleted([shared](const Engine::Result<T>&) {
            {
                std::lock_guard lock(shared->mutex);
                if (--shared->remaining != 0) {
                    return;
                }
            }
            for (const AsyncOperation<T>& each : shared->operations) {
                const Engine::Result<T> result = each.Result();
                if (!result) {
                    shared->source.Complete(Engine::Status::Fail(result.ErrorMessage()));
                    return;
                }
            }
            shared->source.Complete(Engine::Status::Success());
        });
    }
    return shared->source.Operation();
}

} // namespace Voskari::StorageSystem::Abstraction
