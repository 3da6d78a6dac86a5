// IStorageConfig: what the storage service reads from its configuration.
//
// Key and IV are secrets: implementations hold them as read from a setting, and nothing may log or show
// them. The same key keys the integrity hash of every saved-model file and the cipher of encrypted models
// (24 bytes select AES-192), so every build that must read the same saves uses the same key.
#pragma once

#include "engine/base/Bytes.h"

#include <string>

namespace Voskari::StorageSystem::Abstraction {

class IStorageConfig
{
public:
    virtual ~IStorageConfig() = default;

    // Seconds of scaled time between periodic saves.
    virtual int SavingInterval() const = 0;
    virtual const Engine::Bytes& Key() const = 0;
    // The cipher's initialisation vector (one 16-byte block).
    virtual const Engine::Bytes& IV() const = 0;
    // The storage profile; its folder is "{0}_Storage" with this name.
    virtual std::string PersistStorageName() const = 0;
    // The folder that holds the profile folders (the persistent data path), read at each call.
    virtual std::string StorageDataPath() const = 0;
};

} // namespace Voskari::StorageSystem::Abstraction
