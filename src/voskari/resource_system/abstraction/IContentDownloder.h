// IContentDownloder: fetches content bundles that are not on the device, stores them and loads them from
// the stored file. The resource databases use it when one is registered; the game registers none.
// Callbacks run on the main thread.
#pragma once

#include "voskari/resource_system/data/ContentBundle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Voskari::ResourceDomain::Abstraction {

class IContentDownloder
{
public:
    using NameCallback = std::function<void(const std::string& bundleName)>;
    // The loaded bundle (null when none came) and the name it was asked for.
    using BundleCallback =
        std::function<void(std::unique_ptr<Data::ContentBundle> bundle, const std::string& name)>;

    virtual ~IContentDownloder() = default;

    virtual int DownloadTableCount() const = 0;
    virtual void RefreshContentsDownloadState() = 0;
    // -1 for a bundle never seen.
    virtual float GetDownloadProgress(const std::string& bundleName) const = 0;
    virtual void ForceDownload(const std::string& bundleName, std::function<void(bool started)> onStart) = 0;
    virtual bool IsContentExist(const std::string& bundleName) const = 0;
    virtual void Initialization(const std::string& serverAddress, bool isAutoDownload) = 0;
    virtual void RegisterForCallbacks(NameCallback onDownloadedComplete, NameCallback onDownloadFailed) = 0;
    // True when the bundle is stored and its load has started; false when it was queued for download.
    virtual bool RequestContentAsync(const std::string& bundleName, std::uint32_t crc,
                                     BundleCallback onDone) = 0;
    virtual void RemoveContext(const std::string& bundleName) = 0;

protected:
    IContentDownloder() = default;
    IContentDownloder(const IContentDownloder&) = delete;
    IContentDownloder& operator=(const IContentDownloder&) = delete;
};

} // namespace Voskari::ResourceDomain::Abstraction
