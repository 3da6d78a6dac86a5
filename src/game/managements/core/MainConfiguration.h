// MainConfiguration: the code-side configuration of the storage and the resource databases, one object
// behind IStorageConfig and IResourceConfig (the container hands out the same instance for both).
//
// The storage members are reachable only through IStorageConfig. The key and the initialisation vector
// are read once, at construction, from StorageSecrets (a setting with built-in defaults); they are never
// logged or shown. The storage data path is the persistent data folder, read at each call.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/scene/Component.h"
#include "game/managements/core/MainManager.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/resource_system/abstraction/IResourceConfig.h"
#include "voskari/storage_system/abstraction/IStorageConfig.h"

#include <string>

namespace Managements::Core {

class MainConfiguration final : public Voskari::StorageSystem::Abstraction::IStorageConfig,
                                public Voskari::ResourceDomain::Abstraction::IResourceConfig
{
public:
    MainConfiguration();

    int ShiftCount() const override { return 3; }
    bool IsPreloadBundles() const override { return false; }

    bool IsUseDefaultDownloadContent() const { return false; }
    float WaitAfterNotExsit() const { return 6.0f; }
    float WaitAfterNoInternet() const { return 400.0f; }
    float DelayWhenIsRequesting() const { return 200.0f; }

    // The injected main manager as a component to run routines on; null before injection.
    Engine::Component* RoutineComponent() const;

private:
    int SavingInterval() const override { return 15; }
    const Engine::Bytes& Key() const override { return _key; }
    const Engine::Bytes& IV() const override { return _iv; }
    std::string PersistStorageName() const override { return "0"; }
    std::string StorageDataPath() const override;

    Engine::Bytes _key;
    Engine::Bytes _iv;
    MainManager* _manager = nullptr; // the Manager property; injected

    MORVESSA_CONSTRUCT();
    MORVESSA_INJECT(_manager);
};

} // namespace Managements::Core
