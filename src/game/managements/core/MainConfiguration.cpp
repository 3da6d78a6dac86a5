/*
 * Reads the storage secrets once, but asks the data folder for its path on each call.
 */
#include "game/managements/core/MainConfiguration.h"

#include "engine/device/DataFolder.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/core/StorageSecrets.h"

namespace Managements::Core {

MainConfiguration::MainConfiguration() : _key(StorageSecrets::Key()), _iv(StorageSecrets::IV()) {}

Engine::Component* MainConfiguration::RoutineComponent() const
{
    // Converts to the component base; a null manager stays null.
    return _manager;
}

std::string MainConfiguration::StorageDataPath() const
{
    return Engine::DataFolder::Path().string();
}

} // namespace Managements::Core
