// TaskSystem: the system's own main loop and its runner of routines, one scene component behind three
// interfaces: IUpdateTask (per-frame, late and fixed-step action lists), ITaskRunner (routines, delays,
// next-frame calls, task bridges) and ITimerTask (interval timers). The container creates it on a new
// scene object named "TaskSystem"; its routines end with that object.
//
// Action lists: plain arrays with a count, the entries in use always the first ones. They start with room
// for 15 per-frame, 5 late and 10 fixed actions and grow, when full, to count + 10, + 5 and + 10 entries;
// they never shrink. Registering appends and returns the old count; unregistering removes the first equal
// entry by moving the last entry in use into its slot (the order changes; the slot behind the new count
// keeps its old entry unless the removed entry was the last one, whose slot is emptied).
//
// One frame, once EnableUpdate has been called (start-up does so at its end):
// - Update: the per-frame count is read once, and the entries 0 to count - 1 are called in index order,
//   empty slots skipped; actions registered during the pass first run next frame. Because of the
//   swap-with-last removal, an action that unregisters a later entry during the pass makes the moved last
//   entry run twice in that frame and the removed one not at all.
// - LateUpdate: the late count is read once and its entries called in index order.
// - FixedUpdate (per fixed step): the fixed entries are called in index order, the count read before each.
// An action that throws ends its list's pass for that frame; the error goes to the log, the lists stay as
// they are and the next frame runs them all again. An action whose target has been destroyed is skipped,
// and once the pass has called the others it is unregistered as UnRegister* would (the swap-with-last
// removal, dead entries taken in index order), so a list does not keep what died registered; the next
// frame's order follows those moves.
// Removing late or fixed entries while their own pass runs is memory-safe, but which entries that pass
// then calls is not defined; nothing does it.
//
// Lifetimes: an action or callback whose target is an engine object is tied to that object. Destroying it
// unregisters its actions from the three lists at once (the dead entries in index order, as a pass would)
// unless a pass is running, which then prunes them itself as above; and it stops the delays, next-frame
// calls and waits it was given as callback, before any of the object's hooks run. A routine handed in
// with a completion callback runs on to its end (it may be work of its own); only the callback is skipped.
//
// Timers (TimerTask) advance by the frame's scaled delta at the end of every Update, from the first frame,
// whether or not the action lists are on, while the timer switch (DisableAllTimer / EnableAllTimer) is on;
// while it is off no buffer grows. StartLoopTimerTask starts with nothing counted yet. An action that throws
// ends that frame's timer pass; the error goes to the log.
//
// Main thread only; no locks.
#pragma once

#include "engine/delegate/Connection.h"
#include "engine/scene/Component.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"
#include "voskari/task_system/abstraction/ITimerTask.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"
#include "voskari/task_system/core/TimerTask.h"

#include <cstdint>
#include <vector>

namespace Voskari::TaskDomain::Core {

class TaskSystem final : public Engine::Component,
                         public Abstraction::IUpdateTask,
                         public Abstraction::ITaskRunner,
                         public Abstraction::ITimerTask
{
public:
    using Action = Engine::Delegate<void()>;

    static constexpr int UPDATE_CAPACITY = 15;
    static constexpr int LATE_UPDATE_CAPACITY = 5;
    static constexpr int FIXED_UPDATE_CAPACITY = 10;
    static constexpr int UPDATE_GROWTH = 10;
    static constexpr int LATE_UPDATE_GROWTH = 5;
    static constexpr int FIXED_UPDATE_GROWTH = 10;

    TaskSystem();

    // IUpdateTask
    int RegisterUpdateTask(Action updateAction) override;
    void UnRegisterUpdateTask(const Action& updateAction) override;
    int RegisterFixedUpdateTask(Action action) override;
    void UnRegisterFixedUpdateTask(const Action& action) override;
    int RegisterLateUpdateTask(Action action) override;
    void UnRegisterLateUpdateTask(const Action& action) override;
    void EnableUpdate() override;
    void DisableUpdate() override;

    // ITaskRunner
    using ITaskRunner::TaskToCoroutineAsync;
    Engine::RoutineHandle StartCoroutineTask(Engine::Routine routine) override;
    Engine::RoutineHandle StartCoroutineTask(Engine::Routine routine, Action onDone) override;
    Engine::RoutineHandle StartCoroutineTask(Abstraction::WaitInstruction instruction,
                                             Action callback) override;
    Engine::Routine TaskToCoroutineAsync(Engine::Task<void> task) override;
    void StopCoroutineTask(Engine::RoutineHandle routine) override;
    Engine::RoutineHandle StartDelayTask(float delay, Action action) override;
    Engine::Task<bool> CoroutineToTaskAsync(Engine::Routine routine) override;
    Engine::RoutineHandle DoNextFrame(Action action) override;
    void StopAllTasks() override;

    // ITimerTask
    bool IsLoopTimerTaskExist(const Action& task) const override;
    bool IsRepeatTimerTaskExist(const Action& task) const override;
    void StartLoopTimerTask(Action task, float interval) override;
    bool StopLoopTimerTask(const Action& task) override;
    void StartRepeatTimerTask(Action task, float interval, int repeatCount) override;
    bool StopRepeatTimerTask(const Action& task) override;
    void DisableAllTimer() override;
    void EnableAllTimer() override;

    // State of the lists, for diagnostics and tests.
    bool IsUpdateEnabled() const { return _updateEnable; }
    bool IsTimerEnabled() const { return _isUpdateTimer; }
    int UpdateCount() const { return _updateCount; }
    int LateUpdateCount() const { return _lateUpdateCount; }
    int FixedUpdateCount() const { return _fixedUpdateCount; }
    int UpdateArrayLength() const { return static_cast<int>(_updateArray.size()); }
    int LateUpdateArrayLength() const { return static_cast<int>(_lateUpdateArray.size()); }
    int FixedUpdateArrayLength() const { return static_cast<int>(_fixedUpdateArray.size()); }
    const TimerTask& Timers() const { return _timerTask; }

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    class PassScope;

    int Register(std::vector<Action>& array, int& count, int growth, Action action);
    void UnRegister(std::vector<Action>& array, int& count, const Action& action);
    // The swap-with-last removal of the entry at index.
    void RemoveAt(std::vector<Action>& array, int& count, int index);
    // Unregisters every entry whose target has been destroyed.
    void PruneDead(std::vector<Action>& array, int& count);
    // Ties a registered action's owner to the lists (one tie per owner).
    void TieAction(const Action& action);
    // Starts a wait that calls callback at its end, stopped when callback's owner is destroyed first.
    Engine::RoutineHandle StartOwnedWait(Abstraction::WaitInstruction instruction, Action callback);
    // Logs the error of an action that threw, in the catch block of its pass.
    static void LogFailure(const char* list);
    // Where the interval timers advance, by the frame's scaled delta in seconds.
    void AdvanceTimers(double deltaTime);

    std::vector<Action> _updateArray;
    std::vector<Action> _lateUpdateArray;
    std::vector<Action> _fixedUpdateArray;
    int _updateCount = 0;
    int _lateUpdateCount = 0;
    int _fixedUpdateCount = 0;
    bool _updateEnable = false;
    bool _isUpdateTimer = true;
    TimerTask _timerTask;

    // While a pass calls actions, entries overwritten and arrays outgrown are kept here rather than
    // destroyed, so the action being called stays valid whatever it does to the lists; emptied when the
    // outermost pass ends.
    int _passDepth = 0;
    std::uint64_t _nextWaitKey = 1;
    Engine::Lifeline _life;
    std::vector<Action> _retiredActions;
    std::vector<std::vector<Action>> _retiredArrays;
};

} // namespace Voskari::TaskDomain::Core
