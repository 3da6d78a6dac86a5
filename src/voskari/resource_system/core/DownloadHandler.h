// DownloadHandler: one bundle transfer of the content downloader. StarProcess asks the server for the
// file's length (HEAD), then fetches it (GET) into "<file>.part" beside the stored file: a reader (the
// transfer's own thread, where the HTTP call runs) cuts the body into pooled buffers and queues them, and
// a writer thread writes them to the file, flushing after more than five buffers. A part left by an
// earlier attempt is resumed with a byte range; a server that answers with the whole file instead starts
// the part over from its first byte.
//
// Rules:
//   - The queue between reader and writer holds at most QUEUE_CAPACITY packs; a full queue makes the
//     reader wait, so a slow disk slows the transfer instead of filling memory. Buffers come back to
//     their pool after writing, so a transfer makes only a bounded number of them.
//   - A failed write (a full disk), a stop, an HTTP error, a time-out or a body over the size limit stops
//     both sides; the writer and the reader have both ended before the file is closed.
//   - Only a 2xx answer's body is kept. The transfer is Complete only when the bytes on disk equal a
//     known total (the HEAD's length, or the GET's length or range total) and, with a checksum other than
//     0, the CRC-32 of the file matches it: the part then replaces the stored file at once (a rename), so
//     a mismatch or a failure keeps the bundle stored before. Anything else ends in Stop; a part that may
//     be resumed is kept.
//   - The state and the counters are atomic: the main thread reads them while the transfer runs.
//   - onStart (whether the HEAD gave a length and the file opened) and onEnded run on the main thread, in
//     a later frame; onEnded runs once the transfer's threads have ended. A destroyed handler stops its
//     transfer, waits for its threads and calls nothing more.
// Main thread, except where said.
#pragma once

#include "engine/net/HttpClient.h"
#include "voskari/resource_system/core/DownloadFileWriter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {
class MainThreadQueue;
}

namespace Voskari::ResourceDomain::Core {

enum class EDownloadState
{
    None = 0,
    GetInfo = 1,
    Downloading = 2,
    Stop = 3,
    Complete = 4,
};

struct DownloadLimits
{
    std::chrono::milliseconds connectTimeout{15000};
    // For the whole HEAD exchange.
    std::chrono::milliseconds headTimeout{30000};
    // A GET that receives nothing for this long ends.
    std::chrono::milliseconds stallTimeout{30000};
    // A bundle larger than this is refused.
    std::int64_t maxBundleBytes = 512LL * 1024 * 1024;
};

class DownloadHandler
{
public:
    static constexpr std::size_t QUEUE_CAPACITY = 10;
    static constexpr std::size_t POOL_CAPACITY = 10;
    static constexpr std::size_t PREMADE_BUFFERS = 5;

    // A Content-Range answer, "bytes <first>-<last>/<total>": the first byte and the total (nothing for
    // "*" or a total that cannot hold the range).
    struct ContentRange
    {
        std::int64_t first = -1;
        std::optional<std::int64_t> total;
    };
    // Nothing for anything else; safe from any thread.
    static std::optional<ContentRange> ParseContentRange(std::string_view value);

    using StartCallback = std::function<void(bool started)>;
    using EndCallback = std::function<void(DownloadHandler& handler)>;

    // files may be empty (the disk).
    DownloadHandler(std::size_t bufferSize, DownloadLimits limits, DownloadFileFactory files);
    ~DownloadHandler();
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    // Fetches url into primaryFileName (through "<primaryFileName>.part"); crc 0 checks nothing. While an
    // earlier transfer is still ending, this one starts once it has ended.
    void StarProcess(std::string url, std::filesystem::path primaryFileName, std::uint32_t crc,
                     StartCallback onStart, EndCallback onEnded);
    // Auto-reconnect off, state Stop (a Complete transfer stays Complete); the transfer winds down.
    void StopDownload();
    // Counters to 0, state None; only for a handler whose transfer has ended.
    void Reset();
    void ResetByteCount() { _downloadBytes = 0; }

    EDownloadState State() const { return _state.load(); }
    bool IsStop() const { return State() == EDownloadState::None || State() == EDownloadState::Stop; }
    bool IsRunning() const
    {
        return State() == EDownloadState::GetInfo || State() == EDownloadState::Downloading;
    }
    bool IsDownloading() const { return State() == EDownloadState::Downloading; }
    bool IsComplete() const { return State() == EDownloadState::Complete; }
    std::int64_t CurrentPos() const { return _currentPos.load(); }
    // 0 while the total is not known.
    std::int64_t FinalPos() const { return _finalPos.load(); }
    std::int64_t DownloadBytes() const { return _downloadBytes.load(); }
    std::chrono::system_clock::time_point StartDate() const;
    bool IsAutoReconnect() const { return _isAutoReconnect.load(); }
    void SetAutoReconnect(bool value) { _isAutoReconnect = value; }
    // Started and its end not yet handed over on the main thread.
    bool IsTransferActive() const { return _transferActive; }
    // How many buffers this handler has made in all.
    std::size_t BuffersMade() const;

private:
    struct DownloadPack
    {
        std::vector<std::uint8_t> Data;
        std::size_t DataLength = 0;
        bool restart = false; // empty the file before the next pack
    };
    struct Job
    {
        std::string url;
        std::filesystem::path file;
        std::uint32_t crc = 0;
        StartCallback onStart;
        EndCallback onEnded;
    };
    class PackQueue;

    void Launch(Job job);
    // The transfer's thread.
    void Transfer(const Job& job, std::shared_ptr<std::atomic<bool>> cancel);
    void Attempt(const Job& job, const std::shared_ptr<std::atomic<bool>>& cancel);
    bool Download(const Job& job, IDownloadFileWriter& file, std::optional<std::int64_t> total,
                  const std::shared_ptr<std::atomic<bool>>& cancel);
    void WriteFileProcess(IDownloadFileWriter& file, PackQueue& queue, std::atomic<bool>& failed,
                          std::atomic<bool>& cancel);
    void PostStart(const Job& job, bool started);
    void Fail(const std::string& message);
    std::vector<std::uint8_t> TakeBuffer();
    void GiveBuffer(std::vector<std::uint8_t> buffer);

    const std::size_t _bufferSize;
    const DownloadLimits _limits;
    DownloadFileFactory _files;

    std::atomic<EDownloadState> _state{EDownloadState::None};
    std::atomic<std::int64_t> _currentPos{0};
    std::atomic<std::int64_t> _finalPos{0};
    std::atomic<std::int64_t> _downloadBytes{0};
    std::atomic<std::int64_t> _startDate{0}; // nanoseconds since 1970
    std::atomic<bool> _isAutoReconnect{false};

    mutable std::mutex _poolLock;
    std::vector<std::vector<std::uint8_t>> _bytePool;
    std::size_t _buffersMade = 0;

    std::thread _thread;
    std::shared_ptr<Engine::MainThreadQueue> _queue; // set before the thread starts
    std::shared_ptr<std::atomic<bool>> _cancel;
    bool _transferActive = false;
    std::optional<Job> _pending;
    // Posted callbacks check the handler through this token.
    std::shared_ptr<DownloadHandler*> _self;
};

} // namespace Voskari::ResourceDomain::Core
