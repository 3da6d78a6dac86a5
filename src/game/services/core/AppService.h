// AppService: what drives saving. Made by the container, it wires itself in its constructor, before any
// loading operation or initialisation method of the build runs:
//   - a per-frame action with the task scheduler that feeds the storage's StorageUpdate with the frame's
//     scaled delta (so saving stands still while the time scale is 0, and does not run before start-up
//     switches the per-frame actions on);
//   - OnApplicationQuit forces a save;
//   - OnApplicationStateChange with false (focus lost) forces a save; gaining focus does nothing;
//   - every storage error goes to the engine's log as an error line.
// Nothing is ever unregistered: the actions end with the container. A dependency the container could not
// resolve (nullptr) leaves its part out. Main thread.
#pragma once

#include "game/services/abstraction/IAppService.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"

namespace Services::Core {

class AppService final : public Abstraction::IAppService
{
public:
    AppService(Voskari::EventDomain::Abstraction::IEvent* eventController,
               Voskari::TaskDomain::Abstraction::IUpdateTask* updateTask,
               Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperations);

    bool IsInternetAvailable() const override;

private:
    MORVESSA_CONSTRUCT(Voskari::EventDomain::Abstraction::IEvent,
                       Voskari::TaskDomain::Abstraction::IUpdateTask,
                       Voskari::StorageSystem::Abstraction::IStorageOperation);
};

} // namespace Services::Core
