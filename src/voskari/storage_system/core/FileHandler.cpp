/*
 * Moves objects and strings between memory and disk, as plain JSON text, in the layouts of
 * SavedModelFile, or as encrypted text. A save turns the object into text through the
 * serialization handler, encodes it and ends in WriteFile; a load reads the bytes, decodes them
 * and has the handler build a new object. Results tell three cases apart: a value, an empty value
 * when there was nothing usable to read, and a failure with a message. The asynchronous forms do
 * their file work on a worker and use this object there, so it must outlive every operation it
 * started.
 */
#include "voskari/storage_system/core/FileHandler.h"

#include "engine/json/Json.h"
#include "engine/text/Encoding.h"
#include "voskari/storage_system/core/FileReplacement.h"
#include "voskari/storage_system/core/OldDefaultCryptographyHandler.h"
#include "voskari/storage_system/core/SavedModelFile.h"
#include "voskari/storage_system/core/Worker.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Voskari::StorageSystem::Core {

using Abstraction::AsyncOperation;
using Abstraction::SerializedType;
using Abstraction::TextEncoding;

namespace {

// A span does not own its bytes, so a worker that runs after the caller has returned needs this
// copy of a key or IV.
Engine::Bytes CopyOf(Engine::ByteSpan bytes)
{
    return Engine::Bytes(bytes.begin(), bytes.end());
}

// Views the bytes in place, so the result is valid only while the underlying buffer lives and
// stays unchanged.
std::string_view AsText(Engine::ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Brings decrypted bytes to UTF-8, the form in which DecodeChecked parses them. UTF8, and any
// value without a case of its own, ends in the sanitising step after the switch.
std::string DecodeText(TextEncoding encoding, Engine::ByteSpan bytes)
{
    switch (encoding) {
    case TextEncoding::Unicode:
        return Engine::Encoding::Utf16ToUtf8(Engine::Encoding::FromUtf16LeBytes(bytes));
    case TextEncoding::ASCII: {
        std::string text(AsText(bytes));
        for (char& c : text) {
            if (static_cast<unsigned char>(c) > 0x7F) {
                c = '?';
            }
        }
        return text;
    }
    case TextEncoding::UTF8:
        break;
    }
    return Engine::Encoding::SanitiseUtf8(AsText(bytes));
}

} // namespace

// Both handlers are borrowed and must outlive this object. Without a cryptography handler it makes
// and owns an OldDefaultCryptographyHandler, so later code can use _cryptoHandler without a null
// check.
FileHandler::FileHandler(Abstraction::IStorageSerializationHandler* jsonHandler,
                         Abstraction::ICryptographyHandler* cryptoHandler)
    : _jsonHandler(jsonHandler), _cryptoHandler(cryptoHandler)
{
    if (_jsonHandler == nullptr) {
        throw std::invalid_argument("FileHandler needs a serialization handler");
    }
    if (_cryptoHandler == nullptr) {
        _ownCryptoHandler = std::make_unique<OldDefaultCryptographyHandler>();
        _cryptoHandler = _ownCryptoHandler.get();
    }
}

// Gives nothing for a missing path, a directory or a file that cannot be opened. An empty file
// gives an empty array instead, and callers that treat it as missing test for that themselves.
std::optional<Engine::Bytes> FileHandler::ReadAllBytes(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    // The input stream is tested, not `content`: inserting an empty file's buffer sets the fail
    // bit on `content`, which would make an empty file look unreadable.
    if (stream.bad()) {
        return std::nullopt;
    }
    const std::string text = std::move(content).str();
    return Engine::Bytes(text.begin(), text.end());
}

// Success is always true here. The save methods return false themselves for an empty path, so
// false means nothing was attempted and a failure means the write went wrong.
Engine::Result<bool> FileHandler::WriteFile(const std::string& path, Engine::ByteSpan bytes)
{
    Engine::Status written = FileReplacement::Write(path, bytes);
    if (!written) {
        return Engine::Result<bool>::Fail(written.ErrorMessage());
    }
    return true;
}

// Stricter than Deserialize alone, which keeps the default for a missing or mistyped field. If a
// type has a numeric field and the text holds "3" in quotes for it, this fails and names the
// mismatch rather than returning an object with a silently reset value.
Engine::Result<std::shared_ptr<void>> FileHandler::DecodeChecked(std::string_view text,
                                                                 const SerializedType& type)
{
    Engine::Result<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    // Text that does not parse is no failure here: it goes on to Deserialize, which gives nullptr
    // for anything that is not a JSON object.
    if (parsed) {
        if (std::optional<std::string> mismatch = type.Mismatch(*parsed)) {
            return Engine::Result<std::shared_ptr<void>>::Fail("its field " + *mismatch);
        }
    }
    return _jsonHandler->Deserialize(text, type);
}

// A missing file and one that SavedModelFile cannot decode with this key both give a null object
// without an error; only decoded text whose fields do not fit the type fails.
Engine::Result<std::shared_ptr<void>> FileHandler::DecodeKeyed(const std::optional<Engine::Bytes>& file,
                                                               Engine::ByteSpan key,
                                                               const SerializedType& type)
{
    if (!file) {
        return std::shared_ptr<void>();
    }
    const std::optional<std::string> text = SavedModelFile::Decode(*file, key, *_cryptoHandler);
    if (!text) {
        return std::shared_ptr<void>();
    }
    return DecodeChecked(*text, type);
}

std::optional<std::string> FileHandler::LoadStringData(const std::string& path, Engine::ByteSpan key)
{
    if (path.empty()) {
        return std::nullopt;
    }
    const std::optional<Engine::Bytes> file = ReadAllBytes(path);
    if (!file || file->empty()) {
        return std::nullopt;
    }
    return SavedModelFile::Decode(*file, key, *_cryptoHandler);
}

AsyncOperation<std::optional<std::string>> FileHandler::LoadStringDataAsync(const std::string& path,
                                                                            Engine::ByteSpan key)
{
    return RunOnWorker<std::optional<std::string>>([this, path, key = CopyOf(key)]() {
        // An empty key selects the unkeyed string layout. SaveStringData makes its choice by the
        // same test, so the two must change together or saved strings become unreadable.
        if (!key.empty()) {
            return LoadStringData(path, key);
        }
        if (path.empty()) {
            return std::optional<std::string>();
        }
        const std::optional<Engine::Bytes> file = ReadAllBytes(path);
        if (!file || file->empty()) {
            return std::optional<std::string>();
        }
        return SavedModelFile::DecodeString(*file);
    });
}

Engine::Result<bool> FileHandler::SaveStringData(std::string_view text, const std::string& path,
                                                 Engine::ByteSpan key)
{
    if (path.empty()) {
        return false;
    }
    const Engine::Bytes bytes =
        key.empty() ? SavedModelFile::EncodeString(text) : SavedModelFile::Encode(text, key, *_cryptoHandler);
    return WriteFile(path, bytes);
}

Engine::Result<bool> FileHandler::SaveData(const void* value, const SerializedType& type,
                                           const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    std::string text = _jsonHandler->Serialize(value, type);
    // The unkeyed form ends the JSON with a newline, which a JSON parser skips as white space. The
    // keyed form encodes the exact serialised text, because the hash is computed over it.
    text.push_back('\n');
    return WriteFile(path, Engine::AsBytes(text));
}

Engine::Result<bool> FileHandler::SaveData(const void* value, const SerializedType& type,
                                           const std::string& path, Engine::ByteSpan key)
{
    if (path.empty()) {
        return false;
    }
    const std::string text = _jsonHandler->Serialize(value, type);
    return WriteFile(path, SavedModelFile::Encode(text, key, *_cryptoHandler));
}

AsyncOperation<bool> FileHandler::SaveDataAsync(const void* value, const SerializedType& type,
                                                const std::string& path, SaveCallback onDone)
{
    if (path.empty()) {
        return AsyncOperation<bool>::FromResult(false);
    }
    // Serialising before the worker starts means the worker never touches `value`, so the caller
    // may change or destroy the object as soon as this returns.
    std::string text = _jsonHandler->Serialize(value, type);
    text.push_back('\n');
    return RunOnWorker<bool>([this, path, text = std::move(text), onDone = std::move(onDone)]() {
        Engine::Result<bool> written = WriteFile(path, Engine::AsBytes(text));
        // The callback runs on the worker, and only after a successful write; a failure reaches
        // the caller through the operation alone.
        if (written && onDone) {
            onDone(*written);
        }
        return written;
    });
}

AsyncOperation<bool> FileHandler::SaveDataAsync(const void* value, const SerializedType& type,
                                                const std::string& path, Engine::ByteSpan key,
                                                SaveCallback onDone)
{
    if (path.empty()) {
        return AsyncOperation<bool>::FromResult(false);
    }
    const std::string text = _jsonHandler->Serialize(value, type);
    // The capture is initialised on the calling thread, so encoding finishes before this returns
    // and the key needs no copy.
    return RunOnWorker<bool>([this, path, bytes = SavedModelFile::Encode(text, key, *_cryptoHandler),
                              onDone = std::move(onDone)]() {
        Engine::Result<bool> written = WriteFile(path, bytes);
        if (written && onDone) {
            onDone(*written);
        }
        return written;
    });
}

std::shared_ptr<void> FileHandler::LoadData(const std::string& path, Engine::ByteSpan key,
                                            const SerializedType& type)
{
    if (path.empty()) {
        return nullptr;
    }
    Engine::Result<std::shared_ptr<void>> decoded = DecodeKeyed(ReadAllBytes(path), key, type);
    // A field mismatch is flattened to nullptr, the same as a missing file; LoadDataAsync with a
    // key keeps the message.
    return decoded ? *decoded : nullptr;
}

AsyncOperation<std::shared_ptr<void>> FileHandler::LoadDataAsync(const std::string& path,
                                                                 const SerializedType& type)
{
    // Capturing `type` by reference is sound because SerializedType::Of returns a static object
    // that cannot be copied.
    return RunOnWorker<std::shared_ptr<void>>([this, path, &type]() -> std::shared_ptr<void> {
        const std::optional<std::string> text = LoadFile(path);
        if (!text) {
            return nullptr;
        }
        // Skips DecodeChecked, so a missing or mistyped field keeps its default here instead of
        // failing the load.
        return _jsonHandler->Deserialize(*text, type);
    });
}

AsyncOperation<std::shared_ptr<void>>
FileHandler::LoadDataAsync(const std::string& path, Engine::ByteSpan key, const SerializedType& type)
{
    return RunOnWorker<std::shared_ptr<void>>([this, path, key = CopyOf(key), &type]() {
        return path.empty() ? Engine::Result<std::shared_ptr<void>>(std::shared_ptr<void>())
                            : DecodeKeyed(ReadAllBytes(path), key, type);
    });
}

// Deleting a file that does not exist succeeds, since std::filesystem::remove reports that through
// its return value and leaves the error code clear.
Engine::Status FileHandler::DeleteData(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        return Engine::Status::Fail(fmt::format("Could not delete {0}: {1}", path, error.message()));
    }
    return Engine::Status::Success();
}

Engine::Result<std::shared_ptr<void>> FileHandler::DecodeEncrypted(TextEncoding encoding,
                                                                   const Engine::Result<Engine::Bytes>& plain,
                                                                   const SerializedType& type)
{
    if (!plain) {
        return Engine::Result<std::shared_ptr<void>>::Fail(plain.ErrorMessage());
    }
    return DecodeChecked(DecodeText(encoding, *plain), type);
}

Engine::Result<std::shared_ptr<void>>
FileHandler::LoadEncryptedData(TextEncoding encoding, const std::string& path, Engine::ByteSpan key,
                               Engine::ByteSpan iv, const SerializedType& type)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return std::shared_ptr<void>();
    }
    // A file that exists but will not open is a failure, unlike the null result for a missing one,
    // so callers do not mistake it for a first start.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return Engine::Result<std::shared_ptr<void>>::Fail(fmt::format("Could not open {0}", path));
    }
    return DecodeEncrypted(encoding, _cryptoHandler->DecryptData(stream, key, iv), type);
}

AsyncOperation<std::shared_ptr<void>>
FileHandler::LoadEncrypteDataAsync(TextEncoding encoding, const std::string& path, Engine::ByteSpan key,
                                   Engine::ByteSpan iv, const SerializedType& type)
{
    return RunOnWorker<std::shared_ptr<void>>(
        [this, encoding, path, key = CopyOf(key), iv = CopyOf(iv), &type]() {
            return LoadEncryptedData(encoding, path, key, iv, type);
        });
}

Engine::Result<bool> FileHandler::SaveEncryptedData(const void* value, const SerializedType& type,
                                                    TextEncoding encoding, const std::string& path,
                                                    Engine::ByteSpan key, Engine::ByteSpan iv)
{
    if (path.empty()) {
        return false;
    }
    return SaveEncryptedStringData(_jsonHandler->Serialize(value, type), encoding, path, key, iv);
}

Engine::Result<bool> FileHandler::SaveEncryptedStringData(std::string_view text, TextEncoding /*encoding*/,
                                                          const std::string& path, Engine::ByteSpan key,
                                                          Engine::ByteSpan iv)
{
    if (path.empty()) {
        return false;
    }
    // The cipher text is gathered in memory first, so a failed encryption returns before WriteFile
    // and leaves any existing file at the path untouched.
    std::ostringstream cipher;
    Engine::Status encrypted = _cryptoHandler->EncryptStream(Engine::AsBytes(text), key, iv, cipher);
    if (!encrypted) {
        return Engine::Result<bool>::Fail(encrypted.ErrorMessage());
    }
    const std::string bytes = std::move(cipher).str();
    return WriteFile(path, Engine::AsBytes(bytes));
}

// Returns the bytes as they are, with no decoding or check. An empty file gives an empty string
// here, whereas LoadStringData gives nothing for one.
std::optional<std::string> FileHandler::LoadFile(const std::string& path)
{
    if (path.empty()) {
        return std::nullopt;
    }
    const std::optional<Engine::Bytes> bytes = ReadAllBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(AsText(*bytes));
}

AsyncOperation<std::optional<std::string>> FileHandler::LoadFileAsync(const std::string& path)
{
    return RunOnWorker<std::optional<std::string>>([this, path]() { return LoadFile(path); });
}

} // namespace Voskari::StorageSystem::Core
