/*
 * Appends downloaded bytes to a file through C stdio while counting its length, and computes a
 * stored file's CRC-32 in blocks with zlib.
 */
#include "voskari/resource_system/core/DownloadFileWriter.h"

#include <cstdio>
#include <fstream>
#include <vector>
#include <zlib.h>
#include <unistd.h>

namespace Voskari::ResourceDomain::Core {

namespace {

class DiskFileWriter final : public IDownloadFileWriter
{
public:
    ~DiskFileWriter() override { Close(); }

    bool Open(const std::filesystem::path& path) override
    {
        Close();
        _file = std::fopen(path.c_str(), "ab");
        if (_file == nullptr) {
            return false;
        }
        // Append mode need not start at the end, so the seek makes ftell give the existing size:
        // 300 for a file of 300 bytes.
        std::fseek(_file, 0, SEEK_END);
        _length = std::ftell(_file);
        return _length >= 0;
    }
    std::int64_t Length() const override { return _length; }
    bool Truncate() override
    {
        // Flushed first, or bytes still in the buffer would land in the emptied file later.
        if (_file == nullptr || std::fflush(_file) != 0 || ::ftruncate(::fileno(_file), 0) != 0) {
            return false;
        }
        _length = 0;
        return std::fseek(_file, 0, SEEK_SET) == 0;
    }
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        if (_file == nullptr || std::fwrite(data, 1, size, _file) != size) {
            return false;
        }
        _length += static_cast<std::int64_t>(size);
        return true;
    }
    bool Flush() override { return _file != nullptr && std::fflush(_file) == 0; }
    bool Close() override
    {
        if (_file == nullptr) {
            return true;
        }
        // fflush hands the buffer to the system and fsync sends it to the disk. The file is closed
        // even when either fails, and a second Close returns true.
        const bool flushed = std::fflush(_file) == 0 && ::fsync(::fileno(_file)) == 0;
        const bool closed = std::fclose(_file) == 0;
        _file = nullptr;
        return flushed && closed;
    }

private:
    std::FILE* _file = nullptr;
    std::int64_t _length = 0;
};

} // namespace

std::optional<std::uint32_t> FileCrc32(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> buffer(64 * 1024);
    while (file) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read is usually short and ends the loop, but its bytes still count: 102400
        // bytes arrive as 65536 and 36864.
        const std::streamsize got = file.gcount();
        if (got > 0) {
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
        }
    }
    // Reaching the end also sets the fail state, so only bad marks a read error.
    if (file.bad()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(crc);
}

std::unique_ptr<IDownloadFileWriter> MakeDiskFileWriter()
{
    return std::make_unique<DiskFileWriter>();
}

} // namespace Voskari::ResourceDomain::Core
