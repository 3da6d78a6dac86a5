// ITaskAction: the contract of an interval timer record kept by a TaskGroup. A record is a value: the
// group keeps records in one array and steps them by index.
#pragma once

#include "engine/delegate/Delegate.h"

namespace Voskari::TaskDomain::Abstraction {

class ITaskAction
{
public:
    using Action = Engine::Delegate<void()>;

    // The action the timer calls; the group's key for the record.
    virtual const Action& ActionRef() const = 0;
    // Whether the timer still fires.
    virtual bool IsValid() const = 0;
    // Advances the timer by deltaTime seconds, calling the action when it is due.
    virtual void Execute(double deltaTime) = 0;
    // Makes the record fire no more.
    virtual void Clear() = 0;

protected:
    ~ITaskAction() = default;
};

} // namespace Voskari::TaskDomain::Abstraction
