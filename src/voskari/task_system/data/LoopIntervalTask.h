// LoopIntervalTask: a timer that calls its action every `interval` seconds without end. The buffer
// gathers the deltas; once it reaches the interval the action is called and the interval taken off, at
// most once per step, so a long frame's surplus fires on the following frames. Valid while it has an
// action; Clear drops the action.
#pragma once

#include "voskari/task_system/abstraction/ITaskAction.h"

#include <utility>

namespace Voskari::TaskDomain::Data {

class LoopIntervalTask final : public Abstraction::ITaskAction
{
public:
    LoopIntervalTask() = default;
    // startTime seeds the buffer (seconds already counted towards the first firing).
    LoopIntervalTask(Action action, float interval, double startTime = 0.0)
        : _interval(interval), _action(std::move(action)), _buffer(startTime)
    {}

    const Action& ActionRef() const override { return _action; }
    bool IsValid() const override { return !_action.IsEmpty(); }
    void Execute(double deltaTime) override
    {
        _buffer += deltaTime;
        if (_buffer >= static_cast<double>(_interval)) {
            _buffer -= static_cast<double>(_interval);
            // A copy: the action may stop its own timer, which clears this record while it runs.
            const Action action = _action;
            action();
        }
    }
    void Clear() override { _action = Action(); }

    float Interval() const { return _interval; }
    double Buffer() const { return _buffer; }

private:
    float _interval = 0.0f;
    Action _action;
    double _buffer = 0.0;
};

} // namespace Voskari::TaskDomain::Data
