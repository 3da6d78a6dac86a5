// ICryptographyHandler: the keyed hash and the cipher behind the storage's files.
//
// HashInput is HMAC-SHA256, keyed with the key bytes, over the UTF-16 little-endian bytes (no byte-order
// mark) of the text; the text is given in UTF-8, and an invalid sequence counts as one U+FFFD. The cipher
// is AES in CBC mode with PKCS#7 padding; the key length picks AES-128/192/256 and the vector is one
// 16-byte block. Cipher failures (a wrong key or vector length, bad padding, a truncated cipher text, a
// stream that cannot be read or written) come back as errors. Implementations keep no state and may be
// used from several threads at once.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/crypto/Hmac.h"
#include "voskari/storage_system/abstraction/AsyncOperation.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace Voskari::StorageSystem::Abstraction {

class ICryptographyHandler
{
public:
    virtual ~ICryptographyHandler() = default;

    // Decrypts everything the stream holds from its current position to its end.
    virtual Engine::Result<Engine::Bytes> DecryptData(std::istream& input, Engine::ByteSpan key,
                                                      Engine::ByteSpan iv) = 0;
    // The same on a worker thread; the stream must stay alive until the operation has finished.
    virtual AsyncOperation<Engine::Bytes> DecryptDataAsync(std::istream& input, Engine::ByteSpan key,
                                                           Engine::ByteSpan iv) = 0;
    // Writes the cipher text of the bytes at the stream's current position; the stream stays open.
    virtual Engine::Status EncryptStream(Engine::ByteSpan plain, Engine::ByteSpan key, Engine::ByteSpan iv,
                                         std::ostream& output) = 0;
    virtual Engine::Crypto::Sha256Digest HashInput(std::string_view text, Engine::ByteSpan key) = 0;
};

} // namespace Voskari::StorageSystem::Abstraction
