// DefaultContentDownloader: fetches the content bundles that are not on the device over HTTP, keeps them
// in "DownloadContent/" of the data folder and loads them from there (IContentDownloder). The game does
// not register it.
//
// Rules:
//   - A bundle's address is the server address followed directly by its name, and its file is the
//     name followed by ".octet-stream" in the download folder, whatever the server calls it: the name
//     the loader opens is the name the download writes. A name that could reach outside the folder or
//     change the address (empty, ".", "..", a leading ".", anything but letters, digits, "_", "-" and
//     ".", or longer than 128 bytes) is refused with a log line: it is neither queued nor fetched.
//   - The record of downloaded bundles is one preference per name: 1 once complete (saved at once; the
//     preferences file is replaced whole), 0 after RemoveContext; the key goes when the stored file does
//     not load. A bundle is complete only when its stored file has all its bytes and, with a checksum,
//     matches it (DownloadHandler.h); a download that fails keeps the file stored before.
//   - At most Parallel_Download_Count transfers are started by Initialization, RefreshContentsDownloadState
//     and the pending check; ForceDownload starts one more, stopping the one that started first when the
//     table is over the count. A stopped handler goes back to the pool only once its transfer has ended.
//   - Transfers start only while the network is reachable (Engine::Net::Reachability), except ForceDownload.
//   - Callbacks run on the main thread. A destroyed downloader stops its transfers, waits for their threads
//     and calls nothing more.
// Main thread only.
#pragma once

#include "voskari/resource_system/abstraction/IContentDownloder.h"
#include "voskari/resource_system/core/DownloadHandler.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Voskari::ResourceDomain::Core {

class DefaultContentDownloader final : public Abstraction::IContentDownloder
{
public:
    static constexpr std::size_t BUFFER_SIZE = 2048;
    static constexpr const char* DOWNLOAD_FOLDER = "DownloadContent";
    static constexpr const char* FILE_EXTENSION = ".octet-stream";

    // files may be empty (the disk).
    explicit DefaultContentDownloader(int parallelDownloadCount = 4, DownloadLimits limits = {},
                                      DownloadFileFactory files = {});
    ~DefaultContentDownloader() override;

    // Whether a bundle name is safe as a file name in the download folder and at the end of an address.
    static bool IsSafeBundleName(std::string_view name);

    const std::filesystem::path& SaveDownloadPath() const { return Save_Download_Path; }
    // The stored file of a bundle.
    std::filesystem::path BundleFile(const std::string& bundleName) const;
    const std::vector<std::string>& DownloadList() const { return _downloadList; }
    // The bundle's handler, or null.
    const DownloadHandler* FindHandler(const std::string& bundleName) const;
    bool IsBundleComplete(const std::string& bundleName) const { return IsContentExist(bundleName); }
    // Stops every handler and empties the table; the handlers are not pooled again.
    void StopAndClearAll();

    int DownloadTableCount() const override { return static_cast<int>(_downloadTable.size()); }
    void RefreshContentsDownloadState() override;
    float GetDownloadProgress(const std::string& bundleName) const override;
    void ForceDownload(const std::string& bundleName, std::function<void(bool started)> onStart) override;
    bool IsContentExist(const std::string& bundleName) const override;
    void Initialization(const std::string& serverAddress, bool isAutoDownload) override;
    void RegisterForCallbacks(NameCallback onDownloadedComplete, NameCallback onDownloadFailed) override;
    bool RequestContentAsync(const std::string& bundleName, std::uint32_t crc, BundleCallback onDone) override;
    void RemoveContext(const std::string& bundleName) override;

private:
    struct Retiring
    {
        std::unique_ptr<DownloadHandler> handler;
        bool pool = false; // back to the pool once ended; else dropped
    };

    std::unique_ptr<DownloadHandler> TakeHandler();
    DownloadHandler& AddHandler(const std::string& bundleName);
    void StartDownload(const std::string& bundleName, DownloadHandler& handler,
                       std::function<void(bool started)> onStart);
    void OnDownloadEnded(const std::string& bundleName, DownloadHandler& handler);
    void Retire(std::unique_ptr<DownloadHandler> handler, bool pool);
    void CheckPendingContent();
    void Queue(const std::string& bundleName, bool atFront);
    void SavePreferences() const;

    const int Parallel_Download_Count;
    const DownloadLimits _limits;
    DownloadFileFactory _files;
    std::filesystem::path Save_Download_Path;
    std::string _serverUrl;
    bool _isAutoDownload = false;
    std::vector<std::string> _downloadList;
    std::unordered_map<std::string, std::unique_ptr<DownloadHandler>> _downloadTable;
    std::vector<std::unique_ptr<DownloadHandler>> _handlerPool;
    std::vector<Retiring> _retiring;
    std::unordered_map<std::string, std::uint32_t> _checksums;
    std::vector<NameCallback> _onDownloadedComplete;
    std::vector<NameCallback> _onDownloadFailed;
    std::shared_ptr<DefaultContentDownloader*> _self;
};

} // namespace Voskari::ResourceDomain::Core
