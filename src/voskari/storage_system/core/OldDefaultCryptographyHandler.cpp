/*
 * Encrypts, decrypts and hashes whole buffers in memory by handing them to the engine's crypto
 * functions. Decryption first drains the input stream, and the asynchronous form runs the same
 * DecryptData through the worker helper. HashInputString is HashInput followed by a local Base64
 * step.
 */
#include "voskari/storage_system/core/OldDefaultCryptographyHandler.h"

#include "engine/crypto/Aes.h"
#include "engine/text/Encoding.h"
#include "voskari/storage_system/core/Worker.h"

#include <iterator>

namespace Voskari::StorageSystem::Core {

namespace {

Engine::Result<Engine::Bytes> ReadToEnd(std::istream& input)
{
    Engine::Bytes bytes;
    char buffer[4096];
    // A short last read sets the fail state but still delivers bytes, hence the gcount test. For
    // 5000 bytes the first pass adds 4096, the second adds 904 and stops at end of file.
    while (input.read(buffer, sizeof buffer) || input.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + input.gcount());
        if (input.eof()) {
            break;
        }
    }
    // Reaching the end sets only the eof and fail states; bad marks a real read error, where the
    // bytes so far must not pass as the whole cipher text.
    if (input.bad()) {
        return Engine::Result<Engine::Bytes>::Fail("the cipher text could not be read");
    }
    return bytes;
}

std::string Base64(Engine::ByteSpan bytes)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Four characters per started group of three: 32 bytes give 34 / 3 = 11 groups, so 44
    // characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    // One byte left over gives two characters and "==", two bytes give three and "=". A 32-byte
    // digest leaves two after ten full groups, so its text ends in one "=".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned group = (bytes[i] << 16) | (two ? bytes[i + 1] << 8 : 0);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += two ? Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

} // namespace

Engine::Result<Engine::Bytes>
OldDefaultCryptographyHandler::DecryptData(std::istream& input, Engine::ByteSpan key, Engine::ByteSpan iv)
{
    Engine::Result<Engine::Bytes> cipher = ReadToEnd(input);
    if (!cipher) {
        return cipher;
    }
    return Engine::Crypto::AesCbcDecrypt(key, iv, *cipher);
}

Abstraction::AsyncOperation<Engine::Bytes>
OldDefaultCryptographyHandler::DecryptDataAsync(std::istream& input, Engine::ByteSpan key,
                                                Engine::ByteSpan iv)
{
    // Key and iv are copied because the caller's spans may end before the work runs. The stream
    // and this handler are only referenced: both must live, and the stream stay untouched, until
    // the operation is done.
    return RunOnWorker<Engine::Bytes>(
        [this, &input, key = Engine::Bytes(key.begin(), key.end()),
         iv = Engine::Bytes(iv.begin(), iv.end())] { return DecryptData(input, key, iv); });
}

Engine::Status OldDefaultCryptographyHandler::EncryptStream(Engine::ByteSpan plain, Engine::ByteSpan key,
                                                            Engine::ByteSpan iv, std::ostream& output)
{
    // The cipher text is complete before the first byte is written, so a failed encryption leaves
    // the output untouched.
    Engine::Result<Engine::Bytes> cipher = Engine::Crypto::AesCbcEncrypt(key, iv, plain);
    if (!cipher) {
        return Engine::Status::Fail(cipher.ErrorMessage());
    }
    output.write(reinterpret_cast<const char*>(cipher->data()), static_cast<std::streamsize>(cipher->size()));
    if (!output) {
        return Engine::Status::Fail("the cipher text could not be written");
    }
    return Engine::Status::Success();
}

Engine::Crypto::Sha256Digest OldDefaultCryptographyHandler::HashInput(std::string_view text,
                                                                      Engine::ByteSpan key)
{
    // The hash covers UTF-16 little-endian bytes, not the UTF-8 given: "A" is hashed as 41 00.
    // Another encoding would change the hashes and no longer match those already stored.
    const Engine::Bytes utf16 = Engine::Encoding::Utf16LeBytes(Engine::Encoding::Utf8ToUtf16(text));
    return Engine::Crypto::HmacSha256(key, utf16);
}

std::string OldDefaultCryptographyHandler::HashInputString(std::string_view text, Engine::ByteSpan key)
{
    const Engine::Crypto::Sha256Digest hash = HashInput(text, key);
    return Base64(hash);
}

} // namespace Voskari::StorageSystem::Core
