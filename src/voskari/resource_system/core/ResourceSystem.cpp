/*
 * Gives one place to ask for data objects, sprites, variables and bundle content, whether
 * packaged, in a local bundle or downloaded. The constructor reads the bundle manifest, may start
 * preloading and loads the resource table, whose entries IndexResourceData files into lookup
 * tables. Bundles that arrive later add their asset names to _assetBundleObjectTable, which points
 * at items owned by _bundlesTable. A counter covers the table and the bundle loads; WaitForLoading
 * resumes its callers when it comes down to zero. Callbacks that need the object reach it through
 * a weak token and do nothing once it is destroyed.
 */
#include "voskari/resource_system/core/ResourceSystem.h"

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/World.h"
#include "engine/task/ThreadPool.h"
#include "engine/ui/SpriteLibrary.h"
#include "voskari/resource_system/data/SpriteCollection.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <system_error>

namespace Voskari::ResourceDomain::Core {

namespace {

namespace fs = std::filesystem;

// One value for the whole program, created at first use; the reference lets SetStreamingAssetsPath
// assign to it.
std::optional<fs::path>& StreamingAssetsOverride()
{
    static std::optional<fs::path> path;
    return path;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool FileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The checksum of a remote bundle: the second line of its manifest text, from its sixth character on.
std::uint32_t ReadChecksum(const fs::path& manifestPath)
{
    std::ifstream file(manifestPath);
    if (!file) {
        return 0;
    }
    std::string line;
    std::getline(file, line);
    // The length check keeps substr(5) within the line, as it throws past the end. A line of just
    // five characters passes and leaves an empty number, which is refused below.
    if (!std::getline(file, line) || line.size() < 5) {
        Engine::Log::ErrorF("The bundle manifest {0} has no checksum line; the checksum is taken as 0",
                            manifestPath.string());
        return 0;
    }
    std::string_view number = std::string_view(line).substr(5);
    // from_chars skips no white space and the check below wants the whole text used, so both ends
    // are trimmed; a carriage return left by getline goes here too.
    while (!number.empty() && std::isspace(static_cast<unsigned char>(number.front()))) {
        number.remove_prefix(1);
    }
    while (!number.empty() && std::isspace(static_cast<unsigned char>(number.back()))) {
        number.remove_suffix(1);
    }
    std::uint32_t crc = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), crc);
    // "1234" is taken; "12x" stops early and 4294967296 does not fit 32 bits, so both give 0,
    // which DownloadHandler treats as no checksum to compare.
    if (error != std::errc() || end != number.data() + number.size()) {
        Engine::Log::ErrorF(
            "The bundle manifest {0} has a checksum that is not a number (\"{1}\"); it is taken as 0",
            manifestPath.string(), number);
        return 0;
    }
    return crc;
}

} // namespace

// ---- events ----

void ResourceSystem::EventList::Add(ContentEvent handler)
{
    std::lock_guard lock(_lock);
    _handlers.push_back(std::move(handler));
}

void ResourceSystem::EventList::Remove(const ContentEvent& handler)
{
    std::lock_guard lock(_lock);
    if (auto found = std::find(_handlers.begin(), _handlers.end(), handler); found != _handlers.end()) {
        _handlers.erase(found);
    }
}

// Calls a copy of the list with the lock released, so a handler may add or remove handlers from
// inside its call. One removed by an earlier handler in the same round is still called if it is
// alive.
void ResourceSystem::EventList::Raise(const std::string& bundleName) const
{
    std::vector<ContentEvent> snapshot;
    {
        std::lock_guard lock(_lock);
        snapshot = _handlers;
    }
    for (const ContentEvent& handler : snapshot) {
        if (handler.IsAlive()) {
            handler(bundleName);
        }
    }
}

// ---- construction and loading ----

ResourceSystem::ResourceSystem(Abstraction::IRemoteDataHandler* remoteDataHandler,
                               Abstraction::IContentDownloder* downloadContentHandler,
                               Abstraction::IResourceConfig* resourceConfig)
    : _resourceConfig(resourceConfig), _downloadContent(downloadContentHandler),
      _remoteData(remoteDataHandler), _self(std::make_shared<ResourceSystem*>(this))
{
    SetupBundles();
    if (_resourceConfig != nullptr && _resourceConfig->IsPreloadBundles()) {
        for (auto& [name, item] : _bundlesTable) {
            LoadBundleItem(name, *item, nullptr);
        }
        if (auto saved = Engine::Preferences::Shared().Save(); !saved) {
            Engine::Log::WarningF("The preferences could not be saved: {0}", saved.ErrorMessage());
        }
    }

    // Raised before the load is asked for and lowered at the end of OnPersistDataLoad, so the
    // counter cannot reach zero while the table is still on its way.
    RaiseCounter();
    std::weak_ptr<ResourceSystem*> self = _self;
    Engine::Resources::LoadTextAsync(
        Data::ResourceData::RESOURCES_PATH, [self](Engine::Result<std::string> text) {
            auto alive = self.lock();
            if (!alive) {
                return;
            }
            // Stays empty when the text cannot be loaded or read. OnPersistDataLoad runs in either
            // case, or the counter would never come down and waiting callers would hang.
            std::optional<Data::ResourceData> asset;
            if (!text) {
                Engine::Log::ErrorF("The resource table \"{0}\" could not be loaded: {1}",
                                    Data::ResourceData::RESOURCES_PATH, text.ErrorMessage());
            } else {
                Data::ResourceData data;
                if (Engine::Status read = Engine::Json::ReadInto(*text, data); !read) {
                    Engine::Log::ErrorF("The resource table \"{0}\" is damaged: {1}",
                                        Data::ResourceData::RESOURCES_PATH, read.ErrorMessage());
                } else {
                    if (Engine::Json::IsEmptyObject(*text)) {
                        Engine::Log::WarningF(
                            "The resource table \"{0}\" is empty ({{}}): no data object, sprite or "
                            "variable is listed",
                            Data::ResourceData::RESOURCES_PATH);
                    }
                    asset = std::move(data);
                }
            }
            (*alive)->OnPersistDataLoad(std::move(asset));
        });
}

ResourceSystem::~ResourceSystem()
{
    _self.reset();
}

fs::path ResourceSystem::StreamingAssetsPath()
{
    return StreamingAssetsOverride().value_or(Engine::Resources::AssetFolder() / "StreamingAssets");
}

// An empty value brings back the default folder. SetupBundles reads the path in the constructor,
// so a change reaches only the bundle tables of systems built afterwards.
void ResourceSystem::SetStreamingAssetsPath(std::optional<fs::path> path)
{
    StreamingAssetsOverride() = std::move(path);
}

void ResourceSystem::SetupBundles()
{
    if (_downloadContent != nullptr) {
        // Registered ahead of the early returns below, so the downloader's news arrives even when
        // there is no manifest.
        std::weak_ptr<ResourceSystem*> self = _self;
        _downloadContent->RegisterForCallbacks(
            [self](const std::string& name) {
                if (auto alive = self.lock()) {
                    (*alive)->DownloadComplete(name);
                }
            },
            [self](const std::string& name) {
                if (auto alive = self.lock()) {
                    (*alive)->DownloadStop(name);
                }
            });
    }
    const fs::path folder = StreamingAssetsPath() / "android";
    const fs::path manifestPath = folder / "Android";
    if (!FileExists(manifestPath)) {
        return;
    }
    auto manifest = Data::ContentBundle::LoadFile(manifestPath);
    if (!manifest) {
        Engine::Log::WarningF("The bundle manifest could not be loaded: {0}", manifest.ErrorMessage());
        return;
    }
    const std::vector<std::string> names = (*manifest)->GetAllAssetBundles();
    _bundlesTable.reserve(names.size());
    _assetBundleObjectTable.reserve(names.size());
    // A bundle with a file in the folder is Local and keeps its path; any other is Remote and
    // takes its checksum from the text that would lie beside it. For "ui" that text is
    // "ui.manifest".
    for (const std::string& name : names) {
        const fs::path local = folder / name;
        std::unique_ptr<Data::BundleItem> item;
        if (FileExists(local)) {
            item = std::make_unique<Data::BundleItem>(Data::EBundleType::Local, local.string(), 0);
        } else {
            fs::path manifestText = local;
            manifestText += ".manifest";
            item = std::make_unique<Data::BundleItem>(Data::EBundleType::Remote, std::nullopt,
                                                      ReadChecksum(manifestText));
        }
        // When the name is taken, try_emplace leaves item untouched and it is dropped at the end
        // of the round. The items sit behind unique_ptr, which keeps their addresses steady for
        // _assetBundleObjectTable.
        if (!_bundlesTable.try_emplace(name, std::move(item)).second) {
            Engine::Log::ErrorF("The bundle manifest lists {0} twice; the first entry is kept", name);
        }
    }
}

// Also runs without a table: the downloader then gets an empty address, with automatic download
// off. Variables are indexed before the remote side registers them, and the counter drops last, so
// callers waiting for loading find the tables filled.
void ResourceSystem::OnPersistDataLoad(std::optional<Data::ResourceData> asset)
{
    if (_downloadContent != nullptr) {
        _downloadContent->Initialization(asset ? asset->MainServerAddess() : std::string(),
                                         asset ? asset->IsAutoDonwload() : false);
    }
    if (asset) {
        IndexResourceData(*asset);
    }
    if (_remoteData != nullptr) {
        _remoteData->RegisterData(_variableTable);
    }
    LowerCounter();
}

// In each table the first entry of a name wins and a later one is logged and ignored. An unknown
// sprite or an object without a name is skipped, so it does not cost the rest.
void ResourceSystem::IndexResourceData(const Data::ResourceData& asset)
{
    _persistSpriteTable.reserve(asset.PersistSprites().size());
    for (const std::string& name : asset.PersistSprites()) {
        const Engine::Sprite* sprite = Engine::SpriteLibrary::Shared().Find(name);
        if (sprite == nullptr) {
            Engine::Log::ErrorF(
                "The resource table lists the persistent sprite {0}, which the sprite library does "
                "not know; it is left out",
                name);
            continue;
        }
        if (!_persistSpriteTable.try_emplace(name, sprite).second) {
            Engine::Log::ErrorF("The resource table lists the persistent sprite {0} twice; the first is kept",
                                name);
        }
    }

    _objectCollectionTable.reserve(asset.AssetObjects().size());
    for (const Data::AssetObjectData& data : asset.AssetObjects()) {
        const std::string name = data.ObjectName();
        if (name.empty()) {
            Engine::Log::Error("The resource table lists a data object without an asset; it is left out");
            continue;
        }
        // Only the listing is stored; the object stays null until Fetch reads it at first use.
        if (!_objectCollectionTable.try_emplace(name, ObjectEntry{data, nullptr, false}).second) {
            Engine::Log::ErrorF("The resource table lists the data object {0} twice; the first is kept",
                                name);
        }
    }

    const int shift = ShiftCount();
    _variableTable.reserve(asset.StringVars().size() + asset.FloatVars().size() + asset.IntVars().size());
    // The three kinds share one table and so one set of names: strings go in first, so a float or
    // int of the same name is refused.
    auto add = [this](const std::string& name, Data::VariableValue value) {
        if (!_variableTable.try_emplace(name, std::move(value)).second) {
            Engine::Log::ErrorF("The resource table lists the variable {0} twice; the first is kept", name);
        }
    };
    for (const Data::StringVariable& variable : asset.StringVars()) {
        add(variable.Name(), variable.Variable());
    }
    for (const Data::FloatVariable& variable : asset.FloatVars()) {
        add(variable.Name(), variable.Variable());
    }
    // With a shift of 2, 5 is held as 20 and -3 as -12; GetVariableValue shifts them back.
    // ShiftCount is asked again there, so it must give the same number both times, not negative
    // and below the width of int.
    for (const Data::IntVariable& variable : asset.IntVars()) {
        // Held shifted; the unsigned form keeps the shift of a negative value well defined.
        add(variable.Name(), static_cast<int>(static_cast<unsigned int>(variable.Variable()) << shift));
    }
}

// Ends one counted load, so it must run exactly once for each RaiseCounter, after a failure as
// well.
void ResourceSystem::LowerCounter()
{
    --_counter;
    if (_counter <= 0) {
        // The list is moved out first, because a resumed caller may call WaitForLoading again and
        // add to _waiting while this loop runs.
        std::vector<Engine::TaskSource<void>> waiting = std::move(_waiting);
        _waiting.clear();
        for (const Engine::TaskSource<void>& source : waiting) {
            source.SetResult();
        }
    }
}

// Returns at once when nothing is loading. Otherwise the copy kept in _waiting and the local
// source stand for the same task, which LowerCounter completes together with those of the other
// waiters.
Engine::Task<void> ResourceSystem::WaitForLoading()
{
    if (IsLoad()) {
        co_return;
    }
    Engine::TaskSource<void> source;
    _waiting.push_back(source);
    co_await source.GetTask();
}

int ResourceSystem::ShiftCount() const
{
    return _resourceConfig != nullptr ? _resourceConfig->ShiftCount() : 0;
}

void ResourceSystem::DownloadStateCheck()
{
    if (_downloadContent != nullptr) {
        _downloadContent->RefreshContentsDownloadState();
    }
}

// ---- variables and data objects ----

ResourceSystem::ObjectEntry* ResourceSystem::FindObjectEntry(const std::string& key)
{
    auto found = _objectCollectionTable.find(key);
    return found != _objectCollectionTable.end() ? &found->second : nullptr;
}

// Reads an entry's object at first use and keeps it in the entry, so later requests, also for
// another type, share one object. The entry owns it; the caller gets a plain pointer.
const void* ResourceSystem::Fetch(ObjectEntry& entry, const Data::DataObjectType& type)
{
    // The object is read as the type it is listed with, then handed out as the asked type if it is one.
    const Data::DataObjectType* listed =
        entry.data._type == type.name ? &type : Data::DataObjectType::Find(entry.data._type);
    if (listed == nullptr || listed->read == nullptr) {
        return nullptr;
    }
    // A failure is remembered, so a damaged asset is read and logged once and not again at each
    // request.
    if (entry.object == nullptr && !entry.failed) {
        const std::string name = entry.data.ObjectName();
        Engine::Result<std::string> text = Engine::Resources::LoadText(entry.data._asset);
        if (!text) {
            Engine::Log::ErrorF("The data object {0} could not be loaded: {1}", name, text.ErrorMessage());
            entry.failed = true;
            return nullptr;
        }
        Engine::Result<std::shared_ptr<void>> object = listed->read(*text, name);
        if (!object) {
            Engine::Log::ErrorF("The data object {0} ({1}) is damaged: {2}", name, entry.data._asset,
                                object.ErrorMessage());
            entry.failed = true;
            return nullptr;
        }
        entry.object = std::move(*object);
    }
    return type.Cast(entry.object.get(), *listed);
}

const void* ResourceSystem::GetDataObject(const std::string& key, const Data::DataObjectType& type)
{
    ObjectEntry* entry = FindObjectEntry(key);
    if (entry == nullptr) {
        Engine::Log::Error(key + " , Data Collection not found");
        return nullptr;
    }
    return Fetch(*entry, type);
}

// Only names in the local table are answered. A remote value, asked for with the local value's
// type, goes first and is returned as it comes. The shift is undone only for the held int: 20 with
// a shift of 2 gives 5.
std::optional<Data::VariableValue> ResourceSystem::GetVariableValue(const std::string& variableKey) const
{
    auto found = _variableTable.find(variableKey);
    if (found == _variableTable.end()) {
        return std::nullopt;
    }
    if (_remoteData != nullptr) {
        Data::VariableValue remote;
        if (_remoteData->TryGetValue(variableKey, Data::TypeOf(found->second), remote)) {
            return remote;
        }
    }
    if (const int* held = std::get_if<int>(&found->second)) {
        return *held >> ShiftCount();
    }
    return found->second;
}

// ---- sprites ----

const Abstraction::ISpriteCollection* ResourceSystem::FindSpriteCollection(const std::string& key)
{
    ObjectEntry* entry = FindObjectEntry(key);
    if (entry == nullptr) {
        return nullptr;
    }
    // Fetch returns the address of a SpriteCollection as a void pointer, so it must be cast back
    // to that exact type; the step to the interface is left to the implicit conversion, which can
    // adjust the address.
    return static_cast<const Data::SpriteCollection*>(
        Fetch(*entry, Data::DataObjectType::Of<Data::SpriteCollection>()));
}

const Engine::Sprite* ResourceSystem::GetSpriteFromCollection(const std::string& key, int index)
{
    const Abstraction::ISpriteCollection* collection = FindSpriteCollection(key);
    if (collection == nullptr) {
        Engine::Log::Error(key + " , SpriteCollection not found");
        return nullptr;
    }
    return collection->GetSpriteByIndex(index);
}

// -1 means the collection is missing, which keeps it apart from an empty one with 0 items.
int ResourceSystem::SpriteCollectionItemCount(const std::string& key)
{
    const Abstraction::ISpriteCollection* collection = FindSpriteCollection(key);
    if (collection == nullptr) {
        Engine::Log::Error(key + " , SpriteCollection not found");
        return -1;
    }
    return collection->ItemCount();
}

// Answers null until the resource table has been indexed, and for names the sprite library did not
// know at that time.
const Engine::Sprite* ResourceSystem::GetPersistSprite(const std::string& key) const
{
    auto found = _persistSpriteTable.find(key);
    return found != _persistSpriteTable.end() ? found->second : nullptr;
}

// ---- bundles and content ----

int ResourceSystem::DownloadingCount() const
{
    return _downloadContent != nullptr ? _downloadContent->DownloadTableCount() : 0;
}

void ResourceSystem::AddOnContentDownloadComplete(ContentEvent handler)
{
    _onContentDownloadComplete.Add(std::move(handler));
}

void ResourceSystem::RemoveOnContentDownloadComplete(const ContentEvent& handler)
{
    _onContentDownloadComplete.Remove(handler);
}

void ResourceSystem::AddOnContentDownloadFailed(ContentEvent handler)
{
    _onContentDownloadFailed.Add(std::move(handler));
}

void ResourceSystem::RemoveOnContentDownloadFailed(const ContentEvent& handler)
{
    _onContentDownloadFailed.Remove(handler);
}

// Entries stay in the table after a bundle is unloaded, so finding the name is not enough; the
// bundle must still be held.
Data::BundleItem* ResourceSystem::LoadedBundleOfAsset(const std::string& assetName) const
{
    auto found = _assetBundleObjectTable.find(assetName);
    if (found == _assetBundleObjectTable.end() || !found->second->IsBundleLoad()) {
        return nullptr;
    }
    return found->second;
}

bool ResourceSystem::IsContentLoaded(const std::string& contentName) const
{
    return LoadedBundleOfAsset(contentName) != nullptr || _objectCollectionTable.contains(contentName);
}

// Asks the loaded bundles first and the packaged resources second. The object is read anew on each
// call and is not kept here.
std::shared_ptr<void> ResourceSystem::GetContent(const std::string& contentName,
                                                 const Data::DataObjectType& type)
{
    for (const auto& [name, item] : _bundlesTable) {
        if (!item->IsBundleLoad() || !item->Bundle()->Contains(contentName)) {
            continue;
        }
        if (auto text = item->Bundle()->LoadAssetText(contentName)) {
            if (auto object = type.read(*text, contentName)) {
                return std::move(*object);
            }
        }
        // Only the first loaded bundle that contains the name is tried; if its text cannot be
        // read, the packaged resource is next.
        break;
    }
    Engine::Result<std::string> text = Engine::Resources::LoadText(contentName);
    if (!text) {
        return nullptr;
    }
    auto object = type.read(*text, contentName);
    return object ? std::move(*object) : nullptr;
}

void ResourceSystem::GetContentAsync(const std::string& contentName, const Data::DataObjectType& type,
                                     ContentCallback onLoad)
{
    // The asset table is searched in lower case, the packaged resources with the name as given.
    // Unlike in GetContent, an asset that is found in a bundle but cannot be read gives null
    // without trying the packaged one.
    const std::string lower = Lower(contentName);
    if (!_assetBundleObjectTable.empty()) {
        if (Data::BundleItem* item = LoadedBundleOfAsset(lower)) {
            // Read now, handed over in a later frame like every asynchronous load.
            std::optional<std::string> text = item->Bundle()->LoadAssetText(lower);
            std::shared_ptr<void> object;
            if (text) {
                if (auto read = type.read(*text, contentName)) {
                    object = std::move(*read);
                }
            }
            Engine::World::Current().MainThread().Post([onLoad = std::move(onLoad), object]() {
                if (onLoad) {
                    onLoad(object);
                }
            });
            return;
        }
    }
    // Only the address is kept, so the type must outlive the load. The callback does not touch
    // this object and so does not need the weak token.
    const Data::DataObjectType* asked = &type;
    Engine::Resources::LoadTextAsync(
        contentName, [onLoad = std::move(onLoad), asked, contentName](Engine::Result<std::string> text) {
            std::shared_ptr<void> object;
            if (text) {
                if (auto read = asked->read(*text, contentName)) {
                    object = std::move(*read);
                }
            }
            if (onLoad) {
                onLoad(object);
            }
        });
}

float ResourceSystem::DownloadProgress(const std::string& bundleName) const
{
    return _downloadContent != nullptr ? _downloadContent->GetDownloadProgress(bundleName) : -1.0f;
}

void ResourceSystem::ForceStartDownload(const std::string& bundleName,
                                        std::function<void(bool started)> onStart)
{
    if (_downloadContent != nullptr) {
        _downloadContent->ForceDownload(bundleName, std::move(onStart));
    }
}

bool ResourceSystem::IsBundleDownloaded(const std::string& bundleName) const
{
    return _downloadContent != nullptr && _downloadContent->IsContentExist(bundleName);
}

void ResourceSystem::UnloadContent(const std::string& contentName, bool /*unloadAllObjects*/)
{
    // Objects read from a bundle belong to their callers, so unloading a bundle only drops the bundle.
    if (!_assetBundleObjectTable.empty()) {
        // One asset name drops its whole bundle, so the other assets of that bundle are gone too
        // until it is loaded again.
        if (Data::BundleItem* item = LoadedBundleOfAsset(Lower(contentName))) {
            item->SetBundle(nullptr);
        }
    }
    // Packaged resources are never cached, so there is nothing to release for them.
}

// The entry itself stays in the table without a bundle, so IsBundleExist still answers true and
// the name can be loaded again.
void ResourceSystem::RemoveBundle(const std::string& bundleName)
{
    if (_downloadContent != nullptr) {
        _downloadContent->RemoveContext(bundleName);
    }
    if (auto found = _bundlesTable.find(bundleName); found != _bundlesTable.end()) {
        found->second->SetBundle(nullptr);
    }
}

bool ResourceSystem::IsBundleExist(const std::string& bundleName) const
{
    return _bundlesTable.contains(bundleName);
}

bool ResourceSystem::IsBundleLoaded(const std::string& bundleName) const
{
    auto found = _bundlesTable.find(bundleName);
    return found != _bundlesTable.end() && found->second->IsBundleLoad();
}

// For an unknown name or a bundle already held, onLoadDone runs inside this call, with nothing or
// with the name; otherwise it is passed on to the load. Callers must cope with both.
void ResourceSystem::LoadBundleAsync(const std::string& bundleName,
                                     std::function<void(std::optional<std::string>)> onLoadDone)
{
    auto found = _bundlesTable.find(bundleName);
    if (found == _bundlesTable.end()) {
        if (onLoadDone) {
            onLoadDone(std::nullopt);
        }
        return;
    }
    if (found->second->IsBundleLoad()) {
        if (onLoadDone) {
            onLoadDone(bundleName);
        }
        return;
    }
    LoadBundleItem(bundleName, *found->second, std::move(onLoadDone));
}

// A Local bundle is read on a pool thread, a Remote one is asked of the downloader. For a Local
// one onDone tells only that the load has ended, even if it failed; IsBundleLoaded tells whether
// the bundle is there.
void ResourceSystem::LoadBundleItem(const std::string& name, Data::BundleItem& item, NameCallback onDone)
{
    std::weak_ptr<ResourceSystem*> self = _self;
    if (item.BundleType() == Data::EBundleType::Local) {
        RaiseCounter();
        const std::string path = item.Path().value_or(std::string());
        Engine::Task<Engine::Result<std::unique_ptr<Data::ContentBundle>>> load =
            Engine::ThreadPool::Shared().Run([path]() { return Data::ContentBundle::LoadFile(path); });
        load.OnCompleted([self, load, name, onDone = std::move(onDone)]() {
            auto alive = self.lock();
            if (!alive) {
                return;
            }
            std::unique_ptr<Data::ContentBundle> bundle;
            if (load.IsSucceeded()) {
                auto& result = load.Result();
                if (result) {
                    bundle = std::move(*result);
                } else {
                    Engine::Log::WarningF("The bundle {0} could not be loaded: {1}", name,
                                          result.ErrorMessage());
                }
            } else {
                (void)load.Error();
            }
            (*alive)->OnLocalBundleLoadDone(std::move(bundle));
            if (onDone) {
                onDone(name);
            }
        });
        return;
    }
    if (_downloadContent == nullptr) {
        return;
    }
    RequestRemote(name, item.CRC(), std::move(onDone));
}

void ResourceSystem::RequestRemote(const std::string& name, std::uint32_t crc, NameCallback onDone)
{
    // Counted before asking, so a load that completes within the call is counted too; a request that was
    // only queued will not complete and is not counted.
    std::weak_ptr<ResourceSystem*> self = _self;
    RaiseCounter();
    const bool accepted = _downloadContent->RequestContentAsync(
        name, crc,
        [self, onDone = std::move(onDone)](std::unique_ptr<Data::ContentBundle> bundle,
                                           const std::string& bundleName) {
            auto alive = self.lock();
            if (!alive) {
                return;
            }
            (*alive)->OnRemoteBundleLoadDone(std::move(bundle), bundleName);
            if (onDone) {
                onDone(bundleName);
            }
        });
    if (!accepted) {
        LowerCounter();
    }
}

// Files each asset under the last part of its path: "assets/ui/icon" becomes "icon". If two assets
// end alike, the one added later takes the name. The bundle must be set on the item before this
// call.
void ResourceSystem::AddBundleAssets(Data::BundleItem& item)
{
    for (const std::string& path : item.Bundle()->GetAllAssetNames()) {
        const auto slash = path.find_last_of('/');
        _assetBundleObjectTable[slash == std::string::npos ? path : path.substr(slash + 1)] = &item;
    }
}

void ResourceSystem::OnLocalBundleLoadDone(std::unique_ptr<Data::ContentBundle> bundle)
{
    if (bundle != nullptr) {
        // Matched by the name the bundle gives itself, not by the one asked for. A missing or
        // unlisted bundle is dropped, but the load still counts as ended.
        if (auto found = _bundlesTable.find(bundle->Name()); found != _bundlesTable.end()) {
            found->second->SetBundle(std::move(bundle));
            AddBundleAssets(*found->second);
        }
    }
    LowerCounter();
}

void ResourceSystem::OnRemoteBundleLoadDone(std::unique_ptr<Data::ContentBundle> bundle,
                                            const std::string& bundleName)
{
    Engine::Log::Info(bundle != nullptr ? bundle->Name() : std::string("(no bundle)"));
    Engine::Log::Info(bundleName);
    auto found = _bundlesTable.find(bundleName);
    if (bundle != nullptr && found != _bundlesTable.end()) {
        // A bundle already held is kept and the new one dropped, so its assets are not filed
        // twice; the event is raised either way.
        if (!found->second->IsBundleLoad()) {
            found->second->SetBundle(std::move(bundle));
            AddBundleAssets(*found->second);
        }
        _onContentDownloadComplete.Raise(bundleName);
    } else {
        RemoveBundle(bundleName);
        _onContentDownloadFailed.Raise(bundleName);
    }
    // Lowered after the event, so the handlers run before callers of WaitForLoading are resumed by
    // this load.
    LowerCounter();
}

// Follows a finished download: asks for the bundle again, with the checksum from the table, so
// that it gets loaded. No callback is passed, since the result is told through the two events.
void ResourceSystem::DownloadComplete(const std::string& bundleName)
{
    auto found = _bundlesTable.find(bundleName);
    if (found == _bundlesTable.end() || _downloadContent == nullptr) {
        return;
    }
    RequestRemote(bundleName, found->second->CRC(), nullptr);
}

// Tells the listeners only; the bundle table and the counter stay as they are.
void ResourceSystem::DownloadStop(const std::string& bundleName)
{
    _onContentDownloadFailed.Raise(bundleName);
}

} // namespace Voskari::ResourceDomain::Core
