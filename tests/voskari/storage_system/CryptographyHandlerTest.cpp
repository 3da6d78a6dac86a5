/*
 * Runs the old and the new default cryptography handler against one fixed key and IV. Plain bytes
 * go through Encrypt into a string, which the decryption tests feed back as an input stream, whole
 * or damaged. The two handlers have to agree byte for byte, so that data encrypted by the old one
 * opens with the new one.
 */
#include "StorageTestSupport.h"
#include "voskari/storage_system/core/NewDefaultCryptographyHandler.h"
#include "voskari/storage_system/core/OldDefaultCryptographyHandler.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace StorageTests;
using Voskari::StorageSystem::Core::NewDefaultCryptographyHandler;
using Voskari::StorageSystem::Core::OldDefaultCryptographyHandler;

namespace {

const Engine::Bytes Key = BytesOf(FixtureKeyText);
const Engine::Bytes IV = BytesOf(TestIVText);

Engine::Bytes Digest(const Engine::Crypto::Sha256Digest& digest)
{
    return Engine::Bytes(digest.begin(), digest.end());
}

// A failed encryption is recorded without stopping the test, because ASSERT macros need a void
// function; the caller then gets whatever reached the stream.
std::string Encrypt(ICryptographyHandler& handler, const Engine::Bytes& plain)
{
    std::ostringstream out;
    EXPECT_TRUE(handler.EncryptStream(plain, Key, IV, out));
    return out.str();
}

} // namespace

TEST(CryptographyHandler, HashInputIsHmacOverUtf16LittleEndian)
{
    OldDefaultCryptographyHandler handler;
    // Reference values of HMAC-SHA256 under the fixture key: "abc" is hashed as 61 00 62 00 63 00.
    EXPECT_EQ(Digest(handler.HashInput("abc", Key)),
              FromHex("b99e69643c0e5a935092e923ae87e51955486e710ed7f087d4a2430beabc1f65"));
    EXPECT_EQ(Digest(handler.HashInput("", Key)),
              FromHex("5a847dade7c3c7ceb95bfe9a877662b28df947c5af540f4ed716e9075ae4eb8b"));
    EXPECT_EQ(handler.HashInputString("abc", Key), "uZ5pZDwOWpNQkukjroflGVVIbnEO1/CH1KJDC+q8H2U=");
}

TEST(CryptographyHandler, CipherTextIsPaddedToWholeBlocksAndDecryptsBackExactly)
{
    OldDefaultCryptographyHandler oldHandler;
    NewDefaultCryptographyHandler newHandler;
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const Engine::Bytes plain(length, 0x5A);
        const std::string cipher = Encrypt(oldHandler, plain);
        // Padding adds 1 to 16 bytes, so a length that already fills its blocks gains a whole one:
        // 15 bytes give 16, 16 give 32 and 100 give 112.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(cipher, Encrypt(newHandler, plain));

        std::istringstream in(cipher);
        Engine::Result<Engine::Bytes> decrypted = newHandler.DecryptData(in, Key, IV);
        ASSERT_TRUE(decrypted) << decrypted.ErrorMessage();
        EXPECT_EQ(*decrypted, plain);
    }
}

TEST(CryptographyHandler, DamagedCipherTextIsAnError)
{
    OldDefaultCryptographyHandler handler;
    std::string cipher = Encrypt(handler, BytesOf("some plain text"));
    // A padded cipher text holds at least one block and ends on a block boundary, so lengths of 15
    // and 0 both have to be refused.
    const std::string cases[] = {cipher.substr(0, 15), cipher.substr(0, cipher.size() - 1), ""};
    for (const std::string& damaged : cases) {
        std::istringstream in(damaged);
        EXPECT_FALSE(handler.DecryptData(in, Key, IV)) << damaged.size();
    }
    std::istringstream in(cipher);
    // The cipher text is whole here, which leaves the nine-byte key as the reason for the error.
    EXPECT_FALSE(handler.DecryptData(in, BytesOf("short key"), IV));
}

TEST(CryptographyHandler, DecryptAsyncFinishesWithThePlainBytes)
{
    OldDefaultCryptographyHandler handler;
    std::istringstream in(Encrypt(handler, BytesOf("worker")));
    const auto decrypted = handler.DecryptDataAsync(in, Key, IV).Result();
    ASSERT_TRUE(decrypted) << decrypted.ErrorMessage();
    EXPECT_EQ(*decrypted, BytesOf("worker"));
}
