// TaskSource<T>: the completing side of a Task made by hand, the bridge from callback-style code
// (a scene-loaded notification, a worker callback, a routine's end) to tasks. GetTask() hands out the
// task; SetResult or SetError completes it once (a second completion is ignored and returns false).
//
// Copies share one task. When the last copy goes before the task completed, the task fails with
// "the operation was abandoned before it completed", so an awaiter is never left hanging.
// Main thread, like the tasks themselves.
#pragma once

#include "engine/task/Task.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {

template <class T = void>
class TaskSource
{
public:
    TaskSource() : _guard(std::make_shared<Guard>()) {}

    Task<T> GetTask() const { return Task<T>(_guard->state); }
    bool IsCompleted() const { return _guard->state->IsCompleted(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) const
    {
        if (IsCompleted()) {
            return false;
        }
        _guard->state->Succeed(std::move(value));
        return true;
    }
    bool SetResult() const requires std::is_void_v<T>
    {
        if (IsCompleted()) {
            return false;
        }
        _guard->state->Succeed();
        return true;
    }
    bool SetError(std::exception_ptr error) const
    {
        if (IsCompleted()) {
            return false;
        }
        _guard->state->Fail(std::move(error));
        return true;
    }
    bool SetError(const std::string& message) const
    {
        return SetError(std::make_exception_ptr(TaskError(message)));
    }

private:
    struct Guard
    {
        std::shared_ptr<TaskDetail::State<T>> state = std::make_shared<TaskDetail::State<T>>();
        Guard() = default;
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard()
        {
            if (!state->IsCompleted()) {
                // An awaiter still gets the error; with nobody waiting there is nothing worth a log line.
                state->MarkObserved();
                state->Fail(
                    std::make_exception_ptr(TaskError("the operation was abandoned before it completed")));
            }
        }
    };

    std::shared_ptr<Guard> _guard;
};

} // namespace Engine
