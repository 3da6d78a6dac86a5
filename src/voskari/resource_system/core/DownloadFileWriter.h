// DownloadFileWriter: what a download writes its bytes through. The default writes a file on disk; a test
// can put a slow or a full disk in its place. Used by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Voskari::ResourceDomain::Core {

class IDownloadFileWriter
{
public:
    virtual ~IDownloadFileWriter() = default;
    // Opens the file for appending, creating it when missing; false when it cannot be opened.
    virtual bool Open(const std::filesystem::path& path) = 0;
    // The bytes in the file, those written and not yet flushed included.
    virtual std::int64_t Length() const = 0;
    // Empties the file (a transfer that starts over).
    virtual bool Truncate() = 0;
    virtual bool Write(const std::uint8_t* data, std::size_t size) = 0;
    virtual bool Flush() = 0;
    // Flushes to the disk and closes; false when the bytes may not all have reached it.
    virtual bool Close() = 0;
};

using DownloadFileFactory = std::function<std::unique_ptr<IDownloadFileWriter>()>;

// The file on disk (buffered; Close also syncs it).
std::unique_ptr<IDownloadFileWriter> MakeDiskFileWriter();

// The CRC-32 (as zlib computes it) of a file's bytes; nothing when it cannot be read.
std::optional<std::uint32_t> FileCrc32(const std::filesystem::path& path);

} // namespace Voskari::ResourceDomain::Core
