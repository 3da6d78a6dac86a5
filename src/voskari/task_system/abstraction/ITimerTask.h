// ITimerTask: interval timers keyed by their action (Engine::Delegate equality). An action has at most one
// loop timer (fires every interval of scaled game time, without end) and one repeat timer (fires a given
// number of times) at a time. DisableAllTimer pauses every timer, EnableAllTimer resumes them.
#pragma once

#include "engine/delegate/Delegate.h"

namespace Voskari::TaskDomain::Abstraction {

class ITimerTask
{
public:
    using Action = Engine::Delegate<void()>;

    virtual ~ITimerTask() = default;

    virtual bool IsLoopTimerTaskExist(const Action& task) const = 0;
    virtual bool IsRepeatTimerTaskExist(const Action& task) const = 0;
    virtual void StartLoopTimerTask(Action task, float interval) = 0;
    virtual bool StopLoopTimerTask(const Action& task) = 0;
    virtual void StartRepeatTimerTask(Action task, float interval, int repeatCount) = 0;
    virtual bool StopRepeatTimerTask(const Action& task) = 0;
    virtual void DisableAllTimer() = 0;
    virtual void EnableAllTimer() = 0;

protected:
    ITimerTask() = default;
    ITimerTask(const ITimerTask&) = delete;
    ITimerTask& operator=(const ITimerTask&) = delete;
};

} // namespace Voskari::TaskDomain::Abstraction
