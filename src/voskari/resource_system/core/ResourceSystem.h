// ResourceSystem: the one service through which the game reaches its configuration content by name. One
// instance serves IVariableDatabase, IContentDatabase and ISpriteDatabase.
//
// Construction (main thread, while the container creates services):
//  1. Bundles: with a downloader, registers for its callbacks. The manifest is looked for at the
//     streaming-assets folder + "/android/Android" (ContentBundle.h for the form). Without it both bundle
//     tables stay empty. Each listed bundle is Local when "<folder>/android/<name>" exists (checksum 0),
//     else Remote with the checksum from the second line of "<folder>/android/<name>.manifest" (a
//     five-character label, then the unsigned decimal; a missing file gives 0, a line that does not parse
//     is reported and gives 0).
//  2. With IsPreloadBundles, every bundle is loaded and the preferences are saved.
//  3. "ResourceData" is loaded asynchronously and indexed in a later frame: the persistent sprites, the
//     data objects (read from their assets on first fetch, DataObjectType.h), then the text, real and
//     integer variables (integers held shifted left by ShiftCount). A missing or damaged "ResourceData" is
//     reported and leaves the tables empty; a name listed twice in one table is reported and the first
//     entry kept; a persistent sprite the sprite library does not know is reported and left out.
//
// Loading state: a counter of pending loads ("ResourceData", bundle loads, and every request to the
// downloader that will complete: a stored bundle's load, also the one asked again after its download);
// each completion lowers it once. WaitForLoading completes in a later frame once it has come down to 0
// (at once, one frame later, when it already is). Main thread
// only, except the two download events, whose handler lists are locked.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/resource_system/abstraction/IContentDatabase.h"
#include "voskari/resource_system/abstraction/IContentDownloder.h"
#include "voskari/resource_system/abstraction/IRemoteDataHandler.h"
#include "voskari/resource_system/abstraction/IResourceConfig.h"
#include "voskari/resource_system/abstraction/ISpriteDatabase.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/resource_system/data/BundleItem.h"
#include "voskari/resource_system/data/ResourceData.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Voskari::ResourceDomain::Core {

class ResourceSystem final : public Abstraction::IVariableDatabase,
                             public Abstraction::IContentDatabase,
                             public Abstraction::ISpriteDatabase
{
public:
    using IContentDatabase::GetContent;
    using IContentDatabase::GetContentAsync;
    using IVariableDatabase::GetDataObject;

    // Any argument may be null: no remote data, no downloader, a shift of 0 and no preloading.
    ResourceSystem(Abstraction::IRemoteDataHandler* remoteDataHandler,
                   Abstraction::IContentDownloder* downloadContentHandler,
                   Abstraction::IResourceConfig* resourceConfig);
    ~ResourceSystem() override;

    // The packaged streaming-assets folder (the asset folder's "StreamingAssets" unless set; tests set it).
    static std::filesystem::path StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::optional<std::filesystem::path> path);

    bool IsLoad() const { return _counter <= 0; }
    Engine::Task<void> WaitForLoading();
    // Asks the downloader, if any, to refresh its download state.
    void DownloadStateCheck();

    // IVariableDatabase
    const void* GetDataObject(const std::string& key, const Data::DataObjectType& type) override;
    std::optional<Data::VariableValue> GetVariableValue(const std::string& variableKey) const override;

    // ISpriteDatabase
    const Engine::Sprite* GetSpriteFromCollection(const std::string& key, int index) override;
    int SpriteCollectionItemCount(const std::string& key) override;
    const Engine::Sprite* GetPersistSprite(const std::string& key) const override;
    const Abstraction::ISpriteCollection* FindSpriteCollection(const std::string& key) override;

    // IContentDatabase
    int DownloadingCount() const override;
    void AddOnContentDownloadComplete(ContentEvent handler) override;
    void RemoveOnContentDownloadComplete(const ContentEvent& handler) override;
    void AddOnContentDownloadFailed(ContentEvent handler) override;
    void RemoveOnContentDownloadFailed(const ContentEvent& handler) override;
    bool IsContentLoaded(const std::string& contentName) const override;
    std::shared_ptr<void> GetContent(const std::string& contentName,
                                     const Data::DataObjectType& type) override;
    void GetContentAsync(const std::string& contentName, const Data::DataObjectType& type,
                         ContentCallback onLoad) override;
    float DownloadProgress(const std::string& bundleName) const override;
    void ForceStartDownload(const std::string& bundleName,
                            std::function<void(bool started)> onStart) override;
    bool IsBundleDownloaded(const std::string& bundleName) const override;
    void UnloadContent(const std::string& contentName, bool unloadAllObjects) override;
    void RemoveBundle(const std::string& bundleName) override;
    bool IsBundleExist(const std::string& bundleName) const override;
    bool IsBundleLoaded(const std::string& bundleName) const override;
    void LoadBundleAsync(const std::string& bundleName,
                         std::function<void(std::optional<std::string>)> onLoadDone) override;

private:
    struct ObjectEntry
    {
        Data::AssetObjectData data;
        std::shared_ptr<void> object; // read on first fetch
        bool failed = false;          // the asset could not be read; reported once
    };

    class EventList
    {
    public:
        void Add(ContentEvent handler);
        void Remove(const ContentEvent& handler);
        void Raise(const std::string& bundleName) const;

    private:
        mutable std::mutex _lock;
        std::vector<ContentEvent> _handlers;
    };

    using NameCallback = std::function<void(std::optional<std::string>)>;

    void SetupBundles();
    void OnPersistDataLoad(std::optional<Data::ResourceData> asset);
    void IndexResourceData(const Data::ResourceData& asset);
    void LoadBundleItem(const std::string& name, Data::BundleItem& item, NameCallback onDone);
    void RequestRemote(const std::string& name, std::uint32_t crc, NameCallback onDone);
    void OnLocalBundleLoadDone(std::unique_ptr<Data::ContentBundle> bundle);
    void OnRemoteBundleLoadDone(std::unique_ptr<Data::ContentBundle> bundle, const std::string& bundleName);
    void AddBundleAssets(Data::BundleItem& item);
    void DownloadComplete(const std::string& bundleName);
    void DownloadStop(const std::string& bundleName);
    // The loaded bundle whose asset table entry has this (already lower-cased) name, or null.
    Data::BundleItem* LoadedBundleOfAsset(const std::string& assetName) const;
    ObjectEntry* FindObjectEntry(const std::string& key);
    const void* Fetch(ObjectEntry& entry, const Data::DataObjectType& type);
    void RaiseCounter() { ++_counter; }
    void LowerCounter();
    int ShiftCount() const;

    Abstraction::IResourceConfig* _resourceConfig;
    Abstraction::IContentDownloder* _downloadContent;
    Abstraction::IRemoteDataHandler* _remoteData;

    std::unordered_map<std::string, ObjectEntry> _objectCollectionTable;
    std::unordered_map<std::string, const Engine::Sprite*> _persistSpriteTable;
    Abstraction::IRemoteDataHandler::VariableTable _variableTable;
    std::unordered_map<std::string, std::unique_ptr<Data::BundleItem>> _bundlesTable;
    std::unordered_map<std::string, Data::BundleItem*> _assetBundleObjectTable;
    int _counter = 0;
    std::vector<Engine::TaskSource<void>> _waiting;
    EventList _onContentDownloadComplete;
    EventList _onContentDownloadFailed;
    // Callbacks that may outlive the service check it through this token.
    std::shared_ptr<ResourceSystem*> _self;

    MORVESSA_CONSTRUCT(Abstraction::IRemoteDataHandler, Abstraction::IContentDownloder,
                       Abstraction::IResourceConfig);
};

} // namespace Voskari::ResourceDomain::Core
