// IContentDatabase: assets by name from loaded content bundles, falling back to the packaged resources,
// and the bundles themselves (known from the bundle manifest, loaded on demand, downloaded through the
// content downloader when one is registered).
//
// GetContent<T>(name) reads a new T from the first loaded bundle that holds an asset of that name, else
// from the packaged resource of that name; null when neither gives a T (a T is a data object type,
// DataObjectType.h). The caller owns what it gets. The download events may be added to and removed from
// any thread; everything else is main-thread work, and the callbacks run on the main thread.
#pragma once

#include "engine/delegate/Delegate.h"
#include "voskari/resource_system/data/DataObjectType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Voskari::ResourceDomain::Abstraction {

class IContentDatabase
{
public:
    using ContentEvent = Engine::Delegate<void(const std::string& bundleName)>;
    using ContentCallback = std::function<void(std::shared_ptr<void>)>;

    virtual ~IContentDatabase() = default;

    // 0 without a downloader.
    virtual int DownloadingCount() const = 0;
    virtual void AddOnContentDownloadComplete(ContentEvent handler) = 0;
    virtual void RemoveOnContentDownloadComplete(const ContentEvent& handler) = 0;
    virtual void AddOnContentDownloadFailed(ContentEvent handler) = 0;
    virtual void RemoveOnContentDownloadFailed(const ContentEvent& handler) = 0;
    virtual bool IsContentLoaded(const std::string& contentName) const = 0;

    template <Data::DataObject T>
    std::shared_ptr<T> GetContent(const std::string& contentName)
    {
        return std::static_pointer_cast<T>(GetContent(contentName, Data::DataObjectType::Of<T>()));
    }
    virtual std::shared_ptr<void> GetContent(const std::string& contentName,
                                             const Data::DataObjectType& type) = 0;

    // onLoad (when given) gets the asset as a T, or null, in a later frame.
    template <Data::DataObject T>
    void GetContentAsync(const std::string& contentName, std::function<void(std::shared_ptr<T>)> onLoad)
    {
        GetContentAsync(contentName, Data::DataObjectType::Of<T>(),
                        [onLoad = std::move(onLoad)](std::shared_ptr<void> asset) {
                            if (onLoad) {
                                onLoad(std::static_pointer_cast<T>(std::move(asset)));
                            }
                        });
    }
    virtual void GetContentAsync(const std::string& contentName, const Data::DataObjectType& type,
                                 ContentCallback onLoad) = 0;

    // -1 without a downloader.
    virtual float DownloadProgress(const std::string& bundleName) const = 0;
    virtual void ForceStartDownload(const std::string& bundleName,
                                    std::function<void(bool started)> onStart) = 0;
    virtual bool IsBundleDownloaded(const std::string& bundleName) const = 0;
    virtual void UnloadContent(const std::string& contentName, bool unloadAllObjects) = 0;
    virtual void RemoveBundle(const std::string& bundleName) = 0;
    virtual bool IsBundleExist(const std::string& bundleName) const = 0;
    virtual bool IsBundleLoaded(const std::string& bundleName) const = 0;
    // onLoadDone gets the bundle's name once it is loaded, or nothing for a bundle that is not known.
    virtual void LoadBundleAsync(const std::string& bundleName,
                                 std::function<void(std::optional<std::string>)> onLoadDone) = 0;

protected:
    IContentDatabase() = default;
    IContentDatabase(const IContentDatabase&) = delete;
    IContentDatabase& operator=(const IContentDatabase&) = delete;
};

} // namespace Voskari::ResourceDomain::Abstraction
