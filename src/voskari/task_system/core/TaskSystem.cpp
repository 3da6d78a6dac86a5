/*
 * Drives registered actions, interval timers and routines from the component's frame hooks. The
 * actions sit in three counted arrays that share the helpers for adding, removing and pruning;
 * each hook walks its own array, then drops entries whose target is gone. While the passes' common
 * depth counter is above zero, replaced entries and outgrown buffers are parked instead of freed.
 * Delays and other waits run as routines tied to the callback's owner, and timer calls are handed
 * on to the TimerTask member.
 */
#include "voskari/task_system/core/TaskSystem.h"

#include "engine/log/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"
#include "engine/time/Time.h"

#include <exception>
#include <memory>
#include <utility>

namespace Voskari::TaskDomain::Core {

namespace {

// The parameters are taken by value so that they live in the routine's frame; references could
// dangle after the first wait.
Engine::Routine RunThen(Engine::Routine routine, Engine::Delegate<void()> onDone)
{
    co_await std::move(routine);
    onDone();
}

// The wait before a callback, then the callback, which first drops its owner's tie on the wait.
Engine::Routine WaitThen(Abstraction::WaitInstruction instruction, Engine::Delegate<void()> callback,
                         const void* source, std::uint64_t key)
{
    if (auto* wait = std::get_if<Engine::WaitSeconds>(&instruction)) {
        co_await *wait;
    } else if (auto* real = std::get_if<Engine::WaitRealSeconds>(&instruction)) {
        co_await *real;
    } else if (auto* until = std::get_if<Engine::WaitUntil>(&instruction)) {
        co_await std::move(*until);
    } else if (std::holds_alternative<Engine::EndOfFrame>(instruction)) {
        co_await Engine::EndOfFrame{};
    } else {
        co_await Engine::NextFrame{};
    }
    // The tie goes first because its action stops this very routine: a callback that destroys its
    // own owner would otherwise have the routine stopped while it is still running.
    if (callback.Owner())
        Engine::Object::Untie(callback.Owner(), source, key);
    callback();
}

Engine::Routine PollUntilCompleted(Engine::Task<void> task)
{
    while (!task.IsCompleted()) {
        co_await Engine::NextFrame{};
    }
}

// Completes the bridge's task with true when the routine has run to its end. A routine that never gets
// there (it could not start, was stopped, its object went, or it failed) drops the last copy of the source,
// which fails the task instead of leaving its awaiter waiting.
Engine::Routine CompleteAfter(Engine::Routine routine, Engine::TaskSource<bool> source)
{
    co_await std::move(routine);
    source.SetResult(true);
}

} // namespace

// Marks a pass as running for as long as it lives, however the pass is left. The depth is counted
// so that a pass ending inside another, going from 2 to 1, frees nothing the outer one may still
// be using.
class TaskSystem::PassScope
{
public:
    explicit PassScope(TaskSystem& tasks) : _tasks(tasks) { ++_tasks._passDepth; }
    ~PassScope()
    {
        if (--_tasks._passDepth == 0) {
            _tasks._retiredActions.clear();
            _tasks._retiredArrays.clear();
        }
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    TaskSystem& _tasks;
};

TaskSystem::TaskSystem()
    : _updateArray(UPDATE_CAPACITY), _lateUpdateArray(LATE_UPDATE_CAPACITY),
      _fixedUpdateArray(FIXED_UPDATE_CAPACITY)
{}

int TaskSystem::Register(std::vector<Action>& array, int& count, int growth, Action action)
{
    if (count >= static_cast<int>(array.size())) {
        // Grows by a fixed step: with 15 per-frame slots in use, the 16th action makes the array
        // 25 long and gets index 15.
        const auto length = static_cast<std::size_t>(count + growth);
        if (_passDepth > 0) {
            // The running pass may hold a reference into this buffer, so the entries are copied
            // and the old buffer is kept whole; a plain resize could free it in mid-call.
            std::vector<Action> grown(array.begin(), array.end());
            grown.resize(length);
            _retiredArrays.push_back(std::exchange(array, std::move(grown)));
        } else {
            array.resize(length);
        }
    }
    array[static_cast<std::size_t>(count)] = std::move(action);
    return count++;
}

void TaskSystem::UnRegister(std::vector<Action>& array, int& count, const Action& action)
{
    for (int i = 0; i < count; ++i) {
        if (array[static_cast<std::size_t>(i)] == action) {
            RemoveAt(array, count, i);
            return;
        }
    }
}

void TaskSystem::RemoveAt(std::vector<Action>& array, int& count, int index)
{
    --count;
    Action& slot = array[static_cast<std::size_t>(index)];
    // The slot may hold the action now running, and the assignments below overwrite it, so a copy
    // is parked first.
    if (_passDepth > 0)
        _retiredActions.push_back(slot);
    // The count is already lowered, so equality means the last entry in use. Removing index 1 of
    // four entries lowers the count to 3 and copies entry 3 into slot 1.
    if (index == count) {
        slot = Action();
    } else {
        slot = array[static_cast<std::size_t>(count)];
    }
}

// Each dead entry is unregistered in index order; the entry moved into a freed slot is looked at next.
void TaskSystem::PruneDead(std::vector<Action>& array, int& count)
{
    // With A, dead B, C and dead D, D moves into slot 1, is found dead there and gives way to C,
    // leaving A and C. Stepping on after each removal would miss D.
    for (int i = 0; i < count;) {
        const Action& action = array[static_cast<std::size_t>(i)];
        if (!action.IsEmpty() && !action.IsAlive()) {
            RemoveAt(array, count, i);
        } else {
            ++i;
        }
    }
}

void TaskSystem::LogFailure(const char* list)
{
    Engine::Log::ErrorF("TaskSystem: a {0} action failed: {1}", list,
                        Engine::DescribeError(std::current_exception()));
}

int TaskSystem::RegisterUpdateTask(Action updateAction)
{
    // Must come before the move below, while updateAction still names its owner.
    TieAction(updateAction);
    return Register(_updateArray, _updateCount, UPDATE_GROWTH, std::move(updateAction));
}

void TaskSystem::UnRegisterUpdateTask(const Action& updateAction)
{
    UnRegister(_updateArray, _updateCount, updateAction);
}

int TaskSystem::RegisterFixedUpdateTask(Action action)
{
    TieAction(action);
    return Register(_fixedUpdateArray, _fixedUpdateCount, FIXED_UPDATE_GROWTH, std::move(action));
}

void TaskSystem::UnRegisterFixedUpdateTask(const Action& action)
{
    UnRegister(_fixedUpdateArray, _fixedUpdateCount, action);
}

int TaskSystem::RegisterLateUpdateTask(Action action)
{
    TieAction(action);
    return Register(_lateUpdateArray, _lateUpdateCount, LATE_UPDATE_GROWTH, std::move(action));
}

void TaskSystem::UnRegisterLateUpdateTask(const Action& action)
{
    UnRegister(_lateUpdateArray, _lateUpdateCount, action);
}

void TaskSystem::EnableUpdate()
{
    _updateEnable = true;
}

void TaskSystem::DisableUpdate()
{
    // A pass reads this flag once, at its start, so an action that calls this lets the rest of its
    // own pass run; later passes are held back.
    _updateEnable = false;
}

// The passes index the arrays afresh for every call: an action may grow a list (a new array) or move
// entries. What it replaces is retired until the pass ends, so the entry being called stays valid. A pass
// that met a dead action prunes its list when it has called the others (not after a failure, which
// leaves the lists as they are).
void TaskSystem::Update()
{
    if (_updateEnable) {
        const PassScope pass(*this);
        const int count = _updateCount;
        bool metDead = false;
        try {
            for (int i = 0; i < count; ++i) {
                const Action& action = _updateArray[static_cast<std::size_t>(i)];
                // A slot can turn empty during the pass: count was read before, and removing the
                // last entry in use clears its slot.
                if (action.IsEmpty())
                    continue;
                if (!action.IsAlive()) {
                    metDead = true;
                    continue;
                }
                action.InvokeAlive();
            }
        } catch (...) {
            metDead = false;
            LogFailure("per-frame");
        }
        if (metDead)
            PruneDead(_updateArray, _updateCount);
    }
    // Read after the actions have run, so an action that switches the timers on or off takes
    // effect in this same frame.
    if (_isUpdateTimer) {
        AdvanceTimers(static_cast<double>(Engine::Time::DeltaTime()));
    }
}

void TaskSystem::LateUpdate()
{
    if (!_updateEnable)
        return;
    const PassScope pass(*this);
    const int count = _lateUpdateCount;
    bool metDead = false;
    try {
        for (int i = 0; i < count; ++i) {
            const Action& action = _lateUpdateArray[static_cast<std::size_t>(i)];
            if (action.IsAlive()) {
                action.InvokeAlive();
            } else if (!action.IsEmpty()) {
                metDead = true;
            }
        }
    } catch (...) {
        metDead = false;
        LogFailure("late");
    }
    if (metDead)
        PruneDead(_lateUpdateArray, _lateUpdateCount);
}

void TaskSystem::FixedUpdate()
{
    if (!_updateEnable)
        return;
    const PassScope pass(*this);
    bool metDead = false;
    try {
        // The count is read before each call, unlike in the other two passes, so an action
        // appended by a running one is called in this same step.
        for (int i = 0; i < _fixedUpdateCount; ++i) {
            const Action& action = _fixedUpdateArray[static_cast<std::size_t>(i)];
            if (action.IsAlive()) {
                action.InvokeAlive();
            } else if (!action.IsEmpty()) {
                metDead = true;
            }
        }
    } catch (...) {
        metDead = false;
        LogFailure("fixed-step");
    }
    if (metDead)
        PruneDead(_fixedUpdateArray, _fixedUpdateCount);
}

void TaskSystem::AdvanceTimers(double deltaTime)
{
    try {
        _timerTask.SystemUpdate(deltaTime);
    } catch (...) {
        LogFailure("timer");
    }
}

Engine::RoutineHandle TaskSystem::StartCoroutineTask(Engine::Routine routine)
{
    return StartRoutine(std::move(routine));
}

Engine::RoutineHandle TaskSystem::StartCoroutineTask(Engine::Routine routine, Action onDone)
{
    // The handle names the outer routine, so stopping it also prevents onDone.
    return StartRoutine(RunThen(std::move(routine), std::move(onDone)));
}

Engine::RoutineHandle TaskSystem::StartCoroutineTask(Abstraction::WaitInstruction instruction,
                                                     Action callback)
{
    return StartOwnedWait(std::move(instruction), std::move(callback));
}

// Wait keys have the top bit set; the lists' tie is key 0.
Engine::RoutineHandle TaskSystem::StartOwnedWait(Abstraction::WaitInstruction instruction, Action callback)
{
    const Engine::ObjectId owner = callback.Owner();
    // The counter keeps several waits of one owner apart, so a wait that ends unties itself and
    // leaves the owner's other ties in place.
    const std::uint64_t key = (std::uint64_t{1} << 63) | _nextWaitKey++;
    const Engine::RoutineHandle handle =
        StartRoutine(WaitThen(std::move(instruction), std::move(callback), this, key));
    // An empty handle means the wait is already over or never started. A tie made then would have
    // nothing to stop and no later Untie to remove it.
    if (owner && handle) {
        Engine::Object::TieToLife(owner, this, key,
                                  Engine::Connection(_life.Watch(), [this, handle] { StopRoutine(handle); }));
    }
    return handle;
}

void TaskSystem::TieAction(const Action& action)
{
    const Engine::ObjectId owner = action.Owner();
    // One tie serves all three lists, because its action prunes each of them. Unregistering leaves
    // it in place, so a later registration for the same owner finds it here.
    if (!owner || Engine::Object::IsTied(owner, this, 0))
        return;
    Engine::Object::TieToLife(owner, this, 0, Engine::Connection(_life.Watch(), [this] {
                                  // Moving entries now would disturb the pass that is walking
                                  // them. Dead entries stay until a pass of their own list meets
                                  // them.
                                  if (_passDepth > 0)
                                      return;
                                  PruneDead(_updateArray, _updateCount);
                                  PruneDead(_lateUpdateArray, _lateUpdateCount);
                                  PruneDead(_fixedUpdateArray, _fixedUpdateCount);
                              }));
}

Engine::Routine TaskSystem::TaskToCoroutineAsync(Engine::Task<void> task)
{
    return PollUntilCompleted(std::move(task));
}

void TaskSystem::StopCoroutineTask(Engine::RoutineHandle routine)
{
    StopRoutine(routine);
}

Engine::RoutineHandle TaskSystem::StartDelayTask(float delay, Action action)
{
    return StartOwnedWait(Engine::WaitSeconds{delay}, std::move(action));
}

Engine::Task<bool> TaskSystem::CoroutineToTaskAsync(Engine::Routine routine)
{
    Engine::TaskSource<bool> source;
    Engine::Task<bool> task = source.GetTask();
    StartRoutine(CompleteAfter(std::move(routine), std::move(source)));
    return task;
}

Engine::RoutineHandle TaskSystem::DoNextFrame(Action action)
{
    return StartOwnedWait(Engine::NextFrame{}, std::move(action));
}

void TaskSystem::StopAllTasks()
{
    // This also stops routines started by CoroutineToTaskAsync before they set a result, so their
    // tasks fail. Action lists and timers go on.
    StopAllRoutines();
}

bool TaskSystem::IsLoopTimerTaskExist(const Action& task) const
{
    return _timerTask.IsLoopTimerTaskExist(task);
}

bool TaskSystem::IsRepeatTimerTaskExist(const Action& task) const
{
    return _timerTask.IsRepeatTimerTaskExist(task);
}

void TaskSystem::StartLoopTimerTask(Action task, float interval)
{
    // With an interval of 1 second and frames of 0.4, the first call comes on the third frame, at
    // 1.2, and leaves 0.2 counted towards the next.
    _timerTask.StartLoopTimerTask(std::move(task), interval, 0.0);
}

bool TaskSystem::StopLoopTimerTask(const Action& task)
{
    return _timerTask.StopLoopTimerTask(task);
}

void TaskSystem::StartRepeatTimerTask(Action task, float interval, int repeatCount)
{
    _timerTask.StartRepeatTimerTask(std::move(task), interval, repeatCount);
}

bool TaskSystem::StopRepeatTimerTask(const Action& task)
{
    return _timerTask.StopRepeatTimerTask(task);
}

void TaskSystem::DisableAllTimer()
{
    _isUpdateTimer = false;
}

void TaskSystem::EnableAllTimer()
{
    _isUpdateTimer = true;
}

} // namespace Voskari::TaskDomain::Core
