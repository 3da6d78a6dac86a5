// SavedModelFile: the bytes of a saved-model file. All integers are little-endian.
//
//   offset  width        field
//   0       4            hash length N (signed 32-bit; 32)
//   4       N            HMAC-SHA256, keyed with the storage key, of the text's UTF-16LE bytes
//   4+N     4            the text's length in UTF-16 code units (signed 32-bit; written, not checked)
//   8+N     1 to 5       the text's UTF-8 byte count, seven bits per byte, lowest group first, the high
//                        bit set on every byte but the last (300 gives AC 02)
//   9+N..   byte count   the text in UTF-8, no byte-order mark
//   after   any          ignored (an earlier, longer file may have left a tail)
//
// Decoding never fails loudly: anything the bytes cannot supply (a field cut short, a negative length, a
// hash length or byte count larger than the bytes that remain, a byte count of more than five bytes) and
// a hash that does not match give nothing. Lengths are checked against the remaining bytes before
// anything is allocated, and the hashes are compared in constant time. An invalid UTF-8 sequence in the
// text reads as U+FFFD, for the hash and for the text handed back alike.
//
// The unkeyed string layout is the last two rows alone (byte count and text).
#pragma once

#include "engine/base/Bytes.h"
#include "voskari/storage_system/abstraction/ICryptographyHandler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Voskari::StorageSystem::Core {

class SavedModelFile
{
public:
    static constexpr std::int32_t HashLength = 32;

    static Engine::Bytes Encode(std::string_view text, Engine::ByteSpan key,
                                Abstraction::ICryptographyHandler& crypto);
    // The text when the file is whole and its hash matches.
    static std::optional<std::string> Decode(Engine::ByteSpan file, Engine::ByteSpan key,
                                             Abstraction::ICryptographyHandler& crypto);

    static Engine::Bytes EncodeString(std::string_view text);
    static std::optional<std::string> DecodeString(Engine::ByteSpan file);

    // Appends the seven-bit form of `value`.
    static void WriteLengthPrefix(Engine::Bytes& out, std::uint32_t value);
};

} // namespace Voskari::StorageSystem::Core
