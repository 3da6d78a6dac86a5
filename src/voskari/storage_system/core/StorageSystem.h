// StorageSystem: the storage service, seen as IStorage (loading, key-value store) and IStorageOperation
// (saving, profiles, error listeners); one object behind both in the container.
//
// Layout on disk: the profile folder is StorageDataPath + "/" + "{0}_Storage" (with the profile name) +
// "/"; each model is one file there under its ModelName, and the key-value store is "DatabaseFile.bin"
// beside them. The folder is made at construction, and the key-value file is read on a worker (created
// empty when missing); WaitForLoading awaits that read and every model load asked for before it was
// called.
//
// Save list: every loaded model, in the order its hand-over finished. A model joins it (under a lock)
// only after every callback it was handed to on a worker has returned, so the main thread never saves or
// reads a model that a load callback is still filling in; WaitForLoading likewise completes only after
// those callbacks, so what they did happens-before whatever runs once the build's await resumes. A
// second load of a name that is still in flight queues its callback behind the first, on the same
// worker, before the model joins; once the model has joined, a later load hands it over at once on the
// asking thread. (The operation form yields the model once it has joined: a continuation of that
// operation runs on a worker beside the main thread's saves, so it must not change the model.) Saves walk
// a snapshot of the list on the main thread. Periodic and forced saves follow IStorageOperation's rules; a
// model whose write fails stays changed and is retried in the next round (it is skipped for the rest of
// the current one, so it does not hold up the models behind it), and a failed key-value write keeps the
// store marked changed.
//
// Profiles: a switch into an existing folder first waits for every load still in flight and writes what
// the profile being left has not saved into its own folder, then reloads every model of the save list
// from the new folder in place: the files are read in parallel on workers while the calling thread
// waits, and each model object keeps its place in the save list and takes the content read (a fresh,
// initialised content where the file is missing or damaged). So the services keep the objects they hold,
// their later changes are saved, no save can fall into a gap, and a later load of one of those names
// hands over that same object. Key-value reads carry the path they were started with and a number; only
// the latest read started may install its table, so a read that finishes after a switch never puts the
// old profile's table over the new one.
//
// Forced saves of several models go through SaveTransaction: each model is staged beside its file, then
// the group is committed as one; a group left by a killed process is finished or undone when the service
// is made (and when a profile switch enters an existing folder), before anything is read. A model that
// cannot be staged stops the whole group (every model stays changed, the error goes to the listeners).
// While a save group is open, ForceSave only notes that a save is due; the outermost EndSaveGroup forces it.
//
// Damaged files never stop start-up: a model file that fails its check (or cannot be decrypted) and a
// key-value file that cannot be read (or repeats a key) are moved aside to a numbered copy that no later
// copy replaces (Engine::DamagedCopies), with a warning in the log naming the copy, and the service gets
// a fresh model (the store starts empty). A ReloadStorage whose file is damaged keeps the store as it was
// (and marks it changed, so that the next save writes it back in place of the copy moved aside) and fails.
//
// Threads: loads, their callbacks and the key-value reads run on workers; everything else is for the main
// thread, which also writes every model file. Load callbacks must not wait for the main thread (a profile
// switch waits for them). The destructor waits for loads and reloads still running on workers; a reload
// that would resume on the main thread after the service has gone does nothing.
#pragma once

#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/storage_system/abstraction/IPersistDataHandler.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageConfig.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"
#include "voskari/storage_system/core/KeyValueFile.h"
#include "voskari/storage_system/core/ListenerList.h"
#include "voskari/storage_system/core/StorageDatabaseItem.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Voskari::StorageSystem::Core {

class StorageSystem final : public Abstraction::IStorage, public Abstraction::IStorageOperation
{
public:
    using EDatabaseType = Abstraction::EDatabaseType;
    static constexpr std::string_view DATABASE_DIRECTORY_NAME = "{0}_Storage";
    static constexpr std::string_view TYPE_INDICATOR_KEY = KeyValueFile::TYPE_INDICATOR_KEY;

    // Both are required (std::invalid_argument otherwise).
    StorageSystem(Abstraction::IPersistDataHandler* fileHandler, Abstraction::IStorageConfig* storageConfig);
    ~StorageSystem() override;
    StorageSystem(const StorageSystem&) = delete;
    StorageSystem& operator=(const StorageSystem&) = delete;

    // The build's loading operation: every load in the loading table at the moment of the call.
    Engine::Task<void> WaitForLoading();

    // IStorage
    std::string StorageRoot() const override;
    void LoadModel(const std::string& dataName, bool isEncrypt, const Abstraction::SerializedType& type,
                   ModelCallback onLoad) override;
    ModelOperation LoadModel(const std::string& dataName, bool isEncrypt,
                             const Abstraction::SerializedType& type) override;
    Abstraction::DatabaseValue GetDatabaseValue(std::string_view key,
                                                Abstraction::DatabaseValue defaultValue) override;
    void SetDatabaseValue(std::string_view key, Abstraction::DatabaseValue value) override;
    void DeleteDatabaseValue(std::string_view key, EDatabaseType type) override;

    // IStorageOperation
    void AddLogErrorListener(ErrorListener listener) override;
    void RemoveLogErrorListener(const ErrorListener& listener) override;
    void DeletePersistStorage(const std::string& profileName) override;
    Engine::Task<void> ReloadStorage(std::function<void()> onDone) override;
    bool ChangePersistStorage(bool deleteOldFolder) override;
    void StorageUpdate(float elapsed) override;
    void ForceSave() override;
    void BeginSaveGroup() override;
    void EndSaveGroup() override;

    // The saving counter, in seconds.
    float SavingCounter() const { return _timeTmp; }
    // A snapshot of the save list.
    std::vector<std::shared_ptr<Abstraction::IStorageItem>> SaveList() const;

private:
    // Who is waiting for a model that is loading, and the model once it has been handed over.
    struct HandOver
    {
        std::mutex mutex;
        std::vector<ModelCallback> callbacks;
        // Set when every callback has run; later askers get `model` at once (nullptr: the load broke).
        bool handedOver = false;
        std::shared_ptr<Abstraction::IStorageItem> model;
    };

    struct LoadingEntry
    {
        std::string name;
        ModelOperation operation;
        // The model type loading under the name; nullptr for the key-value read.
        const Abstraction::SerializedType* type = nullptr;
        // nullptr for the key-value read.
        std::shared_ptr<HandOver> handOver;
    };

    void GenerateDatabaseFilePath();
    ModelOperation HandleNewLoading(const std::string& dataName, bool isEncrypt,
                                    const Abstraction::SerializedType& type,
                                    const std::shared_ptr<HandOver>& handOver);
    std::shared_ptr<Abstraction::IStorageItem>
    FetchLoadingData(const Engine::Result<std::shared_ptr<void>>& loaded, const std::string& path,
                     const Abstraction::SerializedType& type);
    Engine::Result<std::shared_ptr<Abstraction::IStorageItem>>
    HandOverModel(std::shared_ptr<Abstraction::IStorageItem> model, HandOver& handOver);
    Engine::Status SaveModel(const Abstraction::IStorageItem& model, const std::string& path);
    void SaveTogether(const std::vector<std::shared_ptr<Abstraction::IStorageItem>>& models);
    void SaveStorageItemFiles();
    void ReloadStorageItemFiles();
    Abstraction::AsyncOperation<void> WriteOnFileAsync();
    Engine::Status WriteOnFile(const std::string& path);
    // Reads the key-value file at `path` as read number `generation` (see BeginDatabaseRead).
    Engine::Status ReadDatabaseFiles(const std::string& path, std::uint64_t generation, bool isReload);
    // Numbers a new key-value read; only the latest number may install its table.
    std::uint64_t BeginDatabaseRead();
    void InstallDatabase(std::uint64_t generation, DatabaseTables tables);
    void LogError(const std::string& message);
    void StartDatabaseRead();
    void WaitForPendingLoads();
    LoadingEntry* FindLoading(std::string_view name);
    std::vector<ModelOperation> LoadingSnapshot();

    Abstraction::IPersistDataHandler* _fileHandler;
    Abstraction::IStorageConfig* _storageConfig;
    std::string _fileRoot;
    std::string _databaseFilePath;
    std::string _currentDirectoryPrefix;

    mutable std::mutex _filesMutex;
    std::vector<std::shared_ptr<Abstraction::IStorageItem>> _filesList;

    std::mutex _loadingMutex;
    std::vector<LoadingEntry> _loadingTable;

    mutable std::mutex _databaseMutex;
    DatabaseTables _databaseTable;
    bool _isDataChange = false;
    std::uint64_t _databaseGeneration = 0;

    float _timeTmp = 0.0f;
    int _saveGroupDepth = 0;
    // Models whose write failed in the current saving round; retried once the counter restarts.
    std::vector<const Abstraction::IStorageItem*> _failedThisRound;

    ListenerList<const std::string&> _logErrorListener;

    // Expires when the service goes, so a reload that resumes later does nothing; the worker reads of
    // reloads are waited for by the destructor.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::mutex _backgroundMutex;
    std::vector<Abstraction::AsyncOperation<void>> _background;

    MORVESSA_CONSTRUCT(Abstraction::IPersistDataHandler, Abstraction::IStorageConfig);
};

} // namespace Voskari::StorageSystem::Core
