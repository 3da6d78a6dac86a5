// IPersistDataHandler: the storage's file layer. It turns a model into the bytes of its file and back.
//
// Layouts (see Core::SavedModelFile for the bytes):
//   saved-model file   hash length, keyed hash, UTF-16 length, byte count, UTF-8 JSON; what the storage
//                      writes for every model that is not encrypted
//   keyed text file    the same layout around a given text
//   unkeyed string     byte count and UTF-8 text only
//   plain text file    the JSON in UTF-8 and one line feed, nothing else
//   encrypted file     nothing but the AES-CBC cipher text of the UTF-8 JSON
//
// Results: a load gives the object, or nullptr for "not found" (no file, a file that fails its check or
// cannot be read to its end, a text the serializer rejects); keyed reads never fail otherwise. Writers
// give false for an empty path and an error for a failed write (no space, no access, no folder); every
// write replaces its file through a temporary file, so a failed or interrupted write leaves the old file
// whole. Encrypted reads fail with the cipher's error (a bad padding, a truncated cipher text).
//
// A key is passed as bytes; an empty key means "no key" where a form has one without (slots 2 and 3).
// The handler keeps no mutable state and may be used from any thread; asynchronous forms run on the
// engine's worker threads and finish there (values are serialised on the calling thread first).
#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "voskari/storage_system/abstraction/AsyncOperation.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"
#include "voskari/storage_system/abstraction/SerializedType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Voskari::StorageSystem::Abstraction {

// How the bytes of an encrypted file are read back as text.
enum class TextEncoding
{
    UTF8,
    // UTF-16 little-endian.
    Unicode,
    ASCII,
};

class IPersistDataHandler
{
public:
    using SaveCallback = std::function<void(bool)>;

    virtual ~IPersistDataHandler() = default;

    // 1. A keyed text file's text when its hash matches; nothing for an empty path, a missing or empty
    // file, or a file that fails its check.
    virtual std::optional<std::string> LoadStringData(const std::string& path, Engine::ByteSpan key) = 0;
    // 2. On a worker: LoadStringData with a key; without one, an unkeyed string file's text.
    virtual AsyncOperation<std::optional<std::string>> LoadStringDataAsync(const std::string& path,
                                                                           Engine::ByteSpan key) = 0;
    // 3. A keyed text file, or an unkeyed string file when the key is empty.
    virtual Engine::Result<bool> SaveStringData(std::string_view text, const std::string& path,
                                                Engine::ByteSpan key) = 0;

    // 4. A plain text file of the value's JSON.
    virtual Engine::Result<bool> SaveData(const void* value, const SerializedType& type,
                                          const std::string& path) = 0;
    // 5. The saved-model file of the value; the storage's writer.
    virtual Engine::Result<bool> SaveData(const void* value, const SerializedType& type,
                                          const std::string& path, Engine::ByteSpan key) = 0;
    // 6. Slot 4 on a worker, then the callback there when given.
    virtual AsyncOperation<bool> SaveDataAsync(const void* value, const SerializedType& type,
                                               const std::string& path, SaveCallback onDone) = 0;
    // 7. Slot 5 on a worker, then the callback there when given.
    virtual AsyncOperation<bool> SaveDataAsync(const void* value, const SerializedType& type,
                                               const std::string& path, Engine::ByteSpan key,
                                               SaveCallback onDone) = 0;

    // 8. Reads a saved-model file.
    virtual std::shared_ptr<void> LoadData(const std::string& path, Engine::ByteSpan key,
                                           const SerializedType& type) = 0;
    // 9. Reads a plain text file; the text is deserialised on a worker.
    virtual AsyncOperation<std::shared_ptr<void>> LoadDataAsync(const std::string& path,
                                                                const SerializedType& type) = 0;
    // 10 and 11. Slot 8 on a worker; the storage's loader.
    virtual AsyncOperation<std::shared_ptr<void>> LoadDataAsync(const std::string& path, Engine::ByteSpan key,
                                                                const SerializedType& type) = 0;

    // 12. Deletes the file; a missing file is no error.
    virtual Engine::Status DeleteData(const std::string& path) = 0;

    // 13 and 14. An encrypted file, read and decrypted on a worker.
    virtual AsyncOperation<std::shared_ptr<void>>
    LoadEncrypteDataAsync(TextEncoding encoding, const std::string& path, Engine::ByteSpan key,
                          Engine::ByteSpan iv, const SerializedType& type) = 0;
    // 15. An encrypted file, on the calling thread.
    virtual Engine::Result<std::shared_ptr<void>> LoadEncryptedData(TextEncoding encoding,
                                                                    const std::string& path,
                                                                    Engine::ByteSpan key, Engine::ByteSpan iv,
                                                                    const SerializedType& type) = 0;
    // 16. An encrypted file of the value's JSON (the encoding is not used for writing: always UTF-8).
    virtual Engine::Result<bool> SaveEncryptedData(const void* value, const SerializedType& type,
                                                   TextEncoding encoding, const std::string& path,
                                                   Engine::ByteSpan key, Engine::ByteSpan iv) = 0;
    // 17. An encrypted file of the text.
    virtual Engine::Result<bool> SaveEncryptedStringData(std::string_view text, TextEncoding encoding,
                                                         const std::string& path, Engine::ByteSpan key,
                                                         Engine::ByteSpan iv) = 0;

    // Typed forms of the slots above.
    template <class T>
    Engine::Result<bool> SaveData(const T& value, const std::string& path)
    {
        return SaveData(&value, SerializedType::Of<T>(), path);
    }
    template <class T>
    Engine::Result<bool> SaveData(const T& value, const std::string& path, Engine::ByteSpan key)
    {
        return SaveData(&value, SerializedType::Of<T>(), path, key);
    }
    template <class T>
    std::shared_ptr<T> LoadData(const std::string& path, Engine::ByteSpan key)
    {
        return std::static_pointer_cast<T>(LoadData(path, key, SerializedType::Of<T>()));
    }
    template <class T>
    AsyncOperation<std::shared_ptr<T>> LoadDataAsync(const std::string& path, Engine::ByteSpan key)
    {
        return Typed<T>(LoadDataAsync(path, key, SerializedType::Of<T>()));
    }
    template <class T>
    AsyncOperation<std::shared_ptr<T>> LoadDataAsync(const std::string& path)
    {
        return Typed<T>(LoadDataAsync(path, SerializedType::Of<T>()));
    }
    template <class T>
    AsyncOperation<std::shared_ptr<T>> LoadEncryptedDataAsync(TextEncoding encoding, const std::string& path,
                                                              Engine::ByteSpan key, Engine::ByteSpan iv)
    {
        return Typed<T>(LoadEncrypteDataAsync(encoding, path, key, iv, SerializedType::Of<T>()));
    }
    template <class T>
    Engine::Result<std::shared_ptr<T>> LoadEncryptedData(TextEncoding encoding, const std::string& path,
                                                         Engine::ByteSpan key, Engine::ByteSpan iv)
    {
        Engine::Result<std::shared_ptr<void>> loaded =
            LoadEncryptedData(encoding, path, key, iv, SerializedType::Of<T>());
        if (!loaded) {
            return Engine::Result<std::shared_ptr<T>>::Fail(loaded.ErrorMessage());
        }
        return std::static_pointer_cast<T>(*loaded);
    }
    template <class T>
    Engine::Result<bool> SaveEncryptedData(const T& value, TextEncoding encoding, const std::string& path,
                                           Engine::ByteSpan key, Engine::ByteSpan iv)
    {
        return SaveEncryptedData(&value, SerializedType::Of<T>(), encoding, path, key, iv);
    }

private:
    template <class T>
    static AsyncOperation<std::shared_ptr<T>> Typed(const AsyncOperation<std::shared_ptr<void>>& operation)
    {
        return operation.Then([](const Engine::Result<std::shared_ptr<void>>& loaded) {
            if (!loaded) {
                return Engine::Result<std::shared_ptr<T>>::Fail(loaded.ErrorMessage());
            }
            return Engine::Result<std::shared_ptr<T>>(std::static_pointer_cast<T>(*loaded));
        });
    }
};

} // namespace Voskari::StorageSystem::Abstraction
