/*
 * Three shared stores carry a bundle through its life here: the queue of wanted names, the table
 * of handlers by name, and a preference per name that records a finished download.
 * RequestContentAsync only queues a name without a record; Initialization,
 * RefreshContentsDownloadState and CheckPendingContent give queued names handlers and start them.
 * When a transfer ends, OnDownloadEnded writes the record, frees the table entry and starts the
 * next queued name. A recorded bundle is loaded on a pool thread instead, and goes back to the
 * front of the queue if that load fails.
 */
#include "voskari/resource_system/core/DefaultContentDownloader.h"

#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Preferences.h"
#include "engine/task/ThreadPool.h"
#include "engine/text/Excerpt.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <system_error>

namespace Voskari::ResourceDomain::Core {

namespace {

namespace fs = std::filesystem;

Engine::Preferences& Prefs()
{
    return Engine::Preferences::Shared();
}

// True means the caller must stop. ForceDownload and RequestContentAsync both ask this first, so
// the queue and the table hold only names that passed.
bool Refused(const std::string& bundleName)
{
    if (DefaultContentDownloader::IsSafeBundleName(bundleName)) {
        return false;
    }
    Engine::Log::ErrorF("The bundle name {0} is not a plain file name; it is not downloaded",
                        Engine::QuotedExcerpt(bundleName));
    return true;
}

} // namespace

// _self points at this object through a shared pointer. Callbacks keep a weak pointer to it and
// lock that before they touch the downloader.
DefaultContentDownloader::DefaultContentDownloader(int parallelDownloadCount, DownloadLimits limits,
                                                   DownloadFileFactory files)
    : Parallel_Download_Count(parallelDownloadCount), _limits(limits), _files(std::move(files)),
      Save_Download_Path(Engine::DataFolder::Path() / DOWNLOAD_FOLDER),
      _self(std::make_shared<DefaultContentDownloader*>(this))
{
    std::error_code error;
    fs::create_directories(Save_Download_Path, error);
    if (error) {
        Engine::Log::ErrorF("The download folder {0} cannot be made: {1}", Save_Download_Path.string(),
                            error.message());
    }
}

DefaultContentDownloader::~DefaultContentDownloader()
{
    // Reset before the handlers go, so that an end reported during their destruction, or a bundle
    // load still running, finds the weak pointer expired and does nothing.
    _self.reset();
    // The handlers stop and wait for their threads as they go.
    _downloadTable.clear();
    _retiring.clear();
}

// The name is judged byte by byte: "map-01.v2" passes, ".map" fails on its first character and
// "a/b" on the slash. The test against 0x80 keeps out bytes of non-ASCII text, which isalnum may
// accept in some locales.
bool DefaultContentDownloader::IsSafeBundleName(std::string_view name)
{
    if (name.empty() || name.size() > 128 || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x80 && (std::isalnum(u) != 0 || c == '_' || c == '-' || c == '.');
    });
}

// The name is not checked here; it must already have passed IsSafeBundleName to stay inside the
// folder.
fs::path DefaultContentDownloader::BundleFile(const std::string& bundleName) const
{
    return Save_Download_Path / (bundleName + FILE_EXTENSION);
}

const DownloadHandler* DefaultContentDownloader::FindHandler(const std::string& bundleName) const
{
    auto found = _downloadTable.find(bundleName);
    return found != _downloadTable.end() ? found->second.get() : nullptr;
}

// A failed save is only logged: OnDownloadEnded goes on and still reports the bundle as complete.
void DefaultContentDownloader::SavePreferences() const
{
    if (Engine::Status saved = Prefs().Save(); !saved) {
        Engine::Log::WarningF("The record of downloaded bundles could not be saved: {0}", saved.ErrorMessage());
    }
}

// ---- handlers ----

std::unique_ptr<DownloadHandler> DefaultContentDownloader::TakeHandler()
{
    // Pooled handlers were Reset when Retire put them here, so one can be given to another bundle
    // as it is.
    if (!_handlerPool.empty()) {
        std::unique_ptr<DownloadHandler> handler = std::move(_handlerPool.back());
        _handlerPool.pop_back();
        return handler;
    }
    return std::make_unique<DownloadHandler>(BUFFER_SIZE, _limits, _files);
}

// A name already in the table keeps its handler, which may be in the middle of a transfer;
// Initialization checks for that before it starts one.
DownloadHandler& DefaultContentDownloader::AddHandler(const std::string& bundleName)
{
    auto& slot = _downloadTable[bundleName];
    if (slot == nullptr) {
        slot = TakeHandler();
    }
    return *slot;
}

// Takes a handler that has left the table. One with an active transfer waits in _retiring until
// OnDownloadEnded finds it there and calls this again; an idle one is pooled, or destroyed on
// return when pool is false.
void DefaultContentDownloader::Retire(std::unique_ptr<DownloadHandler> handler, bool pool)
{
    if (handler->IsTransferActive()) {
        _retiring.push_back({std::move(handler), pool});
        return;
    }
    if (pool) {
        handler->Reset();
        _handlerPool.push_back(std::move(handler));
    }
}

void DefaultContentDownloader::StartDownload(const std::string& bundleName, DownloadHandler& handler,
                                             std::function<void(bool started)> onStart)
{
    handler.SetAutoReconnect(false);
    auto crc = _checksums.find(bundleName);
    std::weak_ptr<DefaultContentDownloader*> self = _self;
    // Address and name are joined without a separator: "host/files/" and "map" give
    // "host/files/map", so the server address must bring its own final slash. A name that came
    // only through ForceDownload has no checksum entry and passes 0, which stands for none.
    handler.StarProcess(_serverUrl + bundleName, BundleFile(bundleName),
                        crc != _checksums.end() ? crc->second : 0, std::move(onStart),
                        [self, bundleName](DownloadHandler& ended) {
                            if (auto alive = self.lock()) {
                                (*alive)->OnDownloadEnded(bundleName, ended);
                            }
                        });
}

// Runs at the end of a transfer and tells three cases apart: a handler already out of the table,
// one that was started again, and one that finished or failed under its table entry.
void DefaultContentDownloader::OnDownloadEnded(const std::string& bundleName, DownloadHandler& handler)
{
    // A handler stopped out of the table: pooled or dropped now that its transfer has ended.
    auto retiring = std::find_if(_retiring.begin(), _retiring.end(),
                                 [&handler](const Retiring& entry) { return entry.handler.get() == &handler; });
    const bool inTable = retiring == _retiring.end();
    if (!inTable) {
        Retiring entry = std::move(*retiring);
        _retiring.erase(retiring);
        if (!handler.IsComplete()) {
            // The loop runs over a copy, so a callback may register further callbacks without
            // invalidating it.
            for (const NameCallback& failed : std::vector(_onDownloadFailed)) {
                failed(bundleName);
            }
        }
        Retire(std::move(entry.handler), entry.pool);
        return;
    }
    if (handler.IsTransferActive()) {
        return; // restarted while it was ending; that transfer reports for itself
    }
    // After a failure the handler keeps its table entry and the name its place in the queue, where
    // RefreshContentsDownloadState can start it again. The entry still counts towards the parallel
    // limit.
    if (!handler.IsComplete()) {
        for (const NameCallback& failed : std::vector(_onDownloadFailed)) {
            failed(bundleName);
        }
        return;
    }
    // Record, queue and table are all updated before the callbacks run, so a callback that asks
    // IsContentExist gets true. CheckPendingContent comes last and finds the table entry free.
    Prefs().SetInt(bundleName, 1);
    SavePreferences();
    std::erase(_downloadList, bundleName);
    if (auto found = _downloadTable.find(bundleName); found != _downloadTable.end()) {
        std::unique_ptr<DownloadHandler> done = std::move(found->second);
        _downloadTable.erase(found);
        Retire(std::move(done), true);
    }
    for (const NameCallback& complete : std::vector(_onDownloadedComplete)) {
        complete(bundleName);
    }
    CheckPendingContent();
}

void DefaultContentDownloader::CheckPendingContent()
{
    for (const std::string& name : std::vector(_downloadList)) {
        // Idle handlers count as well as running ones. With a limit of 4 and 3 entries, one more
        // name is started and the loop ends.
        if (static_cast<int>(_downloadTable.size()) >= Parallel_Download_Count) {
            break;
        }
        if (_isAutoDownload && !_downloadTable.contains(name)) {
            StartDownload(name, AddHandler(name), nullptr);
        }
    }
}

// Keeps each name in the queue once: atFront moves an existing entry to the head, otherwise a name
// already queued keeps its place.
void DefaultContentDownloader::Queue(const std::string& bundleName, bool atFront)
{
    if (atFront) {
        std::erase(_downloadList, bundleName);
        _downloadList.insert(_downloadList.begin(), bundleName);
    } else if (std::find(_downloadList.begin(), _downloadList.end(), bundleName) == _downloadList.end()) {
        _downloadList.push_back(bundleName);
    }
}

// ---- the interface ----

void DefaultContentDownloader::Initialization(const std::string& serverAddress, bool isAutoDownload)
{
    _serverUrl = serverAddress;
    _isAutoDownload = isAutoDownload;
    if (!_isAutoDownload) {
        return;
    }
    // Only names queued before this call are considered. With a limit of 4 and 6 queued names the
    // first 4 are taken; a negative limit counts as 0.
    const std::size_t count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(Parallel_Download_Count, 0)), _downloadList.size());
    const bool reachable = Engine::Net::Reachability::IsReachable();
    for (const std::string& name : std::vector(_downloadList.begin(), _downloadList.begin() + static_cast<std::ptrdiff_t>(count))) {
        DownloadHandler& handler = AddHandler(name);
        if (reachable && !handler.IsTransferActive()) {
            StartDownload(name, handler, nullptr);
        }
    }
}

void DefaultContentDownloader::RefreshContentsDownloadState()
{
    if (_downloadList.empty() || !Engine::Net::Reachability::IsReachable()) {
        return;
    }
    // The budget is spent on each queued name that has a handler, running or not, and on each new
    // start. The table size is tested separately because ForceDownload can add entries whose names
    // are not in the queue.
    int budget = Parallel_Download_Count;
    for (const std::string& name : std::vector(_downloadList)) {
        if (budget <= 0) {
            break;
        }
        if (auto found = _downloadTable.find(name); found != _downloadTable.end()) {
            if (found->second->IsStop()) {
                StartDownload(name, *found->second, nullptr);
            }
            --budget;
        } else if (_isAutoDownload && static_cast<int>(_downloadTable.size()) < Parallel_Download_Count) {
            StartDownload(name, AddHandler(name), nullptr);
            --budget;
        }
    }
}

void DefaultContentDownloader::ForceDownload(const std::string& bundleName, std::function<void(bool started)> onStart)
{
    if (Refused(bundleName)) {
        if (onStart) {
            onStart(false);
        }
        return;
    }
    if (auto found = _downloadTable.find(bundleName); found != _downloadTable.end()) {
        if (found->second->IsStop()) {
            StartDownload(bundleName, *found->second, std::move(onStart));
        }
        return;
    }
    std::unique_ptr<DownloadHandler> evicted;
    // The test is "more than", so with a limit of 4 a table of 4 grows to 5, and the next call at
    // 5 first evicts the handler with the earliest start. The evicted name is not taken out of the
    // queue, so it can be started again later.
    if (static_cast<int>(_downloadTable.size()) > Parallel_Download_Count) {
        auto earliest = std::min_element(_downloadTable.begin(), _downloadTable.end(), [](const auto& a, const auto& b) {
            return a.second->StartDate() < b.second->StartDate();
        });
        evicted = std::move(earliest->second);
        _downloadTable.erase(earliest);
        evicted->StopDownload();
    }
    StartDownload(bundleName, AddHandler(bundleName), std::move(onStart));
    // Retired only after the new download has its handler, so the stopped one is not handed
    // straight to the new name.
    if (evicted != nullptr) {
        Retire(std::move(evicted), true);
    }
}

bool DefaultContentDownloader::IsContentExist(const std::string& bundleName) const
{
    return Prefs().GetInt(bundleName, 0) > 0;
}

// A handler in the table takes precedence over the record: 512 of 2048 bytes give 0.25, and an
// unknown total gives 0 rather than a division by zero. Without a handler the record itself is the
// answer, 1 or 0.
float DefaultContentDownloader::GetDownloadProgress(const std::string& bundleName) const
{
    if (const DownloadHandler* handler = FindHandler(bundleName)) {
        const std::int64_t total = handler->FinalPos();
        if (total <= 0) {
            return 0.0f;
        }
        if (handler->IsComplete()) {
            return 1.0f;
        }
        return static_cast<float>(static_cast<double>(handler->CurrentPos()) / static_cast<double>(total));
    }
    if (Prefs().HasKey(bundleName)) {
        return static_cast<float>(Prefs().GetInt(bundleName, 0));
    }
    return -1.0f;
}

void DefaultContentDownloader::RegisterForCallbacks(NameCallback onDownloadedComplete, NameCallback onDownloadFailed)
{
    if (onDownloadedComplete) {
        _onDownloadedComplete.push_back(std::move(onDownloadedComplete));
    }
    if (onDownloadFailed) {
        _onDownloadFailed.push_back(std::move(onDownloadFailed));
    }
}

// When this returns false, onDone is dropped and not called; the caller has to ask again once the
// download is complete.
bool DefaultContentDownloader::RequestContentAsync(const std::string& bundleName, std::uint32_t crc,
                                                   BundleCallback onDone)
{
    if (Refused(bundleName)) {
        return false;
    }
    // Stored before the queue is touched, because StartDownload looks the checksum up when the
    // name's turn comes.
    _checksums[bundleName] = crc;
    if (!IsContentExist(bundleName)) {
        Queue(bundleName, false);
        return false;
    }
    const fs::path file = BundleFile(bundleName);
    // The task captures copies of the path and checksum and no members, so the pool thread shares
    // no state with the downloader.
    Engine::Task<Engine::Result<std::unique_ptr<Data::ContentBundle>>> load =
        Engine::ThreadPool::Shared().Run([file, crc]() -> Engine::Result<std::unique_ptr<Data::ContentBundle>> {
            using Loaded = Engine::Result<std::unique_ptr<Data::ContentBundle>>;
            if (crc != 0) {
                const std::optional<std::uint32_t> actual = FileCrc32(file);
                if (!actual) {
                    return Loaded::Fail(fmt::format("the file {0} cannot be read", file.string()));
                }
                if (*actual != crc) {
                    return Loaded::Fail(fmt::format("the file {0} does not match its checksum {1}", file.string(), crc));
                }
            }
            return Data::ContentBundle::LoadFile(file);
        });
    std::weak_ptr<DefaultContentDownloader*> self = _self;
    load.OnCompleted([self, load, bundleName, file, onDone = std::move(onDone)]() {
        auto alive = self.lock();
        if (alive == nullptr) {
            return;
        }
        std::unique_ptr<Data::ContentBundle> bundle;
        if (load.IsSucceeded() && load.Result()) {
            bundle = std::move(*load.Result());
        } else {
            Engine::Log::WarningF("The downloaded bundle {0} does not load ({1}); it is downloaded again", bundleName,
                                  load.IsSucceeded() ? load.Result().ErrorMessage() : std::string("the load failed"));
            if (!load.IsSucceeded()) {
                (void)load.Error();
            }
            // File and record go together, so IsContentExist is false again before onDone receives
            // its null bundle, and a repeated request from there queues nothing twice.
            std::error_code ignored;
            fs::remove(file, ignored);
            Prefs().DeleteKey(bundleName);
            (*alive)->Queue(bundleName, true);
        }
        if (onDone) {
            onDone(std::move(bundle), bundleName);
        }
    });
    return true;
}

// Only the record changes: the stored file stays, and the name is queued again only by the next
// RequestContentAsync.
void DefaultContentDownloader::RemoveContext(const std::string& bundleName)
{
    Prefs().SetInt(bundleName, 0);
}

void DefaultContentDownloader::StopAndClearAll()
{
    // Retire moves each handler out and leaves null entries behind until the clear below. The
    // queue is kept, so its names can be started again.
    for (auto& [name, handler] : _downloadTable) {
        handler->StopDownload();
        Retire(std::move(handler), false);
    }
    _downloadTable.clear();
}

} // namespace Voskari::ResourceDomain::Core
