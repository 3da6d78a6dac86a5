// FileHandler: the storage's file layer (IPersistDataHandler) over a serializer and a cipher handler.
//
// Every writer replaces its file through FileReplacement (a temporary file beside it, flushed, then
// renamed over it), so a failed or interrupted write leaves the old file whole and a reader never sees a
// part of a file; a new file holds exactly what was written (no tail of an earlier, longer version).
// Readers read a file in one pass and check every length against the bytes that remain. Made by the
// container with the registered serializer; without a cipher handler it makes and owns an
// OldDefaultCryptographyHandler. Keeps no mutable state; safe from any thread.
#pragma once

#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/storage_system/abstraction/ICryptographyHandler.h"
#include "voskari/storage_system/abstraction/IPersistDataHandler.h"
#include "voskari/storage_system/abstraction/IStorageSerializationHandler.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Voskari::StorageSystem::Core {

class FileHandler final : public Abstraction::IPersistDataHandler
{
public:
    // The serializer is required; a null cipher handler selects the default one.
    FileHandler(Abstraction::IStorageSerializationHandler* jsonHandler,
                Abstraction::ICryptographyHandler* cryptoHandler);

    using IPersistDataHandler::LoadData;
    using IPersistDataHandler::LoadDataAsync;
    using IPersistDataHandler::LoadEncryptedData;
    using IPersistDataHandler::SaveData;
    using IPersistDataHandler::SaveEncryptedData;

    std::optional<std::string> LoadStringData(const std::string& path, Engine::ByteSpan key) override;
    Abstraction::AsyncOperation<std::optional<std::string>>
    LoadStringDataAsync(const std::string& path, Engine::ByteSpan key) override;
    Engine::Result<bool> SaveStringData(std::string_view text, const std::string& path,
                                        Engine::ByteSpan key) override;
    Engine::Result<bool> SaveData(const void* value, const Abstraction::SerializedType& type,
                                  const std::string& path) override;
    Engine::Result<bool> SaveData(const void* value, const Abstraction::SerializedType& type,
                                  const std::string& path, Engine::ByteSpan key) override;
    Abstraction::AsyncOperation<bool> SaveDataAsync(const void* value,
                                                    const Abstraction::SerializedType& type,
                                                    const std::string& path, SaveCallback onDone) override;
    Abstraction::AsyncOperation<bool> SaveDataAsync(const void* value,
                                                    const Abstraction::SerializedType& type,
                                                    const std::string& path, Engine::ByteSpan key,
                                                    SaveCallback onDone) override;
    std::shared_ptr<void> LoadData(const std::string& path, Engine::ByteSpan key,
                                   const Abstraction::SerializedType& type) override;
    Abstraction::AsyncOperation<std::shared_ptr<void>>
    LoadDataAsync(const std::string& path, const Abstraction::SerializedType& type) override;
    Abstraction::AsyncOperation<std::shared_ptr<void>>
    LoadDataAsync(const std::string& path, Engine::ByteSpan key,
                  const Abstraction::SerializedType& type) override;
    Engine::Status DeleteData(const std::string& path) override;
    Abstraction::AsyncOperation<std::shared_ptr<void>>
    LoadEncrypteDataAsync(Abstraction::TextEncoding encoding, const std::string& path, Engine::ByteSpan key,
                          Engine::ByteSpan iv, const Abstraction::SerializedType& type) override;
    Engine::Result<std::shared_ptr<void>> LoadEncryptedData(Abstraction::TextEncoding encoding,
                                                            const std::string& path, Engine::ByteSpan key,
                                                            Engine::ByteSpan iv,
                                                            const Abstraction::SerializedType& type) override;
    Engine::Result<bool> SaveEncryptedData(const void* value, const Abstraction::SerializedType& type,
                                           Abstraction::TextEncoding encoding, const std::string& path,
                                           Engine::ByteSpan key, Engine::ByteSpan iv) override;
    Engine::Result<bool> SaveEncryptedStringData(std::string_view text, Abstraction::TextEncoding encoding,
                                                 const std::string& path, Engine::ByteSpan key,
                                                 Engine::ByteSpan iv) override;

    // The whole text of a file; nothing for an empty path or a missing file.
    std::optional<std::string> LoadFile(const std::string& path);
    Abstraction::AsyncOperation<std::optional<std::string>> LoadFileAsync(const std::string& path);

    // The whole content of a file; nothing when it is missing or cannot be read.
    static std::optional<Engine::Bytes> ReadAllBytes(const std::filesystem::path& path);

private:
    Engine::Result<bool> WriteFile(const std::string& path, Engine::ByteSpan bytes);
    // Nothing when the file is missing or fails its check; fails, naming the field, when the text does
    // not fit the model's fields exactly (a missing field or one of the wrong type is damage, not a
    // default). The synchronous readers give nothing in both cases.
    Engine::Result<std::shared_ptr<void>> DecodeKeyed(const std::optional<Engine::Bytes>& file,
                                                      Engine::ByteSpan key,
                                                      const Abstraction::SerializedType& type);
    Engine::Result<std::shared_ptr<void>> DecodeChecked(std::string_view text,
                                                        const Abstraction::SerializedType& type);
    Engine::Result<std::shared_ptr<void>> DecodeEncrypted(Abstraction::TextEncoding encoding,
                                                          const Engine::Result<Engine::Bytes>& plain,
                                                          const Abstraction::SerializedType& type);

    Abstraction::IStorageSerializationHandler* _jsonHandler;
    std::unique_ptr<Abstraction::ICryptographyHandler> _ownCryptoHandler;
    Abstraction::ICryptographyHandler* _cryptoHandler;

    MORVESSA_CONSTRUCT(Abstraction::IStorageSerializationHandler, Abstraction::ICryptographyHandler);
};

} // namespace Voskari::StorageSystem::Core
