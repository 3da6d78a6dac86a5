// NewDefaultCryptographyHandler: a second cipher handler with the same results as
// OldDefaultCryptographyHandler, byte for byte (both sit on the engine's crypto utility, so each decrypts
// the other's output). Nothing in the game creates it; it is kept for code that picks it by name.
#pragma once

#include "voskari/storage_system/core/OldDefaultCryptographyHandler.h"

namespace Voskari::StorageSystem::Core {

class NewDefaultCryptographyHandler final : public Abstraction::ICryptographyHandler
{
public:
    Engine::Result<Engine::Bytes> DecryptData(std::istream& input, Engine::ByteSpan key,
                                              Engine::ByteSpan iv) override
    {
        return _same.DecryptData(input, key, iv);
    }
    Abstraction::AsyncOperation<Engine::Bytes> DecryptDataAsync(std::istream& input, Engine::ByteSpan key,
                                                                Engine::ByteSpan iv) override
    {
        return _same.DecryptDataAsync(input, key, iv);
    }
    Engine::Status EncryptStream(Engine::ByteSpan plain, Engine::ByteSpan key, Engine::ByteSpan iv,
                                 std::ostream& output) override
    {
        return _same.EncryptStream(plain, key, iv, output);
    }
    Engine::Crypto::Sha256Digest HashInput(std::string_view text, Engine::ByteSpan key) override
    {
        return _same.HashInput(text, key);
    }

    // HashInput as Base64 text.
    std::string HashInputString(std::string_view text, Engine::ByteSpan key)
    {
        return _same.HashInputString(text, key);
    }

private:
    OldDefaultCryptographyHandler _same;
};

} // namespace Voskari::StorageSystem::Core
