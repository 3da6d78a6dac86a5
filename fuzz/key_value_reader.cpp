// Fuzzes the key-value file reader. Whatever the text, reading ends in tables or a clear failure, never a
// crash; tables that were read are written back to a text that reads as the same tables.
#include "voskari/storage_system/core/KeyValueFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Voskari::StorageSystem::Core::KeyValueFile;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto tables = KeyValueFile::Parse(text);
    if (!tables) {
        return 0;
    }
    const std::string written = KeyValueFile::Format(*tables);
    const auto again = KeyValueFile::Parse(written);
    if (!again || KeyValueFile::Format(*again) != written) {
        std::abort();
    }
    return 0;
}
