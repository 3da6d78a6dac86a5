#include "voskari/storage_system/core/StorageSystem.h"

#include "engine/log/Log.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/FileReplacement.h"
#include "voskari/storage_system/core/Worker.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Voskari::StorageSystem::Core {

using Abstraction::AsyncOperation;
using Abstraction::DatabaseValue;
using Abstraction::IStorageItem;
using Abstraction::SerializedType;

namespace {

std::string ProfileFolder(const std::string& dataPath, std::string_view profileName)
{
    return dataPath + "/" + fmt::format(fmt::runtime(StorageSystem::DATABASE_DIRECTORY_NAME), profileName) +
           "/";
}

void CheckStorable(std::string_view key, const DatabaseValue* value)
{
    if (!KeyValueFile::IsStorableKey(key)) {
        throw std::invalid_argument(fmt::format(
            "\"{0}\" cannot be a key of the key-value store (empty, a line break, or the marker)", key));
    }
    if (value != nullptr) {
        const auto* text = std::get_if<std::string>(value);
        if (text != nullptr && !KeyValueFile::IsStorableText(*text)) {
            throw std::invalid_argument(fmt::format(
                "The value for \"{0}\" holds a line break, which the key-value file cannot keep", key));
        }
    }
}

// Moves a damaged file aside and says so; the copy's name, or why it could not be made.
std::string KeepDamagedAside(const std::filesystem::path& file)
{
    Engine::Result<std::filesystem::path> kept = FileReplacement::KeepAside(file);
    return kept ? fmt::format("it is kept as {0}", kept->string())
                : fmt::format("it could not be kept aside ({0})", kept.ErrorMessage());
}

} // namespace

StorageSystem::StorageSystem(Abstraction::IPersistDataHandler* fileHandler,
                             Abstraction::IStorageConfig* storageConfig)
    : _fileHandler(fileHandler), _storageConfig(storageConfig)
{
    if (_fileHandler == nullptr || _storageConfig == nullptr) {
        throw std::invalid_argument("StorageSystem needs a file handler and a storage configuration");
    }
    _currentDirectoryPrefix = _storageConfig->PersistStorageName();
    GenerateDatabaseFilePath();
    std::error_code error;
    std::filesystem::create_directories(_fileRoot, error);
    if (error) {
        Engine::Log::ErrorF("Could not create the storage folder {0}: {1}; nothing can be saved", _fileRoot,
                            error.message());
    }
    StartDatabaseRead();
}

StorageSystem::~StorageSystem()
{
    _alive.reset();
    for (const ModelOperation& operation : LoadingSnapshot()) {
        operation.Wait();
    }
    std::lock_guard lock(_backgroundMutex);
    for (const AsyncOperation<void>& operation : _background) {
        operation.Wait();
    }
}

void StorageSystem::GenerateDatabaseFilePath()
{
    _fileRoot = ProfileFolder(_storageConfig->StorageDataPath(), _storageConfig->PersistStorageName());
    _databaseFilePath = _fileRoot + std::string(DATABASE_FILE_NAME);
}

void StorageSystem::StartDatabaseRead()
{
    ModelOperation read = RunOnWorker<std::shared_ptr<IStorageItem>>([this]() {
        Engine::Status status = ReadDatabaseFiles();
        if (!status) {
            return Engine::Result<std::shared_ptr<IStorageItem>>::Fail(status.ErrorMessage());
        }
        return Engine::Result<std::shared_ptr<IStorageItem>>(nullptr);
    });
    std::lock_guard lock(_loadingMutex);
    LoadingEntry* existing = FindLoading(DATABASE_FILE_NAME);
    if (existing != nullptr) {
        existing->operation = std::move(read);
    } else {
        _loadingTable.push_back(LoadingEntry{std::string(DATABASE_FILE_NAME), std::move(read), nullptr});
    }
}

StorageSystem::LoadingEntry* StorageSystem::FindLoading(std::string_view name)
{
    auto found = std::find_if(_loadingTable.begin(), _loadingTable.end(),
                              [name](const LoadingEntry& entry) { return entry.name == name; });
    return found != _loadingTable.end() ? &*found : nullptr;
}

std::vector<StorageSystem::ModelOperation> StorageSystem::LoadingSnapshot()
{
    std::lock_guard lock(_loadingMutex);
    std::vector<ModelOperation> operations;
    operations.reserve(_loadingTable.size());
    for (const LoadingEntry& entry : _loadingTable) {
        operations.push_back(entry.operation);
    }
    return operations;
}

Engine::Task<void> StorageSystem::WaitForLoading()
{
    return AsTask(Abstraction::WhenAll(LoadingSnapshot()));
}

std::string StorageSystem::StorageRoot() const
{
    return _fileRoot;
}

StorageSystem::ModelOperation StorageSystem::HandleNewLoading(const std::string& dataName, bool isEncrypt,
                                                              const SerializedType& type)
{
    const std::string path = _fileRoot + dataName;
    AsyncOperation<std::shared_ptr<void>> read =
        isEncrypt ? _fileHandler->LoadEncrypteDataAsync(Abstraction::TextEncoding::UTF8, path,
                                                        _storageConfig->Key(), _storageConfig->IV(), type)
                  : _fileHandler->LoadDataAsync(path, _storageConfig->Key(), type);
    return read.Then([this, path, &type](const Engine::Result<std::shared_ptr<void>>& loaded) {
        return FetchLoadingData(loaded, path, type);
    });
}

Engine::Result<std::shared_ptr<IStorageItem>>
StorageSystem::FetchLoadingData(const Engine::Result<std::shared_ptr<void>>& loaded, const std::string& path,
                                const SerializedType& type)
{
    std::shared_ptr<IStorageItem> model;
    if (loaded && *loaded) {
        model = type.AsItem(*loaded);
        if (model->IsInvalid()) {
            model->Initialization();
        }
    } else {
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            const std::string reason = loaded ? "it failed its check" : loaded.ErrorMessage();
            Engine::Log::WarningF(
                "The saved model {0} could not be read ({1}); {2}, and a fresh model is used", path, reason,
                KeepDamagedAside(path));
        }
        model = type.AsItem(type.Create());
        model->Initialization();
    }
    {
        std::lock_guard lock(_filesMutex);
        _filesList.push_back(model);
    }
    return model;
}

void StorageSystem::LoadModel(const std::string& dataName, bool isEncrypt, const SerializedType& type,
                              ModelCallback onLoad)
{
    if (!onLoad) {
        throw std::invalid_argument("The onLoad call back is null for dataName " + dataName);
    }
    std::unique_lock lock(_loadingMutex);
    if (LoadingEntry* existing = FindLoading(dataName)) {
        if (existing->type != &type) {
            throw std::invalid_argument(
                fmt::format("{0} is already loading as another model type than {1}", dataName, type.Name()));
        }
        ModelOperation earlier = existing->operation;
        lock.unlock();
        earlier.OnCompleted(
            [onLoad = std::move(onLoad)](const Engine::Result<std::shared_ptr<IStorageItem>>& model) {
                if (model) {
                    onLoad(*model);
                }
            });
        return;
    }
    ModelOperation chain =
        HandleNewLoading(dataName, isEncrypt, type)
            .Then([onLoad = std::move(onLoad)](const Engine::Result<std::shared_ptr<IStorageItem>>& model) {
                if (model) {
                    onLoad(*model);
                }
                return model;
            });
    _loadingTable.push_back(LoadingEntry{dataName, std::move(chain), &type});
}

StorageSystem::ModelOperation StorageSystem::LoadModel(const std::string& dataName, bool isEncrypt,
                                                       const SerializedType& type)
{
    std::lock_guard lock(_loadingMutex);
    if (LoadingEntry* existing = FindLoading(dataName)) {
        return existing->type == &type ? existing->operation : ModelOperation();
    }
    ModelOperation operation = HandleNewLoading(dataName, isEncrypt, type);
    _loadingTable.push_back(LoadingEntry{dataName, operation, &type});
    return operation;
}

DatabaseValue StorageSystem::GetDatabaseValue(std::string_view key, DatabaseValue defaultValue)
{
    CheckStorable(key, &defaultValue);
    std::lock_guard lock(_databaseMutex);
    return std::visit(
        [&](auto& fallback) -> DatabaseValue {
            using Kind = std::decay_t<decltype(fallback)>;
            auto& table = _databaseTable.Table<Kind>();
            auto found = table.find(key);
            if (found != table.end()) {
                return found->second;
            }
            table.emplace(std::string(key), fallback);
            _isDataChange = true;
            return std::move(fallback);
        },
        defaultValue);
}

void StorageSystem::SetDatabaseValue(std::string_view key, DatabaseValue value)
{
    CheckStorable(key, &value);
    std::lock_guard lock(_databaseMutex);
    std::visit(
        [&](auto& held) {
            using Kind = std::decay_t<decltype(held)>;
            _databaseTable.Table<Kind>().insert_or_assign(std::string(key), std::move(held));
            _isDataChange = true;
        },
        value);
}

void StorageSystem::DeleteDatabaseValue(std::string_view key, EDatabaseType type)
{
    std::lock_guard lock(_databaseMutex);
    const auto erase = [&](auto& table) {
        auto found = table.find(key);
        if (found != table.end()) {
            table.erase(found);
            _isDataChange = true;
        }
    };
    switch (type) {
    case EDatabaseType::String:
        erase(_databaseTable.text);
        break;
    case EDatabaseType::Int:
        erase(_databaseTable.integer);
        break;
    case EDatabaseType::Float:
        erase(_databaseTable.real);
        break;
    case EDatabaseType::Bool:
        erase(_databaseTable.flag);
        break;
    case EDatabaseType::None:
        break;
    }
}

void StorageSystem::AddLogErrorListener(ErrorListener listener)
{
    _logErrorListener.Add(std::move(listener));
}

void StorageSystem::RemoveLogErrorListener(const ErrorListener& listener)
{
    _logErrorListener.Remove(listener);
}

void StorageSystem::LogError(const std::string& message)
{
    _logErrorListener.Raise(message);
}

std::vector<std::shared_ptr<IStorageItem>> StorageSystem::SaveList() const
{
    std::lock_guard lock(_filesMutex);
    return _filesList;
}

Engine::Status StorageSystem::SaveModel(const IStorageItem& model)
{
    const SerializedType& type = model.DataType();
    const void* object = type.ObjectOf(model);
    if (object == nullptr) {
        return Engine::Status::Fail(
            fmt::format("The model {0} is not of its own DataType {1}", model.ModelName(), type.Name()));
    }
    const std::string path = _fileRoot + model.ModelName();
    Engine::Result<bool> written =
        model.IsEncrypt() ? _fileHandler->SaveEncryptedData(object, type, Abstraction::TextEncoding::UTF8,
                                                            path, _storageConfig->Key(), _storageConfig->IV())
                          : _fileHandler->SaveData(object, type, path, _storageConfig->Key());
    if (!written) {
        return Engine::Status::Fail(written.ErrorMessage());
    }
    if (!*written) {
        return Engine::Status::Fail(
            fmt::format("The model {0} has no file to be written to", model.ModelName()));
    }
    return Engine::Status::Success();
}

Engine::Status StorageSystem::WriteOnFile()
{
    std::string text;
    {
        std::lock_guard lock(_databaseMutex);
        if (!_isDataChange) {
            return Engine::Status::Success();
        }
        _isDataChange = false;
        text = KeyValueFile::Format(_databaseTable);
    }
    Engine::Status written = FileReplacement::Write(_databaseFilePath, Engine::AsBytes(text));
    if (!written) {
        std::lock_guard lock(_databaseMutex);
        _isDataChange = true;
    }
    return written;
}

AsyncOperation<void> StorageSystem::WriteOnFileAsync()
{
    {
        std::lock_guard lock(_databaseMutex);
        if (!_isDataChange) {
            return AsyncOperation<void>::FromResult(Engine::Status::Success());
        }
    }
    return RunOnWorker<void>([this]() { return WriteOnFile(); });
}

Engine::Status StorageSystem::ReadDatabaseFiles()
{
    const std::filesystem::path path = _databaseFilePath;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::ofstream created(path, std::ios::binary);
        if (!created) {
            Engine::Log::WarningF("Could not create the key-value file {0}; the store starts empty",
                                  path.string());
        }
        std::lock_guard lock(_databaseMutex);
        _databaseTable = DatabaseTables();
        return Engine::Status::Success();
    }
    const std::optional<Engine::Bytes> bytes = FileHandler::ReadAllBytes(path);
    Engine::Result<DatabaseTables> parsed =
        bytes ? KeyValueFile::Parse(
                    std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
              : Engine::Result<DatabaseTables>::Fail("it cannot be read");
    if (!parsed) {
        Engine::Log::WarningF("The key-value file {0} is damaged ({1}); {2}, and the store starts empty",
                              path.string(), parsed.ErrorMessage(), KeepDamagedAside(path));
        std::ofstream fresh(path, std::ios::binary | std::ios::trunc);
        std::lock_guard lock(_databaseMutex);
        _databaseTable = DatabaseTables();
        return Engine::Status::Success();
    }
    std::lock_guard lock(_databaseMutex);
    _databaseTable = std::move(*parsed);
    return Engine::Status::Success();
}

void StorageSystem::StorageUpdate(float elapsed)
{
    _timeTmp += elapsed;
    if (!(_timeTmp > static_cast<float>(_storageConfig->SavingInterval()))) {
        return;
    }
    AsyncOperation<void> databaseWrite = WriteOnFileAsync();
    bool ranToEnd = true;
    for (const std::shared_ptr<IStorageItem>& model : SaveList()) {
        if (!model->IsChanged() || std::find(_failedThisRound.begin(), _failedThisRound.end(), model.get()) !=
                                       _failedThisRound.end()) {
            continue;
        }
        Engine::Status saved = SaveModel(*model);
        if (!saved) {
            _failedThisRound.push_back(model.get());
            LogError(saved.ErrorMessage());
            continue;
        }
        model->SetAsSaved();
        if (!model->IsChanged()) {
            ranToEnd = false;
            break;
        }
    }
    const Engine::Status databaseWritten = databaseWrite.Result();
    if (!databaseWritten) {
        LogError(databaseWritten.ErrorMessage());
    }
    if (ranToEnd) {
        _timeTmp = 0.0f;
        _failedThisRound.clear();
    }
}

void StorageSystem::SaveStorageItemFiles()
{
    for (const std::shared_ptr<IStorageItem>& model : SaveList()) {
        if (!model->IsChanged()) {
            continue;
        }
        Engine::Status saved = SaveModel(*model);
        if (!saved) {
            LogError(saved.ErrorMessage());
            continue;
        }
        model->SetAsSaved();
    }
}

void StorageSystem::ForceSave()
{
    Engine::Status databaseWritten = WriteOnFile();
    if (!databaseWritten) {
        LogError(databaseWritten.ErrorMessage());
    }
    SaveStorageItemFiles();
}

void StorageSystem::DeletePersistStorage(const std::string& profileName)
{
    const std::string folder = ProfileFolder(_storageConfig->StorageDataPath(), profileName);
    std::error_code error;
    if (std::filesystem::exists(folder, error)) {
        std::filesystem::remove_all(folder, error);
        if (error) {
            LogError(fmt::format("Could not delete the storage folder {0}: {1}", folder, error.message()));
        }
    }
}

Engine::Task<void> StorageSystem::ReloadStorage(std::function<void()> onDone)
{
    const std::weak_ptr<int> alive = _alive;
    AsyncOperation<void> read = RunOnWorker<void>([this]() { return ReadDatabaseFiles(); });
    {
        std::lock_guard lock(_backgroundMutex);
        std::erase_if(_background, [](const AsyncOperation<void>& done) { return done.IsCompleted(); });
        _background.push_back(read);
    }
    co_await AsTask(read);
    if (!alive.expired() && onDone) {
        onDone();
    }
}

bool StorageSystem::ChangePersistStorage(bool deleteOldFolder)
{
    if (_currentDirectoryPrefix == _storageConfig->PersistStorageName()) {
        return false;
    }
    _currentDirectoryPrefix = _storageConfig->PersistStorageName();
    const std::string oldFolder = _fileRoot;
    GenerateDatabaseFilePath();
    std::error_code error;
    if (std::filesystem::exists(_fileRoot, error)) {
        Engine::Task<void> reload = ReloadStorageItemFiles();
        Engine::Status read = ReadDatabaseFiles();
        if (!read) {
            LogError(read.ErrorMessage());
        }
        return true;
    }
    if (deleteOldFolder) {
        std::filesystem::remove_all(oldFolder, error);
        if (error) {
            LogError(fmt::format("Could not delete the storage folder {0}: {1}", oldFolder, error.message()));
        }
    }
    std::filesystem::create_directories(_fileRoot, error);
    if (error) {
        LogError(fmt::format("Could not create the storage folder {0}: {1}", _fileRoot, error.message()));
    }
    ForceSave();
    return false;
}

Engine::Task<void> StorageSystem::ReloadStorageItemFiles()
{
    const std::weak_ptr<int> alive = _alive;
    std::vector<std::shared_ptr<IStorageItem>> previous;
    {
        std::lock_guard lock(_filesMutex);
        previous.swap(_filesList);
    }
    _failedThisRound.clear();
    std::vector<std::pair<std::string, std::shared_ptr<IStorageItem>>> reloading;
    {
        std::lock_guard lock(_loadingMutex);
        for (const std::shared_ptr<IStorageItem>& model : previous) {
            const SerializedType& type = model->DataType();
            const std::string name = model->ModelName();
            const std::string path = _fileRoot + name;
            AsyncOperation<std::shared_ptr<void>> read =
                model->IsEncrypt()
                    ? _fileHandler->LoadEncrypteDataAsync(Abstraction::TextEncoding::UTF8, path,
                                                          _storageConfig->Key(), _storageConfig->IV(), type)
                    : _fileHandler->LoadDataAsync(path, _storageConfig->Key(), type);
            ModelOperation reload = read.Then([&type](const Engine::Result<std::shared_ptr<void>>& loaded)
                                                  -> Engine::Result<std::shared_ptr<IStorageItem>> {
                if (!loaded) {
                    return Engine::Result<std::shared_ptr<IStorageItem>>::Fail(loaded.ErrorMessage());
                }
                std::shared_ptr<IStorageItem> item = *loaded ? type.AsItem(*loaded) : nullptr;
                if (item && item->IsInvalid()) {
                    item->Initialization();
                }
                return item;
            });
            if (LoadingEntry* existing = FindLoading(name)) {
                existing->operation = reload;
                existing->type = &type;
            } else {
                _loadingTable.push_back(LoadingEntry{name, reload, &type});
            }
            reloading.emplace_back(name, model);
        }
    }
    std::vector<LoadingEntry> table;
    {
        std::lock_guard lock(_loadingMutex);
        table = _loadingTable;
    }
    std::vector<ModelOperation> operations;
    for (const LoadingEntry& entry : table) {
        operations.push_back(entry.operation);
    }
    std::string failure;
    try {
        co_await AsTask(Abstraction::WhenAll(operations));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (alive.expired()) {
        co_return;
    }
    if (!failure.empty()) {
        LogError(failure);
    }
    std::vector<std::shared_ptr<IStorageItem>> refilled;
    for (const LoadingEntry& entry : table) {
        const auto previousModel = std::find_if(reloading.begin(), reloading.end(),
                                                [&](const auto& pair) { return pair.first == entry.name; });
        if (previousModel == reloading.end()) {
            continue;
        }
        const Engine::Result<std::shared_ptr<IStorageItem>> reloaded = entry.operation.Result();
        if (reloaded && *reloaded) {
            refilled.push_back(*reloaded);
        } else {
            // No readable file in the new profile: keep the model the service holds, so its changes are
            // still written there.
            refilled.push_back(previousModel->second);
        }
    }
    std::lock_guard lock(_filesMutex);
    refilled.insert(refilled.end(), _filesList.begin(), _filesList.end());
    _filesList = std::move(refilled);
}

} // namespace Voskari::StorageSystem::Core
