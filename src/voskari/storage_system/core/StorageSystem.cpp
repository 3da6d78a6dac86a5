/*
 * Keeps a profile's models and key-value tables in memory and moves them to and from one folder on
 * disk. Model loads and the first table read are entered in _loadingTable, so later askers for a
 * name join the read already begun and waiting covers them. A loaded model goes to its callbacks
 * first and then into _filesList, from which the saves draw. Saving happens bit by bit from
 * StorageUpdate or at once through ForceSave, which replaces several changed models as one group.
 * Loading table, save list, key-value tables and background reads each have their own mutex. A
 * profile switch waits for the loads before it moves _fileRoot.
 */
#include "voskari/storage_system/core/StorageSystem.h"

#include "engine/log/Log.h"
#include "engine/prefs/DamagedCopies.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/FileReplacement.h"
#include "voskari/storage_system/core/SaveTransaction.h"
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

// The result ends in a slash, so callers append a file name directly. The pattern goes through
// fmt::runtime because it is formatted as a run-time string, without the compile-time check.
std::string ProfileFolder(const std::string& dataPath, std::string_view profileName)
{
    return dataPath + "/" + fmt::format(fmt::runtime(StorageSystem::DATABASE_DIRECTORY_NAME), profileName) +
           "/";
}

// Throws before the caller takes the lock or touches a table, so a refused key or value leaves the
// store unchanged. Only text can hold a line break, so the other kinds pass with their key alone
// checked.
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

// The log's words for where a damaged file went.
std::string WhereItWent(const Engine::Result<std::filesystem::path>& kept)
{
    return kept ? fmt::format("it is kept as {0}", kept->string())
                : fmt::format("it is left where it is ({0})", kept.ErrorMessage());
}

// A model file that exists but gave no model is damaged: it is moved aside, and the log says where.
void KeepDamagedModelAside(const std::string& path, const Engine::Result<std::shared_ptr<void>>& loaded)
{
    // No file is the ordinary case of a model that was never saved, so it passes without a
    // warning.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    // A read that succeeded but carries a null pointer has no error message of its own, hence the
    // fixed words.
    const std::string reason = loaded ? "it failed its check" : loaded.ErrorMessage();
    Engine::Log::WarningF("The saved model {0} could not be read ({1}); {2}, and a fresh model is used", path,
                          reason, WhereItWent(Engine::DamagedCopies::KeepAside(path)));
}

// Gives `target` the serialised content of `source`, an object of the target's own type.
bool ReplaceContent(IStorageItem& target, const SerializedType& type, const void* source)
{
    void* object = type.ObjectOf(target);
    return object != nullptr && type.FromValue(type.ToValue(source), object);
}

} // namespace

// The order matters: the paths come from the configuration, the folder must exist before anything
// is written to it, and a group left half done is settled before the first read. A folder that
// cannot be created is logged and construction goes on.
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
    } else {
        SaveTransaction::Recover(_fileRoot);
    }
    StartDatabaseRead();
}

StorageSystem::~StorageSystem()
{
    // Workers and load continuations use this object through a captured pointer, so destruction
    // waits for them. The token goes first, so that a ReloadStorage resumed from here on no longer
    // calls its onDone.
    _alive.reset();
    for (const ModelOperation& operation : LoadingSnapshot()) {
        operation.Wait();
    }
    std::lock_guard lock(_backgroundMutex);
    for (const AsyncOperation<void>& operation : _background) {
        operation.Wait();
    }
}

// Both paths follow the profile name the configuration gives at this moment, so they change only
// when this is called again. Loads already begun keep the path they copied.
void StorageSystem::GenerateDatabaseFilePath()
{
    _fileRoot = ProfileFolder(_storageConfig->StorageDataPath(), _storageConfig->PersistStorageName());
    _databaseFilePath = _fileRoot + std::string(DATABASE_FILE_NAME);
}

// The read is entered among the model loads under the database file's name, which is how
// WaitForLoading covers it too. Its entry has no type and no hand-over: a LoadModel for that name
// finds the types unequal and stops before the null hand-over would be used.
void StorageSystem::StartDatabaseRead()
{
    const std::uint64_t generation = BeginDatabaseRead();
    ModelOperation read =
        RunOnWorker<std::shared_ptr<IStorageItem>>([this, path = _databaseFilePath, generation]() {
            Engine::Status status = ReadDatabaseFiles(path, generation, false);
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
        _loadingTable.push_back(
            LoadingEntry{std::string(DATABASE_FILE_NAME), std::move(read), nullptr, nullptr});
    }
}

// The caller holds _loadingMutex, and uses the pointer only while it does, since another thread
// could otherwise add to the table or replace the entry. Null means the name was never asked for.
StorageSystem::LoadingEntry* StorageSystem::FindLoading(std::string_view name)
{
    auto found = std::find_if(_loadingTable.begin(), _loadingTable.end(),
                              [name](const LoadingEntry& entry) { return entry.name == name; });
    return found != _loadingTable.end() ? &*found : nullptr;
}

// The operations are copied out so that waiting happens without _loadingMutex. A load callback may
// ask for another model, which takes that mutex; a waiter holding it would block the very load it
// waits for. Loads begun after the copy are not part of the wait.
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

void StorageSystem::WaitForPendingLoads()
{
    for (const ModelOperation& operation : LoadingSnapshot()) {
        operation.Wait();
    }
}

std::string StorageSystem::StorageRoot() const
{
    return _fileRoot;
}

// Both LoadModel forms call this with _loadingMutex held, so two askers for one name cannot start
// two reads. The continuation keeps a reference to the type, which therefore has to outlive the
// load, and shares the hand-over with the table entry.
StorageSystem::ModelOperation StorageSystem::HandleNewLoading(const std::string& dataName, bool isEncrypt,
                                                              const SerializedType& type,
                                                              const std::shared_ptr<HandOver>& handOver)
{
    const std::string path = _fileRoot + dataName;
    AsyncOperation<std::shared_ptr<void>> read =
        isEncrypt ? _fileHandler->LoadEncrypteDataAsync(Abstraction::TextEncoding::UTF8, path,
                                                        _storageConfig->Key(), _storageConfig->IV(), type)
                  : _fileHandler->LoadDataAsync(path, _storageConfig->Key(), type);
    return read.Then([this, path, &type, handOver](const Engine::Result<std::shared_ptr<void>>& loaded) {
        std::shared_ptr<IStorageItem> model;
        try {
            model = FetchLoadingData(loaded, path, type);
        } catch (...) {
            // No model to hand over: the waiting callbacks are dropped, later askers get nothing.
            std::lock_guard lock(handOver->mutex);
            handOver->callbacks.clear();
            handOver->handedOver = true;
            throw;
        }
        return HandOverModel(std::move(model), *handOver);
    });
}

// Gives a model in every case that does not throw. A loaded one is initialised only if it calls
// itself invalid; without a usable file a new object is created and initialised. The damaged file
// is moved aside before that, so a later save of the fresh model does not overwrite it when the
// move succeeds.
std::shared_ptr<IStorageItem>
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
        KeepDamagedModelAside(path, loaded);
        model = type.AsItem(type.Create());
        model->Initialization();
    }
    return model;
}

Engine::Result<std::shared_ptr<IStorageItem>>
StorageSystem::HandOverModel(std::shared_ptr<IStorageItem> model, HandOver& handOver)
{
    // Callbacks queued while earlier ones run are run too, until none is left; only then may the model
    // join the save list. A callback that throws does not keep the others from their model.
    std::string firstError;
    for (;;) {
        std::vector<ModelCallback> callbacks;
        {
            std::lock_guard lock(handOver.mutex);
            // The empty check and the setting of handedOver share one lock. A LoadModel callback
            // therefore either lands in the queue before this check and is run, or sees handedOver
            // and calls back itself; none is lost in between.
            if (handOver.callbacks.empty()) {
                handOver.handedOver = true;
                handOver.model = model;
                break;
            }
            // The queue is swapped out so that callbacks run without the hand-over mutex. A
            // callback that calls LoadModel for the same name adds to the now empty queue and is
            // served in the next turn of the loop.
            callbacks.swap(handOver.callbacks);
        }
        for (const ModelCallback& callback : callbacks) {
            try {
                callback(model);
            } catch (const std::exception& error) {
                firstError = firstError.empty() ? error.what() : firstError;
            } catch (...) {
                firstError = firstError.empty() ? "unknown error" : firstError;
            }
        }
    }
    {
        std::lock_guard lock(_filesMutex);
        _filesList.push_back(model);
    }
    // The operation reports the first callback error although the model itself is handed over and
    // already on the save list.
    if (!firstError.empty()) {
        return Engine::Result<std::shared_ptr<IStorageItem>>::Fail(firstError);
    }
    return model;
}

// Three paths: a first request starts the read with the callback queued, a request during the load
// joins the queue, and one after it calls back at once on the calling thread. If the load threw,
// handedOver is set with no model, and the callback is dropped without a call.
void StorageSystem::LoadModel(const std::string& dataName, bool isEncrypt, const SerializedType& type,
                              ModelCallback onLoad)
{
    if (!onLoad) {
        throw std::invalid_argument("The onLoad call back is null for dataName " + dataName);
    }
    std::unique_lock lock(_loadingMutex);
    if (LoadingEntry* existing = FindLoading(dataName)) {
        // Types are compared by address, so each model type needs one SerializedType object that
        // every caller passes.
        if (existing->type != &type) {
            throw std::invalid_argument(
                fmt::format("{0} is already loading as another model type than {1}", dataName, type.Name()));
        }
        // The shared pointer is copied before unlocking, because ReloadStorageItemFiles may
        // replace the entry. With both locks released, the callback below is free to load further
        // models.
        const std::shared_ptr<HandOver> handOver = existing->handOver;
        lock.unlock();
        std::shared_ptr<IStorageItem> model;
        {
            std::lock_guard handOverLock(handOver->mutex);
            if (!handOver->handedOver) {
                handOver->callbacks.push_back(std::move(onLoad));
                return;
            }
            model = handOver->model;
        }
        if (model) {
            onLoad(model);
        }
        return;
    }
    auto handOver = std::make_shared<HandOver>();
    handOver->callbacks.push_back(std::move(onLoad));
    ModelOperation chain = HandleNewLoading(dataName, isEncrypt, type, handOver);
    _loadingTable.push_back(LoadingEntry{dataName, std::move(chain), &type, std::move(handOver)});
}

// Later askers get the same operation as the first. Another type for a known name gives a
// default-constructed operation, where the callback form throws. The hand-over is still created
// here, so a callback form that comes later can join this load.
StorageSystem::ModelOperation StorageSystem::LoadModel(const std::string& dataName, bool isEncrypt,
                                                       const SerializedType& type)
{
    std::lock_guard lock(_loadingMutex);
    if (LoadingEntry* existing = FindLoading(dataName)) {
        return existing->type == &type ? existing->operation : ModelOperation();
    }
    auto handOver = std::make_shared<HandOver>();
    ModelOperation operation = HandleNewLoading(dataName, isEncrypt, type, handOver);
    _loadingTable.push_back(LoadingEntry{dataName, operation, &type, std::move(handOver)});
    return operation;
}

// A missing key is not just answered with the default: the default is stored and marked as a
// change, so the next save writes it. That is why it has to pass the same check as a value being
// set. The kind held by the default picks the table, so an integer and a text under one key are
// separate entries.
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
    // The check reads the value before the visit below moves it into the table.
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

// Only an entry that was really there marks the store as changed, so deleting an unknown key
// causes no write. The kind None touches no table.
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

// The path decides whether this writes the model's own file or a staged one. The model is not
// marked as saved here; callers do that once the file counts, which for a group is after the
// commit.
Engine::Status StorageSystem::SaveModel(const IStorageItem& model, const std::string& path)
{
    const SerializedType& type = model.DataType();
    const void* object = type.ObjectOf(model);
    if (object == nullptr) {
        return Engine::Status::Fail(
            fmt::format("The model {0} is not of its own DataType {1}", model.ModelName(), type.Name()));
    }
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

Engine::Status StorageSystem::WriteOnFile(const std::string& path)
{
    std::string text;
    {
        std::lock_guard lock(_databaseMutex);
        if (!_isDataChange) {
            return Engine::Status::Success();
        }
        // The flag is cleared under the same lock that takes the text. A value set while the file
        // is being written raises it again, so that change is not taken as saved and goes out with
        // the next write.
        _isDataChange = false;
        text = KeyValueFile::Format(_databaseTable);
    }
    Engine::Status written = FileReplacement::Write(path, Engine::AsBytes(text));
    if (!written) {
        std::lock_guard lock(_databaseMutex);
        // The text did not reach the file, so the change is put back for the next save to try
        // again.
        _isDataChange = true;
    }
    return written;
}

AsyncOperation<void> StorageSystem::WriteOnFileAsync()
{
    {
        // Spares a worker when nothing changed; WriteOnFile looks at the flag again under the
        // lock.
        std::lock_guard lock(_databaseMutex);
        if (!_isDataChange) {
            return AsyncOperation<void>::FromResult(Engine::Status::Success());
        }
    }
    return RunOnWorker<void>([this, path = _databaseFilePath]() { return WriteOnFile(path); });
}

// Each read takes a number when it begins, and only the newest may install its tables. If a
// ReloadStorage took 2 and a profile change then took 3, the reload finishing late finds 2 against
// 3 and its tables are dropped, so the old profile's values cannot replace the new ones.
std::uint64_t StorageSystem::BeginDatabaseRead()
{
    std::lock_guard lock(_databaseMutex);
    return ++_databaseGeneration;
}

void StorageSystem::InstallDatabase(std::uint64_t generation, DatabaseTables tables)
{
    std::lock_guard lock(_databaseMutex);
    // The tables are replaced whole, not merged: keys that are only in memory are gone after this.
    if (generation == _databaseGeneration) {
        _databaseTable = std::move(tables);
    }
}

// A missing file gives an empty store in both modes. For a damaged one they differ: a first read
// moves it aside, starts empty and reports success, while a reload keeps the tables in memory and
// reports failure.
Engine::Status StorageSystem::ReadDatabaseFiles(const std::string& path, std::uint64_t generation,
                                                bool isReload)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::ofstream created(path, std::ios::binary);
        if (!created) {
            Engine::Log::WarningF("Could not create the key-value file {0}; the store starts empty", path);
        }
        InstallDatabase(generation, DatabaseTables());
        return Engine::Status::Success();
    }
    const std::optional<Engine::Bytes> bytes = FileHandler::ReadAllBytes(path);
    Engine::Result<DatabaseTables> parsed =
        bytes ? KeyValueFile::Parse(
                    std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
              : Engine::Result<DatabaseTables>::Fail("it cannot be read");
    if (parsed) {
        InstallDatabase(generation, std::move(*parsed));
        return Engine::Status::Success();
    }
    const Engine::Result<std::filesystem::path> kept = Engine::DamagedCopies::KeepAside(path);
    if (isReload) {
        Engine::Log::WarningF("The key-value file {0} is damaged ({1}); {2}, and the store stays as it was",
                              path, parsed.ErrorMessage(), WhereItWent(kept));
        if (kept) {
            std::lock_guard lock(_databaseMutex);
            if (generation == _databaseGeneration) {
                // The file has been moved away while its values are still in memory, so the next
                // save must write them even if no value changes. With a newer read begun, the
                // tables may belong to another path and are left unmarked.
                _isDataChange = true;
            }
        }
        return Engine::Status::Fail(
            fmt::format("The key-value file {0} could not be read again: {1}", path, parsed.ErrorMessage()));
    }
    Engine::Log::WarningF("The key-value file {0} is damaged ({1}); {2}, and the store starts empty", path,
                          parsed.ErrorMessage(), WhereItWent(kept));
    if (kept) {
        // An empty file in its place, as at a first start; a file that could not be moved stays untouched.
        std::ofstream fresh(path, std::ios::binary);
    }
    InstallDatabase(generation, DatabaseTables());
    return Engine::Status::Success();
}

// Once the interval is passed, a call normally saves one model and leaves the timer running, which
// spreads the writes over several updates. With three changed models, three calls save one each;
// the fourth finds none left, resets the timer and ends the round.
void StorageSystem::StorageUpdate(float elapsed)
{
    _timeTmp += elapsed;
    // The comparison is strict: with an interval of 10, a sum of exactly 10 still waits.
    if (!(_timeTmp > static_cast<float>(_storageConfig->SavingInterval()))) {
        return;
    }
    AsyncOperation<void> databaseWrite = WriteOnFileAsync();
    bool ranToEnd = true;
    for (const std::shared_ptr<IStorageItem>& model : SaveList()) {
        // A model that failed is passed over for the rest of the round, otherwise it would be
        // tried on every update and the round would not end. The pointers are only compared; the
        // save list owns the models.
        if (!model->IsChanged() || std::find(_failedThisRound.begin(), _failedThisRound.end(), model.get()) !=
                                       _failedThisRound.end()) {
            continue;
        }
        Engine::Status saved = SaveModel(*model, _fileRoot + model->ModelName());
        if (!saved) {
            _failedThisRound.push_back(model.get());
            LogError(saved.ErrorMessage());
            continue;
        }
        model->SetAsSaved();
        // The call ends only after a model that now counts as unchanged. One that still reports a
        // change does not end it, so the models behind it get their turn.
        if (!model->IsChanged()) {
            ranToEnd = false;
            break;
        }
    }
    // The table write ran beside the model write; its outcome is collected here so that an error
    // reaches the listeners on the calling thread.
    const Engine::Status databaseWritten = databaseWrite.Result();
    if (!databaseWritten) {
        LogError(databaseWritten.ErrorMessage());
    }
    if (ranToEnd) {
        _timeTmp = 0.0f;
        _failedThisRound.clear();
    }
}

// A single changed model is written straight to its file, as there is nothing it has to agree
// with. From two on they go through a transaction, so a process that dies midway does not leave
// some new and some old.
void StorageSystem::SaveStorageItemFiles()
{
    std::vector<std::shared_ptr<IStorageItem>> changed;
    for (const std::shared_ptr<IStorageItem>& model : SaveList()) {
        if (model->IsChanged()) {
            changed.push_back(model);
        }
    }
    if (changed.size() > 1) {
        SaveTogether(changed);
        return;
    }
    for (const std::shared_ptr<IStorageItem>& model : changed) {
        Engine::Status saved = SaveModel(*model, _fileRoot + model->ModelName());
        if (!saved) {
            LogError(saved.ErrorMessage());
            continue;
        }
        model->SetAsSaved();
    }
}

void StorageSystem::SaveTogether(const std::vector<std::shared_ptr<IStorageItem>>& models)
{
    std::vector<std::string> names;
    for (const std::shared_ptr<IStorageItem>& model : models) {
        const std::string name = model->ModelName();
        Engine::Status staged =
            SaveTransaction::IsPlainName(name)
                ? SaveModel(*model, SaveTransaction::StagedPath(_fileRoot, name).string())
                : Engine::Status::Fail(fmt::format("\"{0}\" is no model file name", name));
        // The names gathered so far are the files already staged, and they are removed again. No
        // model has been marked as saved, so all of them are still changed for the next save.
        if (!staged) {
            SaveTransaction::Discard(_fileRoot, names);
            LogError(fmt::format("{0}; nothing of this save was written", staged.ErrorMessage()));
            return;
        }
        names.push_back(name);
    }
    std::vector<std::string> failed;
    Engine::Status committed = SaveTransaction::Commit(_fileRoot, names, failed);
    if (!committed) {
        LogError(committed.ErrorMessage());
    }
    for (const std::shared_ptr<IStorageItem>& model : models) {
        // Commit lists the names whose file was not replaced, which is every name if it failed
        // before its record was in place. Those models stay changed.
        if (std::find(failed.begin(), failed.end(), model->ModelName()) == failed.end()) {
            model->SetAsSaved();
        }
    }
}

void StorageSystem::BeginSaveGroup()
{
    ++_saveGroupDepth;
}

void StorageSystem::EndSaveGroup()
{
    // Groups nest: with a depth of 2, the first end leaves 1 and saves nothing, the second reaches
    // 0 and saves. An end without a begin is ignored, so the depth does not fall below zero.
    if (_saveGroupDepth > 0 && --_saveGroupDepth == 0) {
        ForceSave();
    }
}

// The key-value file is written on its own before the models and is not part of their transaction.
// An error there does not keep the models from being saved.
void StorageSystem::ForceSave()
{
    if (_saveGroupDepth > 0) {
        return; // the group's end saves
    }
    Engine::Status databaseWritten = WriteOnFile(_databaseFilePath);
    if (!databaseWritten) {
        LogError(databaseWritten.ErrorMessage());
    }
    SaveStorageItemFiles();
}

// Only the folder on disk goes; models and tables in memory are not touched. A profile without a
// folder is left alone silently.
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
    // Taken before the wait, because this object may be gone when the coroutine resumes. After the
    // co_await only locals and parameters are used.
    const std::weak_ptr<int> alive = _alive;
    const std::uint64_t generation = BeginDatabaseRead();
    AsyncOperation<void> read = RunOnWorker<void>(
        [this, path = _databaseFilePath, generation]() { return ReadDatabaseFiles(path, generation, true); });
    {
        std::lock_guard lock(_backgroundMutex);
        // Finished reads are dropped here, so the list the destructor waits on does not grow with
        // each reload.
        std::erase_if(_background, [](const AsyncOperation<void>& done) { return done.IsCompleted(); });
        _background.push_back(read);
    }
    co_await AsTask(read);
    if (!alive.expired() && onDone) {
        onDone();
    }
}

// True means that the profile had a folder and its content was read in; false means that the name
// did not change or that the folder is new.
bool StorageSystem::ChangePersistStorage(bool deleteOldFolder)
{
    const std::string profile = _storageConfig->PersistStorageName();
    if (_currentDirectoryPrefix == profile) {
        return false;
    }
    // Loads still running read from the old folder; once they have handed their models over, the save
    // list is whole and nothing reads there any more.
    WaitForPendingLoads();
    const std::string oldFolder = _fileRoot;
    std::error_code error;
    if (std::filesystem::exists(ProfileFolder(_storageConfig->StorageDataPath(), profile), error)) {
        // The models are about to take the new profile's content: what the old one has not saved yet goes
        // into its own folder first.
        ForceSave();
        // From here on the paths point to the new folder. Its unfinished group is settled before
        // the models are read, or they could take a mix of old and new files.
        _currentDirectoryPrefix = profile;
        GenerateDatabaseFilePath();
        SaveTransaction::Recover(_fileRoot);
        ReloadStorageItemFiles();
        // Read as a first read, not a reload: with a damaged file the store must start empty
        // instead of keeping the old profile's values.
        Engine::Status read = ReadDatabaseFiles(_databaseFilePath, BeginDatabaseRead(), false);
        if (!read) {
            LogError(read.ErrorMessage());
        }
        return true;
    }
    // Without a folder for the new profile there is nothing to read, so the models and tables in
    // memory stay as they are.
    _currentDirectoryPrefix = profile;
    GenerateDatabaseFilePath();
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

// Existing model objects are refilled, not replaced, so references held elsewhere stay good. A
// model without a readable file takes the content of a newly created object and is initialised.
void StorageSystem::ReloadStorageItemFiles()
{
    struct Reload
    {
        std::shared_ptr<IStorageItem> model;
        std::string path;
        AsyncOperation<std::shared_ptr<void>> read;
    };
    // Every file is read on a worker at once; the models change only here, on the calling thread.
    std::vector<Reload> reloads;
    for (const std::shared_ptr<IStorageItem>& model : SaveList()) {
        const SerializedType& type = model->DataType();
        std::string path = _fileRoot + model->ModelName();
        AsyncOperation<std::shared_ptr<void>> read =
            model->IsEncrypt()
                ? _fileHandler->LoadEncrypteDataAsync(Abstraction::TextEncoding::UTF8, path,
                                                      _storageConfig->Key(), _storageConfig->IV(), type)
                : _fileHandler->LoadDataAsync(path, _storageConfig->Key(), type);
        reloads.push_back(Reload{model, std::move(path), std::move(read)});
    }
    // Failures noted so far belong to the earlier files, so each model may be tried again.
    _failedThisRound.clear();
    for (const Reload& reload : reloads) {
        IStorageItem& model = *reload.model;
        const SerializedType& type = model.DataType();
        const Engine::Result<std::shared_ptr<void>> loaded = reload.read.Result();
        if (!loaded) {
            LogError(loaded.ErrorMessage());
        }
        const bool found = loaded && *loaded;
        if (!found) {
            KeepDamagedModelAside(reload.path, loaded);
        }
        const std::shared_ptr<void> content = found ? *loaded : type.Create();
        if (!ReplaceContent(model, type, content.get())) {
            LogError(fmt::format("The model {0} could not take the content of {1}", model.ModelName(),
                                 reload.path));
        }
        if (!found || model.IsInvalid()) {
            model.Initialization();
        }
        model.SetAsSaved();

        // The entry is rebuilt as a finished load, so a later LoadModel for this name gets this
        // same object at once instead of starting a read or receiving an earlier result.
        auto handOver = std::make_shared<HandOver>();
        handOver->handedOver = true;
        handOver->model = reload.model;
        LoadingEntry entry{model.ModelName(), ModelOperation::FromResult(reload.model), &type,
                           std::move(handOver)};
        std::lock_guard lock(_loadingMutex);
        if (LoadingEntry* existing = FindLoading(entry.name)) {
            *existing = std::move(entry);
        } else {
            _loadingTable.push_back(std::move(entry));
        }
    }
}

} // namespace Voskari::StorageSystem::Core
