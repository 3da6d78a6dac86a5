/*
 * Encrypts and decrypts byte buffers with AES in CBC mode through OpenSSL. Both public functions
 * go through Run, which checks the sizes, sets up a context, feeds the input in one update and
 * lets the final call deal with the padding. Errors come back as failed results with a message.
 */
#include "engine/crypto/Aes.h"

#include "engine/crypto/CryptoLibrary.h"

#include <climits>
#include <memory>
#include <openssl/evp.h>
#include <string>

namespace Engine::Crypto {

namespace {

constexpr std::size_t BlockSize = 16;

struct ContextDeleter
{
    // Lets the smart pointer free the context on every return path of Run.
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const EVP_CIPHER* CipherForKey(std::size_t keyLength)
{
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

Result<Bytes> Run(bool encrypt, ByteSpan key, ByteSpan iv, ByteSpan input)
{
    const EVP_CIPHER* cipher = CipherForKey(key.size());
    if (cipher == nullptr) {
        return Result<Bytes>::Fail("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    }
    if (iv.size() != BlockSize) {
        return Result<Bytes>::Fail("AES initialisation vector must be 16 bytes, not " +
                                   std::to_string(iv.size()));
    }
    // Padded cipher text is whole blocks and at least one; plain text may have any length, and
    // empty input encrypts to 16 bytes.
    if (!encrypt && (input.empty() || input.size() % BlockSize != 0)) {
        return Result<Bytes>::Fail("AES cipher text length " + std::to_string(input.size()) +
                                   " is not a positive multiple of 16");
    }
    // OpenSSL takes and reports lengths as int, so the input plus one block of padding must fit.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - BlockSize) {
        return Result<Bytes>::Fail("AES input too large");
    }

    Context context(EVP_CIPHER_CTX_new());
    if (!context)
        return Result<Bytes>::Fail("AES: out of memory");
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return Result<Bytes>::Fail("AES: cannot set up the cipher");
    }
    // PKCS#7 padding is OpenSSL's default; set it anyway so the rule is visible here.
    EVP_CIPHER_CTX_set_padding(context.get(), 1);

    // Padding adds 1 to 16 bytes, so one extra block is always enough room.
    Bytes output(input.size() + BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return Result<Bytes>::Fail("AES: cipher update failed");
    }
    int finalWritten = 0;
    // Writes the last block after the bytes already produced. When decrypting, this is where the
    // padding is checked and removed.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return Result<Bytes>::Fail(encrypt ? "AES: cipher finalisation failed" : "AES: bad padding");
    }
    // Encrypting 20 bytes gives 16 from the update and 16 here, 32 in all; decrypting those gives
    // 16 and 4, so the spare room is cut off.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace

Result<Bytes> AesCbcEncrypt(ByteSpan key, ByteSpan iv, ByteSpan plain)
{
    return Run(true, key, iv, plain);
}

Result<Bytes> AesCbcDecrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher)
{
    return Run(false, key, iv, cipher);
}

} // namespace Engine::Crypto
