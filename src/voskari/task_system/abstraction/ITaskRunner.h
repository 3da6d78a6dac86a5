// ITaskRunner: runs routines that resume across frames on the scheduler's scene object, with delays,
// next-frame calls and bridges between routines and main-thread tasks.
//
// Waits count scaled game time (a delay started while the time scale is 0 does not elapse until it is
// raised), waiting one frame resumes in the next frame, and the routines end with the scheduler's object.
// Completion callbacks run on the main thread inside the routine's last step; a callback whose target has
// been destroyed meanwhile is skipped.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"

#include <variant>

namespace Voskari::TaskDomain::Abstraction {

// What StartCoroutineTask may wait for before its callback; std::monostate waits one frame.
using WaitInstruction = std::variant<std::monostate, Engine::NextFrame, Engine::WaitSeconds,
                                     Engine::WaitRealSeconds, Engine::WaitUntil, Engine::EndOfFrame>;

class ITaskRunner
{
public:
    using Action = Engine::Delegate<void()>;

    virtual ~ITaskRunner() = default;

    // The handles name the started routine; an empty handle when it ended at once (or could not start).
    virtual Engine::RoutineHandle StartCoroutineTask(Engine::Routine routine) = 0;
    // Runs routine to its end, then calls onDone (when one is given).
    virtual Engine::RoutineHandle StartCoroutineTask(Engine::Routine routine, Action onDone) = 0;
    // Waits for instruction, then calls callback (when one is given).
    virtual Engine::RoutineHandle StartCoroutineTask(WaitInstruction instruction, Action callback) = 0;
    // A routine that checks once per frame until the task has completed (succeeded or failed), then ends.
    // Not started by this call.
    virtual Engine::Routine TaskToCoroutineAsync(Engine::Task<void> task) = 0;
    template <class T>
    Engine::Routine TaskToCoroutineAsync(Engine::Task<T> task)
    {
        while (!task.IsCompleted()) {
            co_await Engine::NextFrame{};
        }
    }
    virtual void StopCoroutineTask(Engine::RoutineHandle routine) = 0;
    // Calls action once delay seconds of scaled game time have passed.
    virtual Engine::RoutineHandle StartDelayTask(float delay, Action action) = 0;
    // Starts routine; the task completes with true on the main thread when the routine has run to its end.
    virtual Engine::Task<bool> CoroutineToTaskAsync(Engine::Routine routine) = 0;
    // Calls action in the next frame, never in the current one.
    virtual Engine::RoutineHandle DoNextFrame(Action action) = 0;
    virtual void StopAllTasks() = 0;

protected:
    ITaskRunner() = default;
    ITaskRunner(const ITaskRunner&) = delete;
    ITaskRunner& operator=(const ITaskRunner&) = delete;
};

} // namespace Voskari::TaskDomain::Abstraction
