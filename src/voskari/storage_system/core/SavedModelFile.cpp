/*
 * Packs a text into the keyed file layout or the bare string layout and reads both back. Encode
 * and EncodeString append their fields through the small write helpers, while Decode and
 * DecodeString walk the bytes with a FieldReader whose position moves forward as fields are taken.
 * Since no field carries a name or tag, the order of the reads has to mirror the order of the
 * writes. Decode hands out the text only once the hash of what it read agrees with the stored one.
 */
#include "voskari/storage_system/core/SavedModelFile.h"

#include "engine/crypto/Hmac.h"
#include "engine/text/Encoding.h"

namespace Voskari::StorageSystem::Core {

namespace {

// Reads the fields of a file front to back; every read checks the bytes that remain first.
class FieldReader
{
public:
    explicit FieldReader(Engine::ByteSpan bytes) : _bytes(bytes) {}

    // The position never passes the end, because each read compares its need with this first, so
    // the unsigned subtraction cannot wrap.
    std::size_t Remaining() const { return _bytes.size() - _position; }

    std::optional<std::int32_t> ReadInt32()
    {
        if (Remaining() < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // The byte is widened before the shift, since 0x80 or more moved up by 24 bits would
            // not fit a signed int.
            value |= static_cast<std::uint32_t>(_bytes[_position + i]) << (8 * i);
        }
        _position += 4;
        return static_cast<std::int32_t>(value);
    }

    std::optional<Engine::ByteSpan> ReadBytes(std::size_t count)
    {
        if (Remaining() < count) {
            return std::nullopt;
        }
        // The span points into the file's own bytes, so it is good only while those live.
        Engine::ByteSpan bytes = _bytes.subspan(_position, count);
        _position += count;
        return bytes;
    }

    // Up to five bytes of seven bits each; the fifth may carry only the top four bits of a 32-bit value.
    std::optional<std::int32_t> ReadLengthPrefix()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 28; shift += 7) {
            if (Remaining() < 1) {
                return std::nullopt;
            }
            const std::uint8_t byte = _bytes[_position++];
            value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if (byte < 0x80) {
                return static_cast<std::int32_t>(value);
            }
        }
        if (Remaining() < 1) {
            return std::nullopt;
        }
        const std::uint8_t last = _bytes[_position++];
        // A fifth byte from 0x08 to 0x0F passes here and sets bit 31, so the count comes out
        // negative and ReadString turns it down.
        if (last > 0x0F) {
            return std::nullopt;
        }
        value |= static_cast<std::uint32_t>(last) << 28;
        return static_cast<std::int32_t>(value);
    }

    // The byte count and the text it announces, with invalid sequences made U+FFFD.
    std::optional<std::string> ReadString()
    {
        const std::optional<std::int32_t> count = ReadLengthPrefix();
        if (!count || *count < 0) {
            return std::nullopt;
        }
        const std::optional<Engine::ByteSpan> bytes = ReadBytes(static_cast<std::size_t>(*count));
        if (!bytes) {
            return std::nullopt;
        }
        const std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        return Engine::Encoding::IsValidUtf8(raw) ? std::string(raw) : Engine::Encoding::SanitiseUtf8(raw);
    }

private:
    Engine::ByteSpan _bytes;
    std::size_t _position = 0;
};

void WriteInt32(Engine::Bytes& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void WriteString(Engine::Bytes& out, std::string_view text)
{
    SavedModelFile::WriteLengthPrefix(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

void SavedModelFile::WriteLengthPrefix(Engine::Bytes& out, std::uint32_t value)
{
    while (value >= 0x80) {
        // The cast keeps the low eight bits with the continuation bit set: 300 is 0x12C, which
        // gives 0xAC, and the shift leaves 2 for the final byte. A value of 0 still writes one
        // byte.
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

Engine::Bytes SavedModelFile::Encode(std::string_view text, Engine::ByteSpan key,
                                     Abstraction::ICryptographyHandler& crypto)
{
    const Engine::Crypto::Sha256Digest hash = crypto.HashInput(text, key);
    const std::size_t utf16Length = Engine::Encoding::Utf8ToUtf16(text).size();
    Engine::Bytes out;
    // A length prefix takes at most five bytes, so this bound covers the whole file and the
    // appends below need no second allocation.
    out.reserve(4 + hash.size() + 4 + 5 + text.size());
    WriteInt32(out, static_cast<std::int32_t>(hash.size()));
    out.insert(out.end(), hash.begin(), hash.end());
    WriteInt32(out, static_cast<std::int32_t>(utf16Length));
    WriteString(out, text);
    return out;
}

std::optional<std::string> SavedModelFile::Decode(Engine::ByteSpan file, Engine::ByteSpan key,
                                                  Abstraction::ICryptographyHandler& crypto)
{
    FieldReader reader(file);
    const std::optional<std::int32_t> hashLength = reader.ReadInt32();
    if (!hashLength || *hashLength < 0) {
        return std::nullopt;
    }
    const std::optional<Engine::ByteSpan> storedHash =
        reader.ReadBytes(static_cast<std::size_t>(*hashLength));
    // Reading the UTF-16 length moves the reader on to the text; a file that ends inside this
    // field is refused.
    if (!storedHash || !reader.ReadInt32()) {
        return std::nullopt;
    }
    std::optional<std::string> text = reader.ReadString();
    if (!text) {
        return std::nullopt;
    }
    const Engine::Crypto::Sha256Digest computed = crypto.HashInput(*text, key);
    if (!Engine::Crypto::ConstantTimeEqual(*storedHash, computed)) {
        return std::nullopt;
    }
    return text;
}

Engine::Bytes SavedModelFile::EncodeString(std::string_view text)
{
    Engine::Bytes out;
    out.reserve(5 + text.size());
    WriteString(out, text);
    return out;
}

std::optional<std::string> SavedModelFile::DecodeString(Engine::ByteSpan file)
{
    FieldReader reader(file);
    return reader.ReadString();
}

} // namespace Voskari::StorageSystem::Core
