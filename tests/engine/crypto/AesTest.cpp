#include "engine/crypto/Aes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine;

Bytes Hex(std::string_view hex)
{
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

Bytes Concat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// CBC examples of NIST SP 800-38A (F.2.1 to F.2.6): one plain text, one vector, three keys.
const Bytes NistIv = Hex("000102030405060708090a0b0c0d0e0f");
const Bytes NistPlain = Hex("6bc1bee22e409f96e93d7e117393172a"
                            "ae2d8a571e03ac9c9eb76fac45af8e51"
                            "30c81c46a35ce411e5fbc1191a0a52ef"
                            "f69f2445df4f9b17ad2b417be66c3710");

struct NistCase
{
    const char* name;
    Bytes key;
    Bytes cipher;
};

const NistCase NistCases[] = {
    {"AES-128", Hex("2b7e151628aed2a6abf7158809cf4f3c"),
     Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7")},
    {"AES-192", Hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"),
     Hex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd")},
    {"AES-256", Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
     Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b")},
};

TEST(Aes, MatchesTheNistCbcVectors)
{
    for (const NistCase& c : NistCases) {
        // The published vectors carry no padding: our cipher text is theirs plus one block of padding.
        auto encrypted = Crypto::AesCbcEncrypt(c.key, NistIv, NistPlain);
        ASSERT_TRUE(encrypted.Ok()) << c.name << ": " << encrypted.ErrorMessage();
        ASSERT_EQ(encrypted->size(), NistPlain.size() + 16) << c.name;
        EXPECT_EQ(Bytes(encrypted->begin(), encrypted->begin() + 64), c.cipher) << c.name;

        // Decrypting their blocks followed by that padding block gives their plain text back.
        const Bytes cipher = Concat(c.cipher, Bytes(encrypted->end() - 16, encrypted->end()));
        auto decrypted = Crypto::AesCbcDecrypt(c.key, NistIv, cipher);
        ASSERT_TRUE(decrypted.Ok()) << c.name << ": " << decrypted.ErrorMessage();
        EXPECT_EQ(*decrypted, NistPlain) << c.name;

        // The first block alone, with the same chaining, matches the first published block.
        auto first = Crypto::AesCbcEncrypt(c.key, NistIv, ByteSpan(NistPlain).first(16));
        ASSERT_TRUE(first.Ok());
        EXPECT_EQ(Bytes(first->begin(), first->begin() + 16), Bytes(c.cipher.begin(), c.cipher.begin() + 16));
    }
}

TEST(Aes, PaddingRoundTripsEveryLength)
{
    const Bytes key(24, 0x41);
    const Bytes iv(16, 0x42);
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i)
            plain[i] = static_cast<std::uint8_t>(i * 7);
        auto cipher = Crypto::AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(cipher.Ok());
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
        // PKCS#7: the last block ends in n bytes of value n.
        auto back = Crypto::AesCbcDecrypt(key, iv, *cipher);
        ASSERT_TRUE(back.Ok()) << length;
        EXPECT_EQ(*back, plain) << length;
    }
}

TEST(Aes, RejectsWrongSizesAndBadPadding)
{
    const Bytes key(16, 1);
    const Bytes iv(16, 2);
    auto good = Crypto::AesCbcEncrypt(key, iv, AsBytes("attack at dawn"));
    ASSERT_TRUE(good.Ok());

    EXPECT_FALSE(Crypto::AesCbcEncrypt(Bytes(15, 1), iv, AsBytes("x")).Ok());
    EXPECT_FALSE(Crypto::AesCbcEncrypt(Bytes(33, 1), iv, AsBytes("x")).Ok());
    EXPECT_FALSE(Crypto::AesCbcEncrypt(key, Bytes(15, 2), AsBytes("x")).Ok());
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, Bytes(17, 2), *good).Ok());
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, Bytes{}).Ok());
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, Bytes(good->begin(), good->end() - 1)).Ok());

    // A different key almost always leaves the padding invalid; this one does.
    Bytes otherKey(16, 9);
    auto wrong = Crypto::AesCbcDecrypt(otherKey, iv, *good);
    EXPECT_FALSE(wrong.Ok());
    EXPECT_NE(wrong.ErrorMessage().find("padding"), std::string::npos) << wrong.ErrorMessage();
}

} // namespace
