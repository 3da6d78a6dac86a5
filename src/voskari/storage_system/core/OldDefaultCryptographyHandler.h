// OldDefaultCryptographyHandler: the cipher handler the file handler makes for itself when none is given
// (always, in the game): AES-CBC with PKCS#7 padding and HMAC-SHA256, both from the engine's crypto
// utility. In the game only HashInput is used, for the integrity hash of every saved-model file. Keeps no
// state; safe from several threads at once.
#pragma once

#include "voskari/storage_system/abstraction/ICryptographyHandler.h"

#include <string>

namespace Voskari::StorageSystem::Core {

class OldDefaultCryptographyHandler final : public Abstraction::ICryptographyHandler
{
public:
    Engine::Result<Engine::Bytes> DecryptData(std::istream& input, Engine::ByteSpan key,
                                              Engine::ByteSpan iv) override;
    Abstraction::AsyncOperation<Engine::Bytes> DecryptDataAsync(std::istream& input, Engine::ByteSpan key,
                                                                Engine::ByteSpan iv) override;
    Engine::Status EncryptStream(Engine::ByteSpan plain, Engine::ByteSpan key, Engine::ByteSpan iv,
                                 std::ostream& output) override;
    Engine::Crypto::Sha256Digest HashInput(std::string_view text, Engine::ByteSpan key) override;

    // HashInput as Base64 text.
    std::string HashInputString(std::string_view text, Engine::ByteSpan key);
};

} // namespace Voskari::StorageSystem::Core
