#include "engine/crypto/Hmac.h"

#include "engine/crypto/CryptoLibrary.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>

namespace Engine::Crypto {

Sha256Digest HmacSha256(ByteSpan key, ByteSpan data)
{
    Sha256Digest digest{};
    unsigned int length = 0;
    // OpenSSL wants a non-null key pointer even for an empty key.
    static const std::uint8_t emptyKey = 0;
    const std::uint8_t* keyData = key.empty() ? &emptyKey : key.data();
    const std::uint8_t* input = data.empty() ? &emptyKey : data.data();
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), input, data.size(), digest.data(),
             &length) == nullptr ||
        length != digest.size()) {
        // Only an allocation failure inside OpenSSL gets here.
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return digest;
}

bool ConstantTimeEqual(ByteSpan a, ByteSpan b)
{
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Engine::Crypto
