/*
 * Checks the byte layout of a saved model and how its reader turns damage away. A file holds a
 * four-byte hash length, 32 hash bytes, a four-byte text length, a byte count in seven-bit groups
 * and the UTF-8 text, so offsets 0, 4, 36, 40 and 41 recur as field starts. Two local helpers bind
 * the fixture key and a fresh cryptography handler, and a rejected file comes back as an empty
 * optional. Several tests encode a text, alter bytes and decode again; one compares with files
 * stored on disk.
 */
#include "voskari/storage_system/core/SavedModelFile.h"

#include "StorageTestSupport.h"
#include "voskari/storage_system/core/OldDefaultCryptographyHandler.h"

#include <gtest/gtest.h>

using namespace StorageTests;
using Voskari::StorageSystem::Core::OldDefaultCryptographyHandler;
using Voskari::StorageSystem::Core::SavedModelFile;

namespace {

const Engine::Bytes Key = BytesOf(FixtureKeyText);

Engine::Bytes Encode(std::string_view text)
{
    OldDefaultCryptographyHandler crypto;
    return SavedModelFile::Encode(text, Key, crypto);
}

std::optional<std::string> Decode(Engine::ByteSpan file, Engine::ByteSpan key = Key)
{
    OldDefaultCryptographyHandler crypto;
    return SavedModelFile::Decode(file, key, crypto);
}

} // namespace

TEST(SavedModelFile, GoldenFileForASmallModel)
{
    // {"_count":3}: hash length 32, the HMAC-SHA256 of the text's UTF-16LE bytes under the fixture key,
    // 12 UTF-16 code units, byte count 12, the text.
    const Engine::Bytes expected = FromHex("20000000"
                                           "5d719406f3660a84b4c59becfc1c34d90cad814f95bc6114e3b1f384e54fda27"
                                           "0c000000"
                                           "0c"
                                           "7b225f636f756e74223a337d");
    // A round trip alone would still pass if writer and reader changed alike; the literal bytes
    // catch that.
    EXPECT_EQ(Encode(R"({"_count":3})"), expected);
    EXPECT_EQ(Decode(expected), R"({"_count":3})");
}

TEST(SavedModelFile, LengthPrefixIsSevenBitsLowGroupFirst)
{
    // 300 is 100101100 in binary: the low seven bits, 0x2C, get the continuation bit and become
    // ac, and the remaining 2 follows as 02. 0x7FFFFFFF fills four groups with 28 bits and leaves
    // three bits, 07, for the fifth byte.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "00"},
        {127, "7f"},
        {128, "8001"},
        {300, "ac02"},
        {16383, "ff7f"},
        {16384, "808001"},
        {0x7FFFFFFF, "ffffffff07"},
    };
    for (const auto& [value, hex] : cases) {
        Engine::Bytes out;
        SavedModelFile::WriteLengthPrefix(out, value);
        EXPECT_EQ(out, FromHex(hex)) << value;
    }
}

TEST(SavedModelFile, TextLengthCountsUtf16UnitsWhileTheByteCountCountsUtf8Bytes)
{
    const std::string text = "\"\xF0\x9F\x8E\xB2\""; // a quoted die, outside the basic plane
    const Engine::Bytes file = Encode(text);
    EXPECT_EQ(file[36], 4); // 1 + 2 + 1 code units
    EXPECT_EQ(file[40], 6); // 1 + 4 + 1 bytes
    EXPECT_EQ(Decode(file), text);
}

TEST(SavedModelFile, AnyDamageReadsAsNotFound)
{
    const Engine::Bytes good = Encode(R"({"_count":3})");
    ASSERT_TRUE(Decode(good));

    // Cut anywhere inside the fields: the hash length, the hash, the text length, the count, the text.
    for (std::size_t length = 0; length < good.size(); ++length) {
        // Length 0 is an empty file and length 52 lacks just the closing brace, so the reader has
        // to compare each field with the bytes left before reading it.
        EXPECT_FALSE(Decode(Engine::ByteSpan(good.data(), length))) << "cut at " << length;
    }

    struct Case
    {
        const char* name;
        Engine::Bytes bytes;
    };
    auto with = [&](std::size_t at, std::uint8_t value) {
        Engine::Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto flipped = [&](std::size_t at) { return with(at, static_cast<std::uint8_t>(good[at] ^ 0x01)); };
    // Flipping the second-last byte turns the digit 3 into 2, which is still well-formed JSON, so
    // only the hash reveals it. Byte 3 set to 0x7f makes the little-endian hash length 0x7F000020,
    // and byte 40 set to 0x7f claims 127 text bytes where 12 remain.
    const Case cases[] = {
        {"flipped hash byte", flipped(4)},
        {"flipped last hash byte", flipped(35)},
        {"flipped text byte", flipped(good.size() - 2)},
        {"hash length 16", with(0, 16)},
        {"negative hash length", FromHex("ffffffff")},
        {"hash length beyond the file", with(3, 0x7f)},
        {"byte count beyond the file", with(40, 0x7f)},
        {"huge five-byte count",
         [&] {
             Engine::Bytes bytes(good.begin(), good.begin() + 40);
             const Engine::Bytes huge = FromHex("ffffffff07");
             bytes.insert(bytes.end(), huge.begin(), huge.end());
             return bytes;
         }()},
        {"count with more than five bytes",
         [&] {
             Engine::Bytes bytes(good.begin(), good.begin() + 40);
             const Engine::Bytes tooLong = FromHex("ffffffff7f00");
             bytes.insert(bytes.end(), tooLong.begin(), tooLong.end());
             return bytes;
         }()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Decode(c.bytes)) << c.name;
    }
    EXPECT_FALSE(Decode(good, BytesOf("another key of 24 bytes!"))) << "other key";
}

TEST(SavedModelFile, BytesBehindTheTextAreIgnored)
{
    Engine::Bytes file = Encode(R"({"_count":3})");
    const Engine::Bytes tail = BytesOf(R"("_count":999}]}\0\0)");
    file.insert(file.end(), tail.begin(), tail.end());
    EXPECT_EQ(Decode(file), R"({"_count":3})");
}

TEST(SavedModelFile, InvalidUtf8InTheTextReadsAsReplacementCharacters)
{
    // A writer whose text held U+FFFD where these bytes are damaged hashed that character; the reader
    // hashes and returns the same text.
    const std::string replaced = "\"a\xEF\xBF\xBD\"";
    // Offset 41 is the opening quote, 42 the a, 43 to 45 U+FFFD and 46 the closing quote. After
    // the swap four bytes are left, while the UTF-16 length stays 4 and the stored hash still
    // matches, because the stray byte decodes to the same character.
    Engine::Bytes file = Encode(replaced);
    // Replace the three bytes of U+FFFD by one stray byte and fix the byte count.
    file.erase(file.begin() + 43, file.begin() + 46);
    file.insert(file.begin() + 43, 0xFF);
    file[40] = 4;
    EXPECT_EQ(Decode(file), replaced);
}

TEST(SavedModelFile, UnkeyedStringIsTheByteCountAndTheText)
{
    EXPECT_EQ(SavedModelFile::EncodeString("hi"), FromHex("02 68 69"));
    EXPECT_EQ(SavedModelFile::DecodeString(FromHex("02 68 69 ff")), "hi");
    // A count of 3 with two bytes left fails, while the ff behind a complete text is ignored.
    EXPECT_FALSE(SavedModelFile::DecodeString(FromHex("03 68 69")));
}

TEST(SavedModelFileFixtures, ReaderLoadsAndWriterReproducesFilesOfASeparateImplementation)
{
    const auto folder = FixtureFolder();
    if (!folder) {
        GTEST_SKIP()
            << "the saved-model fixtures (../shared/fixtures/saved-model beside the repository) are absent";
    }
    struct Case
    {
        const char* file;
        std::string text;
        bool hasTail;
    };
    // The long text has 210 UTF-8 bytes, so its byte count takes two bytes, d2 01. Its literal is
    // split because a hex escape also swallows hex digits behind it, such as the c after \xAF.
    const Case cases[] = {
        {"currency.bin", R"({"_currencies":[{"CurrencyType":2,"Amount":5}]})", false},
        {"empty-object.bin", "{}", false},
        {"garbage-tail.bin", R"({"_currencies":[{"CurrencyType":2,"Amount":7}]})", true},
        {"unicode-long.bin",
         "{\"_name\":\"\xC3\x9C"
         "n\xC3\xAF"
         "c\xC3\xB8"
         "d\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x8E\xB2\",\"_note\":\"" +
             std::string(140, 'x') + "\",\"_big\":3155378975999999999}",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = ReadFileBytes(*folder / c.file);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(Decode(*bytes), c.text);
        const Engine::Bytes written = Encode(c.text);
        // The writer adds no tail, so only the leading bytes can match here; the length check also
        // keeps std::equal inside the stored file.
        if (c.hasTail) {
            ASSERT_LT(written.size(), bytes->size());
            EXPECT_TRUE(std::equal(written.begin(), written.end(), bytes->begin()));
        } else {
            EXPECT_EQ(written, *bytes);
        }
    }
    const auto flipped = ReadFileBytes(*folder / "flipped-text.bin");
    ASSERT_TRUE(flipped);
    EXPECT_FALSE(Decode(*flipped));
}
