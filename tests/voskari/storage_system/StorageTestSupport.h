// Helpers for the storage tests: a scratch folder, a JSON serializer over SerializedType (the game's
// DefaultJsonHandler lives above the framework), small saved models, hex and file helpers, and where the
// saved-model fixtures made by a separate implementation live.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/json/Json.h"
#include "engine/task/ThreadPool.h"
#include "voskari/storage_system/abstraction/IStorageConfig.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"
#include "voskari/storage_system/abstraction/IStorageSerializationHandler.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace StorageTests {

using namespace Voskari::StorageSystem::Abstraction;

// The key the fixture files were made with.
inline const std::string FixtureKeyText = "0123456789ABCDEFGHIJKLMN";
inline const std::string TestIVText = "abcdefghijklmnop";

inline Engine::Bytes BytesOf(std::string_view text)
{
    return Engine::Bytes(text.begin(), text.end());
}

inline Engine::Bytes FromHex(std::string_view hex)
{
    Engine::Bytes bytes;
    std::string digits;
    for (char c : hex) {
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

inline std::optional<Engine::Bytes> ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    const std::string text = content.str();
    return Engine::Bytes(text.begin(), text.end());
}

inline std::string ReadFileText(const std::filesystem::path& path)
{
    const auto bytes = ReadFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

inline void WriteFileBytes(const std::filesystem::path& path, Engine::ByteSpan bytes)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The saved-model fixtures beside the repository (<repo>/../shared/fixtures/saved-model); nothing when
// they are not there.
inline std::optional<std::filesystem::path> FixtureFolder()
{
    const std::filesystem::path folder =
        std::filesystem::path(MORVESSA_ASSET_DIR).parent_path().parent_path() / "shared" / "fixtures" /
        "saved-model";
    if (!std::filesystem::is_directory(folder)) {
        return std::nullopt;
    }
    return folder;
}

// A fresh empty folder for one test, removed afterwards.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        static std::atomic<int> counter{0};
        std::random_device device;
        _path = std::filesystem::temp_directory_path() /
                ("morvessa-storage-" + std::to_string(device()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(std::string_view name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// Holds every worker of the shared pool until Open (or the end of the scope), so that work posted
// meanwhile is still "in flight" when the test acts. Nothing on the calling thread may wait for the pool
// while the gate is closed.
class PoolGate
{
public:
    PoolGate()
    {
        Engine::ThreadPool& pool = Engine::ThreadPool::Shared();
        const unsigned workers = pool.WorkerCount();
        for (unsigned i = 0; i < workers; ++i) {
            pool.Post([state = _state] {
                std::unique_lock lock(state->mutex);
                ++state->held;
                state->changed.notify_all();
                state->changed.wait(lock, [&] { return state->open; });
            });
        }
        std::unique_lock lock(_state->mutex);
        _state->changed.wait(lock, [&] { return _state->held == workers; });
    }
    ~PoolGate() { Open(); }
    PoolGate(const PoolGate&) = delete;
    PoolGate& operator=(const PoolGate&) = delete;

    void Open()
    {
        std::lock_guard lock(_state->mutex);
        _state->open = true;
        _state->changed.notify_all();
    }

private:
    // Shared with the held workers, which may still be waking when the gate goes.
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        unsigned held = 0;
        bool open = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

// The JSON serializer over the engine's JSON utility, as the game's handler is.
class TestJsonHandler final : public IStorageSerializationHandler
{
public:
    using IStorageSerializationHandler::Deserialize;
    using IStorageSerializationHandler::Serialize;

    std::shared_ptr<void> Deserialize(std::string_view text, const SerializedType& type) override
    {
        Engine::Result<Engine::Json::Value> parsed = Engine::Json::Parse(text);
        if (!parsed || !parsed->is_object()) {
            return nullptr;
        }
        std::shared_ptr<void> object = type.Create();
        type.FromValue(*parsed, object.get());
        return object;
    }
    std::string Serialize(const void* object, const SerializedType& type) override
    {
        return Engine::Json::Dump(type.ToValue(object));
    }
};

class TestConfig final : public IStorageConfig
{
public:
    explicit TestConfig(std::string dataPath) : _dataPath(std::move(dataPath)) {}

    int SavingInterval() const override { return 15; }
    const Engine::Bytes& Key() const override { return _key; }
    const Engine::Bytes& IV() const override { return _iv; }
    std::string PersistStorageName() const override { return profile; }
    std::string StorageDataPath() const override { return _dataPath; }

    // Saves are keyed with these bytes from now on.
    void SetKey(std::string_view text) { _key = BytesOf(text); }

    std::string profile = "0";

private:
    std::string _dataPath;
    Engine::Bytes _key = BytesOf(FixtureKeyText);
    Engine::Bytes _iv = BytesOf(TestIVText);
};

// A small saved model stored under "<Letter>.bin", encrypted when Encrypted is set.
template <char Letter, bool Encrypted = false>
class LetterModel final : public IStorageItem
{
public:
    bool IsEncrypt() const override { return Encrypted; }
    std::string ModelName() const override { return std::string(1, Letter) + ".bin"; }
    const SerializedType& DataType() const override { return SerializedType::Of<LetterModel>(); }
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return _count < 0; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override
    {
        _count = 0;
        ++initializations;
    }
    void ClearData() override { _count = 0; }

    void Set(int count, std::string note = {})
    {
        _count = count;
        _note = std::move(note);
        _isChanged = true;
    }
    int Count() const { return _count; }
    const std::string& Note() const { return _note; }

    int initializations = 0;

private:
    int _count = -1;
    std::string _note;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_count, _note)
};

} // namespace StorageTests
