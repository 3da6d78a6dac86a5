// TimerTask: the interval timer service the scheduler carries, over two TaskGroups: loop timers (every
// interval, without end) and repeat timers (a given number of times). An action can have one timer of
// each kind at a time. SystemUpdate, once per frame with the frame's scaled delta in seconds, updates and
// cleans up the loop group, then the repeat group. An exception from a timer's action ends that frame's
// timer pass and passes to the caller. Main thread only; no locks.
#pragma once

#include "voskari/task_system/data/LoopIntervalTask.h"
#include "voskari/task_system/data/RepeatIntervalTask.h"
#include "voskari/task_system/data/TaskGroup.h"

#include <cstdint>

namespace Voskari::TaskDomain::Core {

class TimerTask
{
public:
    using Action = Engine::Delegate<void()>;

    static constexpr int GROUP_CAPACITY = 20;

    TimerTask() : _loopTask(GROUP_CAPACITY, GROUP_CAPACITY), _repeatTask(GROUP_CAPACITY, GROUP_CAPACITY) {}

    bool IsLoopTimerTaskExist(const Action& task) const { return _loopTask.IsExist(task); }
    bool IsRepeatTimerTaskExist(const Action& task) const { return _repeatTask.IsExist(task); }
    // startTime: seconds already counted towards the first firing.
    void StartLoopTimerTask(Action task, float interval, double startTime)
    {
        _loopTask.Start(Data::LoopIntervalTask(std::move(task), interval, startTime));
    }
    bool StopLoopTimerTask(const Action& task) { return _loopTask.Stop(task); }
    void StartRepeatTimerTask(Action task, float interval, std::int32_t repeatCount)
    {
        _repeatTask.Start(Data::RepeatIntervalTask(std::move(task), interval, repeatCount));
    }
    bool StopRepeatTimerTask(const Action& task) { return _repeatTask.Stop(task); }

    void SystemUpdate(double deltaTime)
    {
        _loopTask.Update(deltaTime);
        _loopTask.CleanUp();
        _repeatTask.Update(deltaTime);
        _repeatTask.CleanUp();
    }

    const Data::TaskGroup<Data::LoopIntervalTask>& LoopGroup() const { return _loopTask; }
    const Data::TaskGroup<Data::RepeatIntervalTask>& RepeatGroup() const { return _repeatTask; }

private:
    Data::TaskGroup<Data::LoopIntervalTask> _loopTask;
    Data::TaskGroup<Data::RepeatIntervalTask> _repeatTask;
};

} // namespace Voskari::TaskDomain::Core
