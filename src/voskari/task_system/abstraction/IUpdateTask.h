// IUpdateTask: the system's per-frame, late and fixed-step action lists. An action runs once per frame
// (late: once per frame after every update; fixed: once per fixed step) for every time it is registered,
// in list order, from the moment the lists are switched on (EnableUpdate, at the end of start-up).
//
// Registering returns the index the action was placed at, which is only its position at that moment:
// removal moves the last entry into the freed slot, so the order changes and unregistering is always by
// the action itself (Engine::Delegate equality: the same target and member function).
#pragma once

#include "engine/delegate/Delegate.h"

namespace Voskari::TaskDomain::Abstraction {

class IUpdateTask
{
public:
    using Action = Engine::Delegate<void()>;

    virtual ~IUpdateTask() = default;

    virtual int RegisterUpdateTask(Action updateAction) = 0;
    // Removes the first equal entry; nothing happens when there is none.
    virtual void UnRegisterUpdateTask(const Action& updateAction) = 0;
    virtual int RegisterFixedUpdateTask(Action action) = 0;
    virtual void UnRegisterFixedUpdateTask(const Action& action) = 0;
    virtual int RegisterLateUpdateTask(Action action) = 0;
    virtual void UnRegisterLateUpdateTask(const Action& action) = 0;
    virtual void EnableUpdate() = 0;
    virtual void DisableUpdate() = 0;

protected:
    IUpdateTask() = default;
    IUpdateTask(const IUpdateTask&) = delete;
    IUpdateTask& operator=(const IUpdateTask&) = delete;
};

} // namespace Voskari::TaskDomain::Abstraction
