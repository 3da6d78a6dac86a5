/*
 * Runs one resumable HTTP download at a time on a thread of its own and reports back on the main
 * thread. Launch starts the thread, Transfer repeats Attempt while reconnecting is on, and Attempt
 * goes from the length request through Download to the checks and the rename. In Download the HTTP
 * callbacks push packs into a PackQueue, which a second thread empties into the file. The threads
 * share the atomic state and counters, a cancel token made anew for each launch, and a buffer pool
 * behind its own lock.
 */
#include "voskari/resource_system/core/DownloadHandler.h"

#include "engine/log/Log.h"
#include "engine/task/MainThreadQueue.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>
#include <fmt/format.h>

namespace Voskari::ResourceDomain::Core {

namespace {

namespace fs = std::filesystem;

std::string Describe(const Engine::Net::HttpResponse& response)
{
    if (response.error != Engine::Net::TransportError::None) {
        return fmt::format("{0} ({1})", Engine::Net::ToString(response.error), response.errorMessage);
    }
    return fmt::format("HTTP status {0}", response.status);
}

} // namespace

// The bounded queue from the reader to the writer. Both sides wait on it, and both give up as soon as the
// transfer is cancelled or has failed.
class DownloadHandler::PackQueue
{
public:
    PackQueue(std::atomic<bool>& cancel, std::atomic<bool>& failed) : _cancel(cancel), _failed(failed) {}

    // Waits while the queue is full; false when the transfer stopped.
    bool Push(DownloadPack pack)
    {
        std::unique_lock lock(_lock);
        while (_packs.size() >= QUEUE_CAPACITY) {
            if (Stopped()) {
                return false;
            }
            // Setting one of the two flags notifies nobody, so the wait is cut into slices of 20
            // ms; a blocked side then notices a stop after about that time.
            _room.wait_for(lock, std::chrono::milliseconds(20));
        }
        if (Stopped()) {
            return false;
        }
        _packs.push_back(std::move(pack));
        _ready.notify_one();
        return true;
    }
    // Waits for the next pack; nothing once the reader has finished and the queue is empty, or when the
    // transfer stopped.
    std::optional<DownloadPack> Pop()
    {
        std::unique_lock lock(_lock);
        while (_packs.empty()) {
            // Reached only with an empty queue, so packs queued before Finish are still handed out
            // before the end is reported.
            if (_finished || Stopped()) {
                return std::nullopt;
            }
            _ready.wait_for(lock, std::chrono::milliseconds(20));
        }
        if (Stopped()) {
            return std::nullopt;
        }
        DownloadPack pack = std::move(_packs.front());
        _packs.pop_front();
        _room.notify_one();
        return pack;
    }
    // Called by the reader after its last Push. The flag is set under the lock, so a writer that
    // has just found the queue empty cannot miss the change between its check and its wait.
    void Finish()
    {
        std::lock_guard lock(_lock);
        _finished = true;
        _ready.notify_all();
    }
    // What is left once both sides have ended.
    std::deque<DownloadPack> TakeRest()
    {
        std::lock_guard lock(_lock);
        return std::move(_packs);
    }

private:
    bool Stopped() const { return _cancel.load() || _failed.load(); }

    std::atomic<bool>& _cancel;
    std::atomic<bool>& _failed;
    std::mutex _lock;
    std::condition_variable _ready;
    std::condition_variable _room;
    std::deque<DownloadPack> _packs;
    bool _finished = false;
};

std::optional<DownloadHandler::ContentRange> DownloadHandler::ParseContentRange(std::string_view value)
{
    constexpr std::string_view unit = "bytes ";
    if (!value.starts_with(unit)) {
        return std::nullopt;
    }
    const char* at = value.data() + unit.size();
    const char* end = value.data() + value.size();
    ContentRange range;
    auto [afterFirst, error] = std::from_chars(at, end, range.first);
    if (error != std::errc() || range.first < 0 || afterFirst == end || *afterFirst != '-') {
        return std::nullopt;
    }
    const char* slash = std::find(afterFirst, end, '/');
    if (slash == end) {
        return std::nullopt;
    }
    std::int64_t total = 0;
    if (auto [afterTotal, totalError] = std::from_chars(slash + 1, end, total);
        totalError == std::errc() && afterTotal == end && total > range.first) {
        range.total = total;
    }
    return range;
}

// A buffer size of 0 becomes 1: Download cuts each chunk by the size of the buffer and would never
// advance with empty ones.
DownloadHandler::DownloadHandler(std::size_t bufferSize, DownloadLimits limits, DownloadFileFactory files)
    : _bufferSize(std::max<std::size_t>(bufferSize, 1)), _limits(limits), _files(std::move(files)),
      _self(std::make_shared<DownloadHandler*>(this))
{
    if (!_files) {
        _files = &MakeDiskFileWriter;
    }
    // Five buffers are ready from the start. At most twelve are in use at once: ten queued, one
    // the reader is filling and one the writer is writing.
    for (std::size_t i = 0; i < PREMADE_BUFFERS; ++i) {
        _bytePool.emplace_back(_bufferSize);
    }
    _buffersMade = PREMADE_BUFFERS;
}

DownloadHandler::~DownloadHandler()
{
    // The token goes first, so callbacks already posted find it expired and leave the handler
    // alone. The join must come before the members are destroyed, because the thread works on this
    // object through a plain pointer.
    _self.reset();
    if (_cancel != nullptr) {
        *_cancel = true;
    }
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::chrono::system_clock::time_point DownloadHandler::StartDate() const
{
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(_startDate)));
}

std::size_t DownloadHandler::BuffersMade() const
{
    std::lock_guard lock(_poolLock);
    return _buffersMade;
}

// The reader takes buffers while the writer gives them back, hence the lock. A reused buffer still
// holds old bytes; only the pack's DataLength tells how many are valid.
std::vector<std::uint8_t> DownloadHandler::TakeBuffer()
{
    std::lock_guard lock(_poolLock);
    if (_bytePool.empty()) {
        ++_buffersMade;
        return std::vector<std::uint8_t>(_bufferSize);
    }
    std::vector<std::uint8_t> buffer = std::move(_bytePool.back());
    _bytePool.pop_back();
    return buffer;
}

void DownloadHandler::GiveBuffer(std::vector<std::uint8_t> buffer)
{
    std::lock_guard lock(_poolLock);
    // A restart pack carries an empty vector, which must not get into the pool: Download could not
    // copy anything into it.
    if (_bytePool.size() < POOL_CAPACITY && buffer.size() == _bufferSize) {
        _bytePool.push_back(std::move(buffer));
    }
}

void DownloadHandler::StopDownload()
{
    // Switched off before the state changes, or Transfer could see Stop with reconnecting still on
    // and begin another attempt.
    _isAutoReconnect = false;
    EDownloadState state = _state.load();
    // A failed exchange reloads state, so the loop ends either by storing Stop or by finding that
    // the transfer thread has just set Complete, which stays.
    while (state != EDownloadState::Complete && !_state.compare_exchange_weak(state, EDownloadState::Stop)) {
    }
    if (_cancel != nullptr) {
        *_cancel = true;
    }
}

void DownloadHandler::Reset()
{
    if (_transferActive) {
        return;
    }
    if (_thread.joinable()) {
        _thread.join();
    }
    _pending.reset();
    _currentPos = 0;
    _finalPos = 0;
    _downloadBytes = 0;
    _state = EDownloadState::None;
}

void DownloadHandler::StarProcess(std::string url, fs::path primaryFileName, std::uint32_t crc,
                                  StartCallback onStart, EndCallback onEnded)
{
    Job job{std::move(url), std::move(primaryFileName), crc, std::move(onStart), std::move(onEnded)};
    // There is one waiting place: another call while the transfer is active replaces the job held
    // there.
    if (_transferActive) {
        _pending = std::move(job);
        return;
    }
    Launch(std::move(job));
}

void DownloadHandler::Launch(Job job)
{
    if (_thread.joinable()) {
        _thread.join();
    }
    _transferActive = true;
    // A new token for each launch, so a stop meant for the previous transfer cannot end this one.
    _cancel = std::make_shared<std::atomic<bool>>(false);
    _startDate = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     Engine::WallClock::Current().UtcNow().time_since_epoch())
                     .count();
    _queue = Engine::MainThreadQueue::CurrentShared();
    std::shared_ptr<Engine::MainThreadQueue> queue = _queue;
    std::weak_ptr<DownloadHandler*> self = _self;
    auto shared = std::make_shared<Job>(std::move(job));
    _thread = std::thread([this, shared, queue, self, cancel = _cancel]() {
        Transfer(*shared, cancel);
        queue->Post([self, shared]() {
            auto alive = self.lock();
            if (alive == nullptr) {
                return;
            }
            DownloadHandler& handler = **alive;
            if (handler._thread.joinable()) {
                handler._thread.join();
            }
            handler._transferActive = false;
            std::optional<Job> pending = std::move(handler._pending);
            // A moved-from optional still counts as filled, so it is emptied by hand; otherwise
            // the same job could be launched again at the next end.
            handler._pending.reset();
            // Launch comes before onEnded, so inside that callback the handler may already be
            // active with the next job.
            if (pending && handler.IsStop()) {
                handler.Launch(std::move(*pending));
            }
            // Last: the owner may pool or destroy the handler here.
            if (shared->onEnded) {
                shared->onEnded(handler);
            }
        });
    });
}

// Called once in each attempt, so with auto-reconnect onStart can run several times for one job.
// The callback is copied, because a later attempt needs it again.
void DownloadHandler::PostStart(const Job& job, bool started)
{
    if (!job.onStart) {
        return;
    }
    std::weak_ptr<DownloadHandler*> self = _self;
    _queue->Post([self, onStart = job.onStart, started]() {
        if (self.lock() != nullptr) {
            onStart(started);
        }
    });
}

void DownloadHandler::Fail(const std::string& message)
{
    Engine::Log::Warning(message);
    EDownloadState state = _state.load();
    while (state != EDownloadState::Complete && !_state.compare_exchange_weak(state, EDownloadState::Stop)) {
    }
}

// Each round opens the part anew and goes on from its length: with 400 of 1000 bytes on disk, the
// next attempt asks for the bytes from 400 on. Complete, a cancel or auto-reconnect switched off
// ends the loop.
void DownloadHandler::Transfer(const Job& job, std::shared_ptr<std::atomic<bool>> cancel)
{
    Attempt(job, cancel);
    while (IsStop() && _isAutoReconnect.load() && !cancel->load()) {
        _startDate = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         Engine::WallClock::Current().UtcNow().time_since_epoch())
                         .count();
        Attempt(job, cancel);
    }
}

void DownloadHandler::Attempt(const Job& job, const std::shared_ptr<std::atomic<bool>>& cancel)
{
    _state = EDownloadState::GetInfo;
    // The store above may have overwritten a Stop set before this thread got here; the token still
    // tells of it.
    if (cancel->load()) {
        Fail(fmt::format("The download of {0} was stopped before it began", job.url));
        PostStart(job, false);
        return;
    }

    // 1. The length.
    Engine::Net::HttpRequest head{job.url};
    head.connectTimeout = _limits.connectTimeout;
    head.totalTimeout = _limits.headTimeout;
    head.stallTimeout = _limits.stallTimeout;
    head.cancelToken = cancel;
    const Engine::Net::HttpResponse info = Engine::Net::HttpClient::Head(head);
    if (!info.Ok()) {
        Fail(fmt::format("The bundle at {0} is not available: {1}", job.url, Describe(info)));
        PostStart(job, false);
        return;
    }
    if (info.contentLength && *info.contentLength > _limits.maxBundleBytes) {
        Fail(fmt::format("The bundle at {0} has {1} bytes, more than the {2} allowed; it is not downloaded",
                         job.url, *info.contentLength, _limits.maxBundleBytes));
        PostStart(job, false);
        return;
    }

    // 2. The part file.
    fs::path part = job.file;
    part += ".part";
    std::unique_ptr<IDownloadFileWriter> file = _files();
    if (file == nullptr || !file->Open(part)) {
        Fail(fmt::format("The download file {0} cannot be opened", part.string()));
        PostStart(job, false);
        return;
    }
    PostStart(job, true);
    EDownloadState expected = EDownloadState::GetInfo;
    // Fails when StopDownload came during the HEAD; the state is Stop already, so only the file
    // has to be closed.
    if (!_state.compare_exchange_strong(expected, EDownloadState::Downloading)) {
        file->Close();
        return;
    }

    // 3. The body, then the checks.
    const bool received = Download(job, *file, info.contentLength, cancel);
    // The length is read while the file is still open. The result of Close counts too, because
    // buffered bytes may fail to reach the disk only at that moment.
    const std::int64_t onDisk = file->Length();
    const bool closed = file->Close();
    _currentPos = onDisk;
    if (!received) {
        return;
    }
    if (!closed) {
        Fail(fmt::format("The download file {0} could not be written to its end", part.string()));
        return;
    }
    const std::int64_t total = _finalPos.load();
    std::error_code ignored;
    if (total <= 0 || onDisk != total) {
        // With a total of 1000, a part of 600 bytes is kept for the next range request, while one
        // of 1200 cannot be continued and is removed.
        if (onDisk > total && total > 0) {
            fs::remove(part, ignored);
            _currentPos = 0;
        }
        Fail(total <= 0 ? fmt::format("The server gave no length for {0}; the download is not kept", job.url)
                        : fmt::format("The download of {0} ended with {1} of {2} bytes", job.url, onDisk, total));
        return;
    }
    if (job.crc != 0) {
        // Read back over the whole part, because after a resume the bytes come from more than one
        // transfer. A part that fails is removed, or the next attempt would find it full and never
        // fetch it again.
        const std::optional<std::uint32_t> crc = FileCrc32(part);
        if (!crc || *crc != job.crc) {
            fs::remove(part, ignored);
            _currentPos = 0;
            Fail(fmt::format("The download of {0} does not match its checksum {1}; the bundle stored before is kept",
                             job.url, job.crc));
            return;
        }
    }
    std::error_code renamed;
    // If the rename fails the part stays, and a later attempt finds it full and goes straight to
    // the checks.
    fs::rename(part, job.file, renamed);
    if (renamed) {
        Fail(fmt::format("The download {0} could not be stored as {1}: {2}", part.string(), job.file.string(),
                         renamed.message()));
        return;
    }
    expected = EDownloadState::Downloading;
    _state.compare_exchange_strong(expected, EDownloadState::Complete);
}

bool DownloadHandler::Download(const Job& job, IDownloadFileWriter& file, std::optional<std::int64_t> total,
                               const std::shared_ptr<std::atomic<bool>>& cancel)
{
    std::int64_t start = file.Length();
    _currentPos = start;
    _finalPos = total.value_or(0);
    _downloadBytes = 0;
    if (total && start > *total) {
        // Longer than the file: it cannot be a part of it.
        if (!file.Truncate()) {
            Fail(fmt::format("The download file for {0} cannot be emptied", job.url));
            return false;
        }
        start = 0;
        _currentPos = 0;
    }
    if (total && start == *total) {
        return true;
    }

    std::atomic<bool> writeFailed{false};
    PackQueue queue(*cancel, writeFailed);
    // From here to the join below there must be no return: a std::thread destroyed while joinable
    // ends the program, and the writer uses locals of this function.
    std::thread writer([this, &file, &queue, &writeFailed, cancel]() {
        WriteFileProcess(file, queue, writeFailed, *cancel);
    });

    Engine::Net::HttpRequest get{job.url};
    get.connectTimeout = _limits.connectTimeout;
    get.stallTimeout = _limits.stallTimeout;
    get.cancelToken = cancel;
    if (start > 0) {
        get.headers.push_back({"Range", fmt::format("bytes={0}-", start)});
    }
    std::string refused;
    get.onBodyStart = [&](long status, const std::vector<Engine::Net::HttpHeader>& headers) {
        auto header = [&headers](std::string_view name) -> std::optional<std::string> {
            Engine::Net::HttpResponse probe;
            probe.headers = headers;
            return probe.Header(name);
        };
        std::optional<std::int64_t> length;
        if (auto value = header("Content-Length")) {
            std::int64_t parsed = 0;
            if (auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), parsed);
                error == std::errc() && end == value->data() + value->size()) {
                length = parsed;
            }
        }
        std::optional<std::int64_t> whole;
        if (status == 206 && start > 0) {
            const auto range = ParseContentRange(header("Content-Range").value_or(""));
            // The bytes are appended to the part, so a range that begins anywhere but at its
            // length would damage the file.
            if (!range || range->first != start) {
                refused = "the server resumed it at another byte";
                return false;
            }
            // With start 400, "bytes 400-999/1000" gives 1000 directly; with "*" as the total, a
            // Content-Length of 600 gives 400 + 600 = 1000.
            whole = range->total ? range->total : (length ? std::optional(start + *length) : std::nullopt);
        } else {
            // The whole file: whatever the part held is dropped.
            if (start > 0) {
                // Sent through the queue, because the writer thread uses the file during the GET
                // and must empty it before the first new bytes.
                DownloadPack restart;
                restart.restart = true;
                if (!queue.Push(std::move(restart))) {
                    return false;
                }
                start = 0;
            }
            whole = length;
        }
        if (whole && *whole > _limits.maxBundleBytes) {
            refused = fmt::format("it has {0} bytes, more than the {1} allowed", *whole, _limits.maxBundleBytes);
            return false;
        }
        if (whole) {
            _finalPos = *whole;
        } else if (total && start == 0) {
            _finalPos = *total;
        }
        return true;
    };
    const Engine::Net::HttpResponse response = Engine::Net::HttpClient::Get(get, [&](Engine::ByteSpan chunk) {
        // Catches a body that announced no length or too small a one; the chunk that would cross
        // the limit is not queued.
        if (start + _downloadBytes.load() + static_cast<std::int64_t>(chunk.size()) > _limits.maxBundleBytes) {
            refused = fmt::format("it is larger than the {0} bytes allowed", _limits.maxBundleBytes);
            return false;
        }
        // With buffers of 4096 bytes, a chunk of 10000 becomes packs of 4096, 4096 and 1808.
        // _downloadBytes counts what was received, while _currentPos follows what was written.
        for (std::size_t at = 0; at < chunk.size();) {
            DownloadPack pack;
            pack.Data = TakeBuffer();
            pack.DataLength = std::min(pack.Data.size(), chunk.size() - at);
            std::memcpy(pack.Data.data(), chunk.data() + at, pack.DataLength);
            at += pack.DataLength;
            _downloadBytes += static_cast<std::int64_t>(pack.DataLength);
            if (!queue.Push(std::move(pack))) {
                return false;
            }
        }
        return true;
    });
    // The order matters: Finish lets the writer run the queue empty and end, the join waits for
    // that, and only then are packs left over by a stop taken out for the pool.
    queue.Finish();
    writer.join();
    for (DownloadPack& pack : queue.TakeRest()) {
        GiveBuffer(std::move(pack.Data));
    }

    // A failed write, a stop and a refusal all end the GET early, so they are checked before the
    // response, which would tell only of the broken-off exchange.
    if (writeFailed.load()) {
        Fail(fmt::format("The download of {0} could not be written (is the disk full?); it stops", job.url));
        return false;
    }
    if (cancel->load()) {
        Fail(fmt::format("The download of {0} was stopped", job.url));
        return false;
    }
    if (!refused.empty()) {
        Fail(fmt::format("The download of {0} is refused: {1}", job.url, refused));
        return false;
    }
    if (!response.Ok()) {
        Fail(fmt::format("The download of {0} failed: {1}", job.url, Describe(response)));
        return false;
    }
    return true;
}

// Runs on the writer thread until Pop returns nothing. Setting failed is enough to stop the reader
// too, since the queue watches the same flag.
void DownloadHandler::WriteFileProcess(IDownloadFileWriter& file, PackQueue& queue, std::atomic<bool>& failed,
                                       std::atomic<bool>& cancel)
{
    std::size_t unflushed = 0;
    while (std::optional<DownloadPack> pack = queue.Pop()) {
        if (pack->restart) {
            if (!file.Truncate()) {
                failed = true;
                break;
            }
            _currentPos = 0;
            continue;
        }
        const bool written = pack->DataLength == 0 || file.Write(pack->Data.data(), pack->DataLength);
        const std::size_t length = pack->DataLength;
        GiveBuffer(std::move(pack->Data));
        if (!written) {
            failed = true;
            break;
        }
        _currentPos = file.Length();
        unflushed += length;
        // With 4096-byte buffers the mark is 20480: five full packs do not pass it, the sixth
        // makes 24576 and flushes.
        if (unflushed > PREMADE_BUFFERS * _bufferSize) {
            if (!file.Flush()) {
                failed = true;
                break;
            }
            unflushed = 0;
        }
    }
    // The last bytes are flushed before Attempt checks the length and the checksum; after a stop
    // or a failure the flush is left out.
    if (!failed.load() && !cancel.load() && !file.Flush()) {
        failed = true;
    }
}

} // namespace Voskari::ResourceDomain::Core
