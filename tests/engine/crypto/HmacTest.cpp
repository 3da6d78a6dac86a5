/*
 * Checks HMAC-SHA256 against published results and the byte comparison used for equality of two
 * buffers. Each code is computed from raw key and data bytes, turned into lower-case hex and
 * compared as text, so a failure shows both values. The comparison is tested for its answers only;
 * its timing is not measured.
 */
#include "engine/crypto/Hmac.h"

#include "engine/text/Encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine;

// Writes the high half of each byte first, so 0x0b becomes "0b". The digits must stay lower case
// to match the expected strings.
std::string ToHex(ByteSpan bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

TEST(Hmac, MatchesRfc4231)
{
    Bytes key4;
    // The bytes 0x01 to 0x19 in order.
    for (std::uint8_t b = 1; b <= 25; ++b)
        key4.push_back(b);
    struct Case
    {
        const char* name;
        Bytes key;
        Bytes data;
        const char* mac;
    };
    // The keys cover both paths of HMAC: those of 4, 20 and 25 bytes are padded with zeros to
    // SHA-256's 64-byte block, while those of 131 bytes are hashed first.
    const Case cases[] = {
        {"1", Bytes(20, 0x0b), Bytes{'H', 'i', ' ', 'T', 'h', 'e', 'r', 'e'},
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"2", Bytes{'J', 'e', 'f', 'e'}, Engine::Encoding::AsciiBytes("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"3", Bytes(20, 0xaa), Bytes(50, 0xdd),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"4", key4, Bytes(50, 0xcd), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {"6", Bytes(131, 0xaa),
         Engine::Encoding::AsciiBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"7", Bytes(131, 0xaa),
         Engine::Encoding::AsciiBytes("This is a test using a larger than block-size key and a larger than "
                                      "block-size data. The key needs to be hashed before being used by the "
                                      "HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToHex(Crypto::HmacSha256(c.key, c.data)), c.mac) << "case " << c.name;
}

TEST(Hmac, EmptyKeyAndEmptyData)
{
    // HMAC-SHA256 with an empty key over no bytes.
    EXPECT_EQ(ToHex(Crypto::HmacSha256({}, {})),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Hmac, ConstantTimeEqual)
{
    const Bytes a{1, 2, 3};
    EXPECT_TRUE(Crypto::ConstantTimeEqual(a, Bytes{1, 2, 3}));
    EXPECT_TRUE(Crypto::ConstantTimeEqual(Bytes{}, Bytes{}));
    // A difference in the last byte and, below, one in the first must both be noticed.
    EXPECT_FALSE(Crypto::ConstantTimeEqual(a, Bytes{1, 2, 4}));
    EXPECT_FALSE(Crypto::ConstantTimeEqual(a, Bytes{0, 2, 3}));
    // A common prefix is not enough, whichever side is longer. The extra byte in the next case is
    // 0, which a comparison that padded the shorter side with zeros would miss.
    EXPECT_FALSE(Crypto::ConstantTimeEqual(a, Bytes{1, 2}));
    EXPECT_FALSE(Crypto::ConstantTimeEqual(a, Bytes{1, 2, 3, 0}));
}

} // namespace
