// StorageSystem: the storage service, seen as IStorage (loading, key-value store) and IStorageOperation
// (saving, profiles, error listeners); one object behind both in the container.
//
// Layout on disk: the profile folder is StorageDataPath + "/" + "{0}_Storage" (with the profile name) +
// "/"; each model is one file there under its ModelName, and the key-value store is "DatabaseFile.bin"
// beside them. The folder is made at construction, and the key-value file is read on a worker (created
// empty when missing); WaitForLoading awaits that read and every model load asked for before it was
// called.
//
// Save list: every loaded model, in the order its load finished (appended under a lock by the workers).
// Saves walk a snapshot of it on the main thread. Periodic and forced saves follow IStorageOperation's
// rules; a model whose write fails stays changed and is retried in the next round (it is skipped for the
// rest of the current one, so it does not hold up the models behind it), and a failed key-value write
// keeps the store marked changed.
//
// Damaged files never stop start-up: a model file that fails its check (or cannot be decrypted) and a
// key-value file that cannot be read (or repeats a key) are moved aside to "<name>.damaged", with a
// warning in the log, and the service gets a fresh model (the store starts empty).
//
// Threads: loads, their callbacks and the key-value reads run on workers; everything else is for the main
// thread, which also writes every model file. The destructor waits for loads and reloads still running
// on workers; a reload that would resume on the main thread after the service has gone does nothing.
#pragma once

#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/storage_system/abstraction/IPersistDataHandler.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageConfig.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"
#include "voskari/storage_system/core/KeyValueFile.h"
#include "voskari/storage_system/core/ListenerList.h"
#include "voskari/storage_system/core/StorageDatabaseItem.h"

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

    // The saving counter, in seconds.
    float SavingCounter() const { return _timeTmp; }
    // A snapshot of the save list.
    std::vector<std::shared_ptr<Abstraction::IStorageItem>> SaveList() const;

private:
    struct LoadingEntry
    {
        std::string name;
        ModelOperation operation;
        // The model type loading under the name; nullptr for the key-value read.
        const Abstraction::SerializedType* type = nullptr;
    };

    void GenerateDatabaseFilePath();
    ModelOperation HandleNewLoading(const std::string& dataName, bool isEncrypt,
                                    const Abstraction::SerializedType& type);
    Engine::Result<std::shared_ptr<Abstraction::IStorageItem>>
    FetchLoadingData(const Engine::Result<std::shared_ptr<void>>& loaded, const std::string& path,
                     const Abstraction::SerializedType& type);
    Engine::Status SaveModel(const Abstraction::IStorageItem& model);
    void SaveStorageItemFiles();
    Engine::Task<void> ReloadStorageItemFiles();
    Abstraction::AsyncOperation<void> WriteOnFileAsync();
    Engine::Status WriteOnFile();
    Engine::Status ReadDatabaseFiles();
    void LogError(const std::string& message);
    void StartDatabaseRead();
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

    float _timeTmp = 0.0f;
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
