// IStorageOperation: driving the storage: the per-frame update that writes changed models periodically,
// the forced save, storage profiles, and the listeners that receive the text of every storage error.
//
// Saving rules: StorageUpdate adds the frame's scaled time to a counter; once the counter is above the
// saving interval, each frame writes the key-value file when it has changed and one changed model, in the
// order in which the models finished loading, until a frame finds none left; only that frame restarts
// the counter. ForceSave writes the key-value file and every changed model at once. A failed write is
// reported to the listeners and leaves its model (or the key-value file) marked changed, so a later save
// retries it; it never stops the others from being written. A forced save that writes more than one model
// writes them all or nothing: a process killed at any instant leaves either every one of them or none
// replaced on disk.
//
// Save groups: a change that spans several models (coins spent on an upgrade level, a passed stage and its
// reward) runs between BeginSaveGroup and EndSaveGroup (or inside a SaveGroup). Forced saves asked for
// inside are held back; the outermost EndSaveGroup then forces one save, so the whole change reaches the
// disk at once or not at all. Groups nest. Main thread.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>

namespace Voskari::StorageSystem::Abstraction {

class IStorageOperation
{
public:
    using ErrorListener = Engine::Delegate<void(const std::string&)>;

    virtual ~IStorageOperation() = default;

    // Listeners may be added and removed from any thread; they are called on the thread that saves.
    virtual void AddLogErrorListener(ErrorListener listener) = 0;
    virtual void RemoveLogErrorListener(const ErrorListener& listener) = 0;
    // Deletes the folder of the named profile with all its content.
    virtual void DeletePersistStorage(const std::string& profileName) = 0;
    // Reads the key-value file anew on a worker, then calls onDone (when given) on the main thread. The
    // models are not reloaded. A file that cannot be read fails the task and skips onDone; the store
    // stays as it was.
    virtual Engine::Task<void> ReloadStorage(std::function<void()> onDone) = 0;
    // Switches to the configuration's current profile. True when its folder existed and was reloaded;
    // false when nothing changed or a new folder was made (and the changed models written into it). A
    // reload first writes what the old profile has not saved into its folder, then gives every loaded
    // model the new folder's content in place before it returns (a fresh content where a file is
    // missing), so the services keep the model objects they hold.
    virtual bool ChangePersistStorage(bool deleteOldFolder) = 0;
    // Seconds of scaled time since the last frame.
    virtual void StorageUpdate(float elapsed) = 0;
    virtual void ForceSave() = 0;
    virtual void BeginSaveGroup() = 0;
    // Ends the innermost group; the outermost one forces a save.
    virtual void EndSaveGroup() = 0;
};

// A save group for the life of a scope; does nothing without a storage.
class SaveGroup
{
public:
    explicit SaveGroup(IStorageOperation* storage) : _storage(storage)
    {
        if (_storage != nullptr) {
            _storage->BeginSaveGroup();
        }
    }
    ~SaveGroup()
    {
        if (_storage != nullptr) {
            _storage->EndSaveGroup();
        }
    }
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

private:
    IStorageOperation* _storage;
};

} // namespace Voskari::StorageSystem::Abstraction
