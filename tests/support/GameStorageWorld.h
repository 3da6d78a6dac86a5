// A fresh headless world with a real storage service over a temporary folder, for tests of the game's
// services that keep saved models: the services load their models through it, AwaitLoads steps frames
// until every load asked for so far has finished, Restart makes the storage anew over the same folder (as
// the next start-up does), and SavedText reads a model file's JSON text back through the file format.
#pragma once

#include "engine/base/Bytes.h"
#include "game/managements/handlers/DefaultJsonHandler.h"
#include "support/CoreTestWorld.h"
#include "support/UtilTempFolder.h"
#include "voskari/storage_system/abstraction/IStorageConfig.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/StorageSystem.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace GameTest {

class StorageWorld
{
public:
    class Config final : public Voskari::StorageSystem::Abstraction::IStorageConfig
    {
    public:
        explicit Config(std::string path) : _path(std::move(path)) {}
        int SavingInterval() const override { return 15; }
        const Engine::Bytes& Key() const override { return _key; }
        const Engine::Bytes& IV() const override { return _iv; }
        std::string PersistStorageName() const override { return "0"; }
        std::string StorageDataPath() const override { return _path; }

    private:
        std::string _path;
        Engine::Bytes _key = Bytes("TestStorageKey0123456789");
        Engine::Bytes _iv = Bytes("TestStorageIV012");
        static Engine::Bytes Bytes(std::string_view text) { return Engine::Bytes(text.begin(), text.end()); }
    };

    StorageWorld() { Restart(); }

    Voskari::StorageSystem::Core::StorageSystem& Storage() { return *_storage; }

    // Steps frames until the loads asked for so far have finished.
    void AwaitLoads()
    {
        Engine::Task<void> loading = _storage->WaitForLoading();
        for (int frame = 0; frame < 5000 && !loading.IsCompleted(); ++frame) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(loading.IsCompleted()) << "the model loads never finished";
        loading.Result();
    }

    // A new storage service over the same folder; the old one is gone.
    void Restart()
    {
        _storage.reset();
        _storage = std::make_unique<Voskari::StorageSystem::Core::StorageSystem>(&_files, &_config);
    }

    // The JSON text of the model file, or nothing when it is missing or fails its check.
    std::optional<std::string> SavedText(std::string_view fileName)
    {
        return _files.LoadStringData(_storage->StorageRoot() + std::string(fileName), _config.Key());
    }

    // Writes a model file with the given JSON text, as an earlier run would have left it.
    void WriteSaved(std::string_view fileName, std::string_view text)
    {
        auto written =
            _files.SaveStringData(text, _storage->StorageRoot() + std::string(fileName), _config.Key());
        ASSERT_TRUE(written) << written.ErrorMessage();
    }

    Engine::Testing::CoreTestWorld world;

private:
    TestSupport::TempFolder _folder;
    Config _config{_folder.Path().string()};
    Managements::Handlers::DefaultJsonHandler _json;
    Voskari::StorageSystem::Core::FileHandler _files{&_json, nullptr};
    std::unique_ptr<Voskari::StorageSystem::Core::StorageSystem> _storage;
};

} // namespace GameTest
