// IStorageItem: the contract between the storage and every saved model. It tells the storage under which
// file name and in which layout the model is written, whether it holds unsaved changes, and how to make it
// valid. Each saved model is its own plain class implementing it directly, with a public parameterless
// constructor and its serialised fields declared for the JSON utility (MORVESSA_JSON_FIELDS).
//
// Life under the storage: made by the parameterless constructor or read from its file (on a worker
// thread); `Initialization` when fresh or when it reports `IsInvalid` after a load; changed and marked by
// its service; written and `SetAsSaved` by the storage on the main thread. The contract needs no locking.
//
// A model is shared between the storage's save list and the service that loaded it (std::shared_ptr):
// either may outlive the other while a container is torn down, and a profile reload replaces the storage's
// copy while the service still holds its own.
#pragma once

#include "voskari/storage_system/abstraction/SerializedType.h"

#include <string>

namespace Voskari::StorageSystem::Abstraction {

class IStorageItem
{
public:
    virtual ~IStorageItem() = default;

    // Written in the encrypted layout when true.
    virtual bool IsEncrypt() const = 0;
    // The file name in the storage profile folder; must equal the name the owning service loads it with.
    virtual std::string ModelName() const = 0;
    // The model's own type; implement as `return SerializedType::Of<MyModel>();`.
    virtual const SerializedType& DataType() const = 0;
    // True while the model holds changes not yet written.
    virtual bool IsChanged() const = 0;
    // Checked once after a successful load; true makes the storage call Initialization.
    virtual bool IsInvalid() const = 0;
    // Called right after each write of the model; must clear IsChanged.
    virtual void SetAsSaved() = 0;
    // Makes the model valid: on a fresh model, and on a loaded one that reports IsInvalid.
    virtual void Initialization() = 0;
    // Resets the model's content; the storage never calls it.
    virtual void ClearData() = 0;
};

} // namespace Voskari::StorageSystem::Abstraction
