// RepeatIntervalTask: a timer that calls its action every `interval` seconds, `repeatCount` times. It
// steps like a loop timer and counts its firings down; at 0 it stops firing but stays in its group (its
// action still counts as present) until it is stopped. A count of 0 or less never fires. The count is
// 32-bit: large counts keep their value. Clear sets the count to 0.
#pragma once

#include "voskari/task_system/abstraction/ITaskAction.h"

#include <cstdint>
#include <utility>

namespace Voskari::TaskDomain::Data {

class RepeatIntervalTask final : public Abstraction::ITaskAction
{
public:
    RepeatIntervalTask() = default;
    RepeatIntervalTask(Action action, float interval, std::int32_t repeatCount)
        : _interval(interval), _action(std::move(action)), _repeatCount(repeatCount)
    {}

    const Action& ActionRef() const override { return _action; }
    bool IsValid() const override { return _repeatCount > 0; }
    void Execute(double deltaTime) override
    {
        _buffer += deltaTime;
        if (_buffer >= static_cast<double>(_interval)) {
            _buffer -= static_cast<double>(_interval);
            // A copy: the action may stop its own timer, which clears this record while it runs.
            const Action action = _action;
            action();
            if (_repeatCount > 0) {
                --_repeatCount;
            }
        }
    }
    void Clear() override { _repeatCount = 0; }

    float Interval() const { return _interval; }
    double Buffer() const { return _buffer; }
    std::int32_t RepeatCount() const { return _repeatCount; }

private:
    float _interval = 0.0f;
    Action _action;
    double _buffer = 0.0;
    std::int32_t _repeatCount = 0;
};

} // namespace Voskari::TaskDomain::Data
