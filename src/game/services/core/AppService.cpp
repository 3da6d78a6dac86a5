/*
 * Connects the storage to the frame loop, the application's events and the log, all inside the
 * constructor; the object itself keeps no state. The callbacks capture the raw storage pointer, so
 * the storage must live as long as the scheduler, the event controller and its own listener can
 * call them.
 */
#include "game/services/core/AppService.h"

#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"

namespace Services::Core {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::StorageSystem::Abstraction::IStorageOperation;

AppService::AppService(Voskari::EventDomain::Abstraction::IEvent* eventController,
                       Voskari::TaskDomain::Abstraction::IUpdateTask* updateTask,
                       IStorageOperation* storageOperations)
{
    // Every hook below ends in the storage, so without one none is registered, not even the error
    // listener.
    if (storageOperations == nullptr) {
        return;
    }
    if (updateTask != nullptr) {
        updateTask->RegisterUpdateTask(
            [storageOperations] { storageOperations->StorageUpdate(Engine::Time::DeltaTime()); });
    }
    if (eventController != nullptr) {
        EventExtension::ListenToEvent<EEventType::OnApplicationQuit>(
            *eventController, EventExtension::Handler<EEventType::OnApplicationQuit>(
                                  [storageOperations] { storageOperations->ForceSave(); }));
        EventExtension::ListenToEvent<EEventType::OnApplicationStateChange>(
            *eventController,
            EventExtension::Handler<EEventType::OnApplicationStateChange>([storageOperations](bool focus) {
                if (!focus) {
                    storageOperations->ForceSave();
                }
            }));
    }
    // Stands outside both checks above, so storage errors are logged even when the scheduler or
    // the event controller is missing.
    storageOperations->AddLogErrorListener(
        IStorageOperation::ErrorListener([](const std::string& message) { Engine::Log::Error(message); }));
}

bool AppService::IsInternetAvailable() const
{
    return Engine::Net::Reachability::IsReachable();
}

} // namespace Services::Core
