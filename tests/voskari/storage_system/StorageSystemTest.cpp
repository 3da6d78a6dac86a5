#include "voskari/storage_system/core/StorageSystem.h"

#include "StorageTestSupport.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/FileReplacement.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace StorageTests;
using Voskari::StorageSystem::Core::FileHandler;
using Voskari::StorageSystem::Core::FileReplacement;
using Voskari::StorageSystem::Core::StorageSystem;

namespace {

using ModelA = LetterModel<'A'>;
using ModelB = LetterModel<'B'>;
using ModelC = LetterModel<'C'>;
using SecretModel = LetterModel<'E', true>;

class StorageSystemTest : public ::testing::Test
{
protected:
    Engine::World world;
    ScratchFolder data;
    TestConfig config{data.Path().string()};
    TestJsonHandler json;
    FileHandler files{&json, nullptr};
    std::unique_ptr<StorageSystem> storage = std::make_unique<StorageSystem>(&files, &config);
    std::vector<std::string> errors;

    void SetUp() override
    {
        storage->AddLogErrorListener([this](const std::string& message) { errors.push_back(message); });
    }

    std::string Root() const { return (data.Path() / "0_Storage").string() + "/"; }
    std::string FileOf(std::string_view name) const { return Root() + std::string(name); }

    // Steps frames until the task has completed (workers finish on their own time).
    void Await(const Engine::Task<void>& task)
    {
        for (int frame = 0; frame < 5000 && !task.IsCompleted(); ++frame) {
            world.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    template <class T>
    std::shared_ptr<T> Load(StorageSystem& from)
    {
        return from.LoadingModelAsync<T>(T().ModelName(), T().IsEncrypt()).Result().Value();
    }
    template <class T>
    std::shared_ptr<T> Load()
    {
        return Load<T>(*storage);
    }

    // A new storage service over the same folder, as the next start-up makes.
    std::unique_ptr<StorageSystem> Restart()
    {
        storage.reset();
        return std::make_unique<StorageSystem>(&files, &config);
    }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

} // namespace

TEST_F(StorageSystemTest, FirstLaunchMakesTheFolderAnEmptyKeyValueFileAndFreshModels)
{
    EXPECT_EQ(storage->StorageRoot(), Root());
    EXPECT_TRUE(std::filesystem::is_directory(Root()));

    std::promise<std::shared_ptr<ModelA>> received;
    std::thread::id callbackThread;
    storage->LoadingModelAsync<ModelA>("A.bin", false, [&](std::shared_ptr<ModelA> model) {
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(storage->SaveList().size(), 1u) << "in the save list before the callback";
        received.set_value(model);
    });
    Await(storage->WaitForLoading());
    std::shared_ptr<ModelA> model = received.get_future().get();

    ASSERT_TRUE(model);
    EXPECT_EQ(model->initializations, 1);
    EXPECT_EQ(model->Count(), 0);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(Exists(FileOf("DatabaseFile.bin")));
    EXPECT_EQ(std::filesystem::file_size(FileOf("DatabaseFile.bin")), 0u);

    storage->ForceSave();
    EXPECT_FALSE(Exists(FileOf("A.bin"))) << "nothing is written until a model changes";
    EXPECT_EQ(std::filesystem::file_size(FileOf("DatabaseFile.bin")), 0u);
}

TEST_F(StorageSystemTest, TwoLoadsOfOneNameShareOneModel)
{
    std::promise<std::shared_ptr<ModelA>> first;
    storage->LoadingModelAsync<ModelA>("A.bin", false,
                                       [&](std::shared_ptr<ModelA> m) { first.set_value(m); });
    std::shared_ptr<ModelA> firstModel = first.get_future().get();
    // The first load has finished once its callback has returned.
    EXPECT_EQ(storage->LoadingModelAsync<ModelA>("A.bin", false).Result().Value(), firstModel);

    std::shared_ptr<ModelA> second;
    storage->LoadingModelAsync<ModelA>("A.bin", false, [&](std::shared_ptr<ModelA> m) { second = m; });
    EXPECT_EQ(second, firstModel) << "an earlier finished load hands its model over at once";
    EXPECT_EQ(storage->SaveList().size(), 1u);

    EXPECT_THROW(storage->LoadingModelAsync<ModelB>("A.bin", false, [](std::shared_ptr<ModelB>) {}),
                 std::invalid_argument);
    EXPECT_FALSE(storage->LoadingModelAsync<ModelB>("A.bin", false).IsValid());
    try {
        storage->LoadingModelAsync<ModelA>("X.bin", false, nullptr);
        ADD_FAILURE() << "a missing callback is an argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The onLoad call back is null for dataName X.bin");
    }
}

TEST_F(StorageSystemTest, PeriodicSaveWritesOneChangedModelPerFrameInLoadOrder)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    auto c = Load<ModelC>();
    a->Set(1);
    b->Set(2);
    c->Set(3);
    storage->SetValue("key", 7);

    struct Frame
    {
        float elapsed;
        bool a, b, c, keyValue;
        float counterAfter;
    };
    // Exactly the interval does not save; each frame past it writes one model; the frame that finds none
    // restarts the counter.
    const Frame frames[] = {
        {15.0f, false, false, false, false, 15.0f}, {0.02f, true, false, false, true, 15.02f},
        {0.02f, true, true, false, true, 15.04f},   {0.02f, true, true, true, true, 15.06f},
        {0.02f, true, true, true, true, 0.0f},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        const Frame& f = frames[i];
        storage->StorageUpdate(f.elapsed);
        SCOPED_TRACE(i);
        EXPECT_EQ(Exists(FileOf("A.bin")), f.a);
        EXPECT_EQ(Exists(FileOf("B.bin")), f.b);
        EXPECT_EQ(Exists(FileOf("C.bin")), f.c);
        EXPECT_EQ(std::filesystem::file_size(FileOf("DatabaseFile.bin")) > 0, f.keyValue);
        EXPECT_FLOAT_EQ(storage->SavingCounter(), f.counterAfter);
    }
    EXPECT_FALSE(a->IsChanged() || b->IsChanged() || c->IsChanged());
    EXPECT_TRUE(errors.empty());
}

TEST_F(StorageSystemTest, PeriodicSaveStandsStillAtTimeScaleZero)
{
    auto a = Load<ModelA>();
    a->Set(1);
    storage->StorageUpdate(14.0f);
    for (int frame = 0; frame < 10000; ++frame) {
        storage->StorageUpdate(0.0f); // scaled delta while paused
    }
    EXPECT_FLOAT_EQ(storage->SavingCounter(), 14.0f);
    EXPECT_FALSE(Exists(FileOf("A.bin")));
    storage->StorageUpdate(1.5f);
    EXPECT_TRUE(Exists(FileOf("A.bin")));
}

TEST_F(StorageSystemTest, ModelChangedAgainAfterItsWriteIsWrittenAgain)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    a->Set(1);
    b->Set(1);
    storage->StorageUpdate(15.5f); // writes A
    a->Set(2);
    storage->StorageUpdate(0.02f); // the scan starts over: A again
    EXPECT_FALSE(Exists(FileOf("B.bin")));
    storage->StorageUpdate(0.02f); // B
    storage->StorageUpdate(0.02f); // none: restart
    EXPECT_EQ(storage->SavingCounter(), 0.0f);
    EXPECT_EQ(Load<ModelA>(*Restart())->Count(), 2);
}

TEST_F(StorageSystemTest, ForceSaveWritesEverythingChangedAtOnce)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    auto c = Load<ModelC>();
    a->Set(1, "one");
    c->Set(3, "three");
    storage->SetValue("volume", 0.5f);
    storage->StorageUpdate(3.0f);
    storage->ForceSave();

    EXPECT_TRUE(Exists(FileOf("A.bin")));
    EXPECT_FALSE(Exists(FileOf("B.bin")));
    EXPECT_TRUE(Exists(FileOf("C.bin")));
    EXPECT_NE(ReadFileText(FileOf("DatabaseFile.bin")).find("volume\n0.5\n"), std::string::npos);
    EXPECT_FLOAT_EQ(storage->SavingCounter(), 3.0f);

    // With nothing changed, nothing is written.
    const std::string saved = ReadFileText(FileOf("A.bin"));
    std::filesystem::remove(FileOf("A.bin"));
    std::filesystem::remove(FileOf("DatabaseFile.bin"));
    storage->ForceSave();
    EXPECT_FALSE(Exists(FileOf("A.bin")));
    EXPECT_FALSE(Exists(FileOf("DatabaseFile.bin")));

    WriteFileBytes(FileOf("A.bin"), BytesOf(saved));
    auto next = Restart();
    EXPECT_EQ(Load<ModelA>(*next)->Note(), "one");
    EXPECT_EQ(Load<ModelC>(*next)->Count(), 3);
}

TEST_F(StorageSystemTest, FailedWriteIsReportedRetriedAndDoesNotHoldUpOthers)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    auto c = Load<ModelC>();
    std::filesystem::create_directory(FileOf("A.bin")); // A's file cannot be replaced
    a->Set(1);
    b->Set(2);
    c->Set(3);

    storage->StorageUpdate(15.5f);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Exists(FileOf("B.bin"))) << "the model behind the failed one is written in the same frame";
    storage->StorageUpdate(0.02f);
    EXPECT_TRUE(Exists(FileOf("C.bin")));
    EXPECT_EQ(errors.size(), 1u) << "a failed model is not retried within its round";
    storage->StorageUpdate(0.02f);
    EXPECT_EQ(storage->SavingCounter(), 0.0f);
    EXPECT_TRUE(a->IsChanged());

    std::filesystem::remove(FileOf("A.bin"));
    storage->StorageUpdate(15.5f);
    EXPECT_FALSE(a->IsChanged());
    EXPECT_EQ(Load<ModelA>(*Restart())->Count(), 1);
}

TEST_F(StorageSystemTest, FailedForcedSaveKeepsEverythingChangedThatWasNotWritten)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    Await(storage->WaitForLoading());
    std::filesystem::create_directory(FileOf("A.bin"));
    std::filesystem::remove(FileOf("DatabaseFile.bin"));
    std::filesystem::create_directory(FileOf("DatabaseFile.bin"));
    a->Set(1);
    b->Set(2);
    storage->SetValue("k", std::string("v"));

    storage->ForceSave();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(a->IsChanged());
    EXPECT_FALSE(b->IsChanged()) << "written although the key-value file and A failed before it";

    std::filesystem::remove(FileOf("A.bin"));
    std::filesystem::remove(FileOf("DatabaseFile.bin"));
    storage->ForceSave();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(a->IsChanged());
    EXPECT_NE(ReadFileText(FileOf("DatabaseFile.bin")).find("k\nv\n"), std::string::npos)
        << "the key-value file stays marked changed after its write failed";
}

TEST_F(StorageSystemTest, DamagedModelFileIsKeptAsideAndAFreshModelIsUsed)
{
    storage.reset();
    std::filesystem::create_directories(Root());
    const Engine::Bytes garbage = BytesOf("this is not a saved model");
    WriteFileBytes(FileOf("A.bin"), garbage);

    Engine::LogCapture log;
    storage = std::make_unique<StorageSystem>(&files, &config);
    auto a = Load<ModelA>();
    EXPECT_EQ(a->initializations, 1);
    EXPECT_EQ(a->Count(), 0);
    EXPECT_TRUE(log.Contains("A.bin.damaged", Engine::LogLevel::Warning));
    EXPECT_EQ(ReadFileBytes(FileOf("A.bin.damaged")), garbage);
    EXPECT_FALSE(Exists(FileOf("A.bin")));

    // A missing file is no damage: no copy, no warning.
    log.Clear();
    Load<ModelB>();
    EXPECT_FALSE(log.Contains("B.bin", Engine::LogLevel::Warning));
    EXPECT_FALSE(Exists(FileOf("B.bin.damaged")));
}

TEST_F(StorageSystemTest, LoadedModelThatReportsInvalidIsInitialised)
{
    Load<ModelA>()->Set(-5);
    storage->ForceSave();
    auto next = Restart();
    auto a = Load<ModelA>(*next);
    EXPECT_EQ(a->initializations, 1);
    EXPECT_EQ(a->Count(), 0);
}

TEST_F(StorageSystemTest, DamagedKeyValueFileNeverStopsStartUp)
{
    storage.reset();
    std::filesystem::create_directories(Root());
    const std::string duplicate = "@DataType!\nSystem.String\nk\nv\nk\nw\n";
    WriteFileBytes(FileOf("DatabaseFile.bin"), BytesOf(duplicate));

    Engine::LogCapture log;
    storage = std::make_unique<StorageSystem>(&files, &config);
    Await(storage->WaitForLoading());
    EXPECT_TRUE(log.Contains("DatabaseFile.bin.damaged", Engine::LogLevel::Warning));
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin.damaged")), duplicate);
    EXPECT_EQ(std::filesystem::file_size(FileOf("DatabaseFile.bin")), 0u);
    EXPECT_EQ(storage->GetValue("k", std::string("default")), "default");
}

TEST_F(StorageSystemTest, EncryptedModelRoundTrip)
{
    auto secret = Load<SecretModel>();
    secret->Set(42, "hidden note");
    storage->ForceSave();
    EXPECT_EQ(ReadFileText(FileOf("E.bin")).find("hidden"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(FileOf("E.bin")) % 16, 0u);

    auto next = Restart();
    auto loaded = Load<SecretModel>(*next);
    EXPECT_EQ(loaded->Count(), 42);
    EXPECT_EQ(loaded->Note(), "hidden note");
}

TEST_F(StorageSystemTest, KeyValueStoreAndItsFile)
{
    Await(storage->WaitForLoading());
    EXPECT_EQ(storage->GetValue("a", 5), 5); // absent: stored
    storage->ForceSave();
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin")),
              "@DataType!\nSystem.String\n@DataType!\nSystem.Int32\na\n5\n"
              "@DataType!\nSystem.Single\n@DataType!\nSystem.Boolean\n");

    storage->SetValue("name", "Ünïcødé");
    storage->SetValue("flag", true);
    storage->SetValue("ratio", 0.25f);
    storage->DeleteValue<int>("a");
    storage->ForceSave();

    auto next = Restart();
    Await(next->WaitForLoading());
    EXPECT_EQ(next->GetValue("name", ""), "Ünïcødé");
    EXPECT_TRUE(next->GetValue("flag", false));
    EXPECT_EQ(next->GetValue("ratio", 0.0f), 0.25f);
    EXPECT_EQ(next->GetValue("a", -1), -1);
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin")).find("a\n5"), std::string::npos);

    EXPECT_THROW(next->SetValue("two\nlines", 1), std::invalid_argument);
    EXPECT_THROW(next->SetValue("k", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(next->SetValue("@DataType!", 1), std::invalid_argument);
}

TEST_F(StorageSystemTest, ProfileSwitchWritesIntoANewFolderAndReloadsAnExistingOne)
{
    auto a = Load<ModelA>();
    a->Set(1);
    storage->ForceSave();
    EXPECT_FALSE(storage->ChangePersistStorage(false)) << "same profile: nothing to do";

    config.profile = "1";
    a->Set(2);
    EXPECT_FALSE(storage->ChangePersistStorage(false)) << "a new folder";
    EXPECT_EQ(storage->StorageRoot(), (data.Path() / "1_Storage").string() + "/");
    EXPECT_EQ(Load<ModelA>(*std::make_unique<StorageSystem>(&files, &config))->Count(), 2);

    config.profile = "0";
    EXPECT_TRUE(storage->ChangePersistStorage(false)) << "an existing folder";
    const auto reloading = [&] {
        const auto list = storage->SaveList();
        return list.empty() || list.front() == a;
    };
    for (int frame = 0; frame < 5000 && reloading(); ++frame) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(storage->SaveList().size(), 1u);
    auto reloaded = std::dynamic_pointer_cast<ModelA>(storage->SaveList().front());
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->Count(), 1);

    storage->DeletePersistStorage("1");
    EXPECT_FALSE(Exists((data.Path() / "1_Storage").string()));
}

TEST_F(StorageSystemTest, ReloadStorageReadsTheKeyValueFileAgain)
{
    Await(storage->WaitForLoading());
    WriteFileBytes(FileOf("DatabaseFile.bin"), BytesOf("@DataType!\nSystem.Int32\nlives\n3\n"));
    bool called = false;
    Await(storage->ReloadStorage([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(storage->GetValue("lives", 0), 3);
}

TEST_F(StorageSystemTest, CallbackThatThrowsFailsTheLoadingOperation)
{
    storage->LoadingModelAsync<ModelA>(
        "A.bin", false, [](std::shared_ptr<ModelA>) { throw std::runtime_error("service broke"); });
    Engine::Task<void> loading = storage->WaitForLoading();
    for (int frame = 0; frame < 5000 && !loading.IsCompleted(); ++frame) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(loading.IsFaulted());
    EXPECT_THROW(loading.Result(), std::exception);
}

TEST_F(StorageSystemTest, RemovedErrorListenerHearsNothing)
{
    std::vector<std::string> heard;
    IStorageOperation::ErrorListener listener([&](const std::string& message) { heard.push_back(message); });
    storage->AddLogErrorListener(listener);
    auto a = Load<ModelA>();
    std::filesystem::create_directory(FileOf("A.bin"));
    a->Set(1);
    storage->ForceSave();
    EXPECT_EQ(heard.size(), 1u);
    storage->RemoveLogErrorListener(listener);
    storage->ForceSave();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(errors.size(), 2u);
}
