/*
 * Exercises the storage service against a scratch folder: loads on worker threads, timed and
 * forced saves, damaged files, profile switches and recovery after an interrupted save. A fixture
 * owns the folder, configuration, file handler and service, and tests go to the disk directly to
 * plant or inspect files. Time is driven by hand through StorageUpdate, so a round of saves needs
 * no waiting, while loads are waited for through their result or by stepping frames. Whether a
 * change was kept is often judged by a second service that reads the same folder again.
 */
#include "voskari/storage_system/core/StorageSystem.h"

#include "StorageTestSupport.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/FileReplacement.h"

#include <atomic>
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

// Members are built from top to bottom: config needs the folder's path, files takes the address of
// json, and storage those of files and config. Destruction runs the other way, so the service goes
// before what it points to.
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
        // Only the service built with the fixture gets this listener. One made by Restart or
        // assigned later reports nothing into errors, so tests that count errors do so on the
        // first service.
        storage->AddLogErrorListener([this](const std::string& message) { errors.push_back(message); });
    }

    // The folder name is fixed to profile 0 and does not follow config.profile. The trailing slash
    // matters, because StorageRoot() is compared with this text and FileOf appends names to it.
    std::string Root() const { return (data.Path() / "0_Storage").string() + "/"; }
    std::string FileOf(std::string_view name) const { return Root() + std::string(name); }

    // Steps frames until the task has completed (workers finish on their own time).
    void Settle(const Engine::Task<void>& task)
    {
        // Each frame sleeps at least 200 microseconds, so 5000 frames allow a second or more
        // before the test fails instead of hanging.
        for (int frame = 0; frame < 5000 && !task.IsCompleted(); ++frame) {
            world.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A failed ASSERT_TRUE leaves only this function; the calling test goes on.
        ASSERT_TRUE(task.IsCompleted());
    }
    void Await(const Engine::Task<void>& task)
    {
        Settle(task);
        // Result() throws for a faulted task, so Await suits tasks that should succeed. A test
        // that expects a failure calls Settle and looks at the task itself.
        task.Result();
    }

    template <class T>
    std::shared_ptr<T> Load(StorageSystem& from)
    {
        // The name and the encryption flag come from a throwaway model, so the request matches the
        // type's own file. Result() is taken without stepping frames, so a load has to finish
        // without help from the world.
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
        // The old service is destroyed before the new one opens the folder. This leaves the member
        // null, so a test either assigns the returned service to storage or passes it to Load.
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

    // get() waits for the callback on its worker, and set_value comes last there, so
    // callbackThread is written before the main thread reads it.
    std::promise<std::shared_ptr<ModelA>> received;
    std::thread::id callbackThread;
    storage->LoadingModelAsync<ModelA>("A.bin", false, [&](std::shared_ptr<ModelA> model) {
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(storage->SaveList().empty()) << "the model joins the save list after its callback";
        received.set_value(model);
    });
    Await(storage->WaitForLoading());
    std::shared_ptr<ModelA> model = received.get_future().get();

    ASSERT_TRUE(model);
    EXPECT_EQ(storage->SaveList().size(), 1u);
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
    // second is read without any wait, so the callback must have run before the call returned.
    EXPECT_EQ(second, firstModel) << "an earlier finished load hands its model over at once";
    EXPECT_EQ(storage->SaveList().size(), 1u);

    EXPECT_THROW(storage->LoadingModelAsync<ModelB>("A.bin", false, [](std::shared_ptr<ModelB>) {}),
                 std::invalid_argument);
    // A wrong type throws when a callback is given. Without one it shows as an invalid result, so
    // callers of that form have to test IsValid().
    EXPECT_FALSE(storage->LoadingModelAsync<ModelB>("A.bin", false).IsValid());
    try {
        storage->LoadingModelAsync<ModelA>("X.bin", false, nullptr);
        ADD_FAILURE() << "a missing callback is an argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The onLoad call back is null for dataName X.bin");
    }
}

TEST_F(StorageSystemTest, LoadCallbacksHaveFinishedBeforeTheModelIsSavedOrTheLoadingCompletes)
{
    // What the callbacks note on their worker; the main thread reads it once the loading is done.
    struct Noted
    {
        int count = 0;
        // Starts as true so that a callback that never ran fails the checks below instead of
        // passing them.
        bool modelWasInSaveList = true;
    } first, second;
    std::atomic<bool> handedOver{false};
    Engine::Task<void> loading;
    {
        // The gate holds the pool's workers until this block ends, so the second request and
        // WaitForLoading are made while the first load is still pending.
        PoolGate gate;
        storage->LoadingModelAsync<ModelA>("A.bin", false, [&](std::shared_ptr<ModelA> model) {
            first.modelWasInSaveList = !storage->SaveList().empty();
            std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the main thread saves meanwhile
            model->Set(7, "first");
            first.count = model->Count();
        });
        // Asked while the first load is in flight: handed over on the same worker before the model joins.
        storage->LoadingModelAsync<ModelA>("A.bin", false, [&](std::shared_ptr<ModelA> model) {
            second.modelWasInSaveList = !storage->SaveList().empty();
            model->Set(8, "second");
            second.count = model->Count();
            handedOver = true;
        });
        loading = storage->WaitForLoading();
    }
    // Each update adds 20 seconds, past the 15-second interval, so timed and forced saves both
    // keep running while the callbacks change the model. Were the model already in the save list,
    // a save could write it between the two changes.
    while (!handedOver) {
        storage->ForceSave();
        storage->StorageUpdate(20.0f);
    }
    // first and second are read only after this wait, because handedOver turns true inside the
    // second callback, before that callback has returned.
    Await(loading);

    EXPECT_FALSE(first.modelWasInSaveList);
    EXPECT_FALSE(second.modelWasInSaveList);
    EXPECT_EQ(first.count, 7);
    EXPECT_EQ(second.count, 8);
    EXPECT_EQ(storage->SaveList().size(), 1u);
    // The model must still count as changed when it joins the list: the file has to hold the
    // second callback's 8, not nothing and not the 7 set before it.
    storage->ForceSave();
    auto saved = Load<ModelA>(*Restart());
    EXPECT_EQ(saved->Count(), 8);
    EXPECT_EQ(saved->Note(), "second");
}

TEST_F(StorageSystemTest, PeriodicSaveWritesOneChangedModelPerFrameInLoadOrder)
{
    // The order of these loads fixes the order of the writes expected below.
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
        // The key-value file exists empty from start-up, so its size and not its presence shows a
        // write.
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
    // 14.0 plus 1.5 makes 15.5, past the interval, so the time gathered before the pause still
    // counts.
    storage->StorageUpdate(1.5f);
    EXPECT_TRUE(Exists(FileOf("A.bin")));
}

TEST_F(StorageSystemTest, ModelChangedAgainAfterItsWriteIsWrittenAgain)
{
    // A changed model at the front goes before those behind it: B waits until A has been written
    // twice, and the round ends only in a frame that finds no changed model.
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
    // Three seconds are below the interval, so this update writes nothing. The counter still at
    // 3.0 afterwards shows that a forced save leaves the timed round alone.
    storage->StorageUpdate(3.0f);
    storage->ForceSave();

    EXPECT_TRUE(Exists(FileOf("A.bin")));
    EXPECT_FALSE(Exists(FileOf("B.bin")));
    EXPECT_TRUE(Exists(FileOf("C.bin")));
    EXPECT_NE(ReadFileText(FileOf("DatabaseFile.bin")).find("volume\n0.5\n"), std::string::npos);
    EXPECT_FLOAT_EQ(storage->SavingCounter(), 3.0f);

    // With nothing changed, nothing is written.
    const std::string saved = ReadFileText(FileOf("A.bin"));
    // Deleting the files makes a needless write visible, since it would bring them back. The
    // model's bytes are put back afterwards for the restart.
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
    // A directory at the model's path makes the write fail on disk without replacing the file
    // handler.
    std::filesystem::create_directory(FileOf("A.bin")); // A's file cannot be replaced
    a->Set(1);
    b->Set(2);
    c->Set(3);

    // This frame tries A, fails with one error and goes on to B. The next writes C and passes over
    // A. The third finds nothing left to try and ends the round with the counter at 0, while A
    // stays changed.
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
    // A new round tries A again without another Set, because the failed write kept it marked as
    // changed.
    storage->StorageUpdate(15.5f);
    EXPECT_FALSE(a->IsChanged());
    EXPECT_EQ(Load<ModelA>(*Restart())->Count(), 1);
}

TEST_F(StorageSystemTest, FailedForcedSaveKeepsEverythingChangedThatWasNotWritten)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    // Start-up also creates the key-value file. Waiting here keeps that creation from coming after
    // the directory has taken its path.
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
    // No value is set again: both writes happen because the failures left the model and the
    // key-value store marked as changed.
    storage->ForceSave();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(a->IsChanged());
    EXPECT_NE(ReadFileText(FileOf("DatabaseFile.bin")).find("k\nv\n"), std::string::npos)
        << "the key-value file stays marked changed after its write failed";
}

TEST_F(StorageSystemTest, DamagedModelFileIsKeptAsideAndAFreshModelIsUsed)
{
    // The service is closed and built anew once the garbage is in place, so the whole load,
    // warning included, falls under the log capture.
    storage.reset();
    std::filesystem::create_directories(Root());
    const Engine::Bytes garbage = BytesOf("this is not a saved model");
    WriteFileBytes(FileOf("A.bin"), garbage);

    Engine::LogCapture log;
    storage = std::make_unique<StorageSystem>(&files, &config);
    auto a = Load<ModelA>();
    EXPECT_EQ(a->initializations, 1);
    EXPECT_EQ(a->Count(), 0);
    EXPECT_TRUE(log.Contains(FileOf("A.bin.1.damaged"), Engine::LogLevel::Warning));
    EXPECT_EQ(ReadFileBytes(FileOf("A.bin.1.damaged")), garbage);
    // The damaged file is moved, not copied, and the fresh model counts as unchanged, so the name
    // stays free until a change is saved.
    EXPECT_FALSE(Exists(FileOf("A.bin")));

    // A missing file is no damage: no copy, no warning.
    log.Clear();
    Load<ModelB>();
    EXPECT_FALSE(log.Contains("B.bin", Engine::LogLevel::Warning));
    EXPECT_FALSE(Exists(FileOf("B.bin.1.damaged")));
}

TEST_F(StorageSystemTest, AMistypedKeyNeverCostsTheTrueSave)
{
    // The save list keeps the model alive after this temporary pointer is gone, so ForceSave still
    // finds it.
    Load<ModelA>()->Set(5, "true progress");
    storage->ForceSave();
    const auto trueSave = ReadFileBytes(FileOf("A.bin"));

    // Started with a mistyped key: the true save is moved aside and a save under the wrong key written.
    config.SetKey("mistyped-key-0123456789A");
    auto mistyped = Restart();
    auto fresh = Load<ModelA>(*mistyped);
    EXPECT_EQ(fresh->Count(), 0);
    // Set marks the fresh model as changed, so the forced save writes a file under the wrong key
    // at the name the true save has just left.
    fresh->Set(1, "under the wrong key");
    mistyped->ForceSave();
    mistyped.reset();

    // The key restored: now the wrong-key save is the damaged one, and it goes beside the first copy.
    config.SetKey(FixtureKeyText);
    storage = std::make_unique<StorageSystem>(&files, &config);
    EXPECT_EQ(Load<ModelA>()->Count(), 0);
    // The number goes up when a copy already exists: the second damaged file takes 2, and copy 1
    // keeps the true save's bytes.
    EXPECT_EQ(ReadFileBytes(FileOf("A.bin.1.damaged")), trueSave);
    EXPECT_TRUE(Exists(FileOf("A.bin.2.damaged")));
}

TEST_F(StorageSystemTest, LoadedModelThatReportsInvalidIsInitialised)
{
    // The file itself is sound: -5 is written and read back, and it is the model that calls it
    // invalid. Initialising it then gives the count 0.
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
    // The key k appears twice in one section, which spoils the whole file. Not even its first
    // value v is kept, so the default comes back below.
    const std::string duplicate = "@DataType!\nSystem.String\nk\nv\nk\nw\n";
    WriteFileBytes(FileOf("DatabaseFile.bin"), BytesOf(duplicate));

    Engine::LogCapture log;
    storage = std::make_unique<StorageSystem>(&files, &config);
    Await(storage->WaitForLoading());
    EXPECT_TRUE(log.Contains(FileOf("DatabaseFile.bin.1.damaged"), Engine::LogLevel::Warning));
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin.1.damaged")), duplicate);
    EXPECT_EQ(std::filesystem::file_size(FileOf("DatabaseFile.bin")), 0u);
    EXPECT_EQ(storage->GetValue("k", std::string("default")), "default");

    // Damaged again: a second copy beside the first.
    const std::string unreadable = "@DataType!\nSystem.Int32\nn\n1\nn\n2\n";
    WriteFileBytes(FileOf("DatabaseFile.bin"), BytesOf(unreadable));
    auto next = Restart();
    Await(next->WaitForLoading());
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin.1.damaged")), duplicate);
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin.2.damaged")), unreadable);
}

TEST_F(StorageSystemTest, EncryptedModelRoundTrip)
{
    auto secret = Load<SecretModel>();
    secret->Set(42, "hidden note");
    storage->ForceSave();
    EXPECT_EQ(ReadFileText(FileOf("E.bin")).find("hidden"), std::string::npos);
    // The file is made of whole 16-byte blocks, so an encrypted layout must leave no loose bytes
    // around them.
    EXPECT_EQ(std::filesystem::file_size(FileOf("E.bin")) % 16, 0u);

    auto next = Restart();
    auto loaded = Load<SecretModel>(*next);
    EXPECT_EQ(loaded->Count(), 42);
    EXPECT_EQ(loaded->Note(), "hidden note");
}

TEST_F(StorageSystemTest, KeyValueStoreAndItsFile)
{
    Await(storage->WaitForLoading());
    // Storing the default also marks the store as changed, which is why the ForceSave after this
    // read writes the file.
    EXPECT_EQ(storage->GetValue("a", 5), 5); // absent: stored
    storage->ForceSave();
    // Four sections appear in a fixed order even when empty. Each opens with the marker line and a
    // type name, and an entry takes one line for its key and one for its value.
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin")),
              "@DataType!\nSystem.String\n@DataType!\nSystem.Int32\na\n5\n"
              "@DataType!\nSystem.Single\n@DataType!\nSystem.Boolean\n");

    storage->SetValue("name", "Ünïcødé");
    storage->SetValue("flag", true);
    storage->SetValue("ratio", 0.25f);
    // The type argument has to be spelled out, as there is no value to deduce it from.
    storage->DeleteValue<int>("a");
    storage->ForceSave();

    auto next = Restart();
    Await(next->WaitForLoading());
    EXPECT_EQ(next->GetValue("name", ""), "Ünïcødé");
    EXPECT_TRUE(next->GetValue("flag", false));
    EXPECT_EQ(next->GetValue("ratio", 0.0f), 0.25f);
    EXPECT_EQ(next->GetValue("a", -1), -1);
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin")).find("a\n5"), std::string::npos);

    // The file is read by lines, so a line break in a key or value would shift the entries behind
    // it, and a key equal to the marker would look like the start of a section.
    EXPECT_THROW(next->SetValue("two\nlines", 1), std::invalid_argument);
    EXPECT_THROW(next->SetValue("k", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(next->SetValue("@DataType!", 1), std::invalid_argument);
}

TEST_F(StorageSystemTest, ProfileSwitchWritesIntoANewFolderAndReloadsAnExistingOne)
{
    auto a = Load<ModelA>();
    a->Set(1);
    storage->ForceSave();
    // The call returns true when the target folder existed and its content was loaded. false
    // covers both an unchanged profile and a folder that had to be made.
    EXPECT_FALSE(storage->ChangePersistStorage(false)) << "same profile: nothing to do";

    config.profile = "1";
    // This unsaved 2 goes into the new folder only. Profile 0's file keeps 1, which is what the
    // switch back reads further down.
    a->Set(2);
    EXPECT_FALSE(storage->ChangePersistStorage(false)) << "a new folder";
    EXPECT_EQ(storage->StorageRoot(), (data.Path() / "1_Storage").string() + "/");
    // A second service over the same folder builds its own object from disk, so this checks the
    // file and not the model in memory.
    EXPECT_EQ(Load<ModelA>(*std::make_unique<StorageSystem>(&files, &config))->Count(), 2);

    a->Set(3); // not saved yet when the profile changes
    config.profile = "0";
    EXPECT_TRUE(storage->ChangePersistStorage(false)) << "an existing folder";
    // The service's own object stays in the save list, holding profile 0's content at once...
    EXPECT_EQ(storage->SaveList(), std::vector<std::shared_ptr<IStorageItem>>{a});
    EXPECT_EQ(a->Count(), 1);
    EXPECT_FALSE(a->IsChanged());
    // ...so its next change is saved into profile 0 straight away.
    a->Set(4);
    storage->ForceSave();
    EXPECT_EQ(Load<ModelA>(*std::make_unique<StorageSystem>(&files, &config))->Count(), 4);
    // What profile 1 had not saved went into its own folder before the switch.
    config.profile = "1";
    EXPECT_EQ(Load<ModelA>(*std::make_unique<StorageSystem>(&files, &config))->Count(), 3);

    // config.profile was altered without a call to ChangePersistStorage, so the service still
    // works in profile 0 while the other folder is deleted.
    storage->DeletePersistStorage("1");
    EXPECT_FALSE(Exists((data.Path() / "1_Storage").string()));
}

TEST_F(StorageSystemTest, SwitchIntoAProfileWithoutAModelsFileGivesItFreshContentAndLaterLoadsThatObject)
{
    const std::filesystem::path other = data.Path() / "1_Storage";
    {
        // Profile 1 ends up with a good A holding 10, no file for B and, planted below, a damaged
        // C: the three states in which a switch can find a model's file.
        config.profile = "1";
        auto profileOne = std::make_unique<StorageSystem>(&files, &config);
        Load<ModelA>(*profileOne)->Set(10);
        profileOne->ForceSave();
        config.profile = "0";
    }
    WriteFileBytes(other / "C.bin", BytesOf("damaged"));
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    auto c = Load<ModelC>();
    a->Set(1);
    b->Set(2);
    c->Set(3);
    storage->ForceSave();

    config.profile = "1";
    Engine::LogCapture log;
    ASSERT_TRUE(storage->ChangePersistStorage(false));
    EXPECT_EQ(a->Count(), 10);
    EXPECT_EQ(b->Count(), 0) << "no file: fresh content";
    // Initialised once at its first load and once more by the switch.
    EXPECT_EQ(b->initializations, 2);
    EXPECT_EQ(c->Count(), 0) << "a damaged file: fresh content";
    EXPECT_TRUE(log.Contains((other / "C.bin.1.damaged").string(), Engine::LogLevel::Warning));
    EXPECT_EQ(ReadFileText(other / "C.bin.1.damaged"), "damaged");
    EXPECT_EQ(storage->SaveList().size(), 3u);

    // A later load of one of those names hands over the same object, never nothing.
    std::shared_ptr<ModelB> later;
    storage->LoadingModelAsync<ModelB>("B.bin", false, [&](std::shared_ptr<ModelB> model) { later = model; });
    EXPECT_EQ(later, b);
    EXPECT_EQ(storage->LoadingModelAsync<ModelB>("B.bin", false).Result().Value(), b);
    Await(storage->WaitForLoading());

    storage->ForceSave();
    EXPECT_FALSE(Exists((other / "B.bin").string())) << "a fresh model is written once it changes";
    b->Set(5);
    storage->ForceSave();
    // config.profile is still 1, so the restarted service reads the 5 just written there and not
    // the 2 in profile 0.
    EXPECT_EQ(Load<ModelB>(*Restart())->Count(), 5);
}

TEST_F(StorageSystemTest, AKeyValueReadThatEndsAfterASwitchLeavesTheNewProfilesTable)
{
    Await(storage->WaitForLoading());
    WriteFileBytes(FileOf("DatabaseFile.bin"), BytesOf("@DataType!\nSystem.String\nwho\nprofile 0\n"));
    std::filesystem::create_directories(data.Path() / "1_Storage");
    WriteFileBytes(data.Path() / "1_Storage" / "DatabaseFile.bin",
                   BytesOf("@DataType!\nSystem.String\nwho\nprofile 1\n"));
    // Declared outside the gate's block because the reload can finish only after the gate opens;
    // waiting for it inside would never end.
    Engine::Task<void> reload;
    {
        PoolGate gate;
        reload = storage->ReloadStorage(nullptr); // reads profile 0's file once the gate opens
        config.profile = "1";
        ASSERT_TRUE(storage->ChangePersistStorage(false));
    }
    Await(reload);
    // The held read began for profile 0 and ends after the switch, so its result must be dropped
    // and not laid over the new table.
    EXPECT_EQ(storage->GetValue("who", std::string()), "profile 1");
}

TEST_F(StorageSystemTest, ReloadOfADamagedKeyValueFileLeavesTheStoreAsItWas)
{
    Await(storage->WaitForLoading());
    storage->SetValue("lives", 3);
    storage->ForceSave();
    const std::string damaged = "@DataType!\nSystem.Int32\nlives\n4\nlives\n5\n";
    WriteFileBytes(FileOf("DatabaseFile.bin"), BytesOf(damaged));

    bool called = false;
    // Await would throw here, so Settle is used. Start-up treats a damaged key-value file as
    // empty, whereas a reload faults, skips its callback and keeps the values in memory.
    Engine::Task<void> reload = storage->ReloadStorage([&] { called = true; });
    Settle(reload);
    EXPECT_TRUE(reload.IsFaulted());
    EXPECT_FALSE(called);
    EXPECT_EQ(storage->GetValue("lives", 0), 3);
    EXPECT_EQ(ReadFileText(FileOf("DatabaseFile.bin.1.damaged")), damaged);

    // The 3 was already saved and is not set again, so this write depends on the failed reload
    // marking the store as changed.
    storage->ForceSave();
    EXPECT_NE(ReadFileText(FileOf("DatabaseFile.bin")).find("lives\n3\n"), std::string::npos)
        << "the store is written back in place of the damaged file";
}

TEST_F(StorageSystemTest, ReloadStorageReadsTheKeyValueFileAgain)
{
    Await(storage->WaitForLoading());
    WriteFileBytes(FileOf("DatabaseFile.bin"), BytesOf("@DataType!\nSystem.Int32\nlives\n3\n"));
    bool called = false;
    // The callback has finished by the time the task completes, so called can be read right after
    // the wait.
    Await(storage->ReloadStorage([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(storage->GetValue("lives", 0), 3);
}

TEST_F(StorageSystemTest, CallbackThatThrowsFailsTheLoadingOperation)
{
    storage->LoadingModelAsync<ModelA>(
        "A.bin", false, [](std::shared_ptr<ModelA>) { throw std::runtime_error("service broke"); });
    // The callback's exception does not surface at the request; it reaches the main thread through
    // this task.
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
    // The listener is kept in a variable because adding and removing must refer to the same one; a
    // second lambda with the same body would be a different object.
    IStorageOperation::ErrorListener listener([&](const std::string& message) { heard.push_back(message); });
    storage->AddLogErrorListener(listener);
    auto a = Load<ModelA>();
    std::filesystem::create_directory(FileOf("A.bin"));
    a->Set(1);
    storage->ForceSave();
    EXPECT_EQ(heard.size(), 1u);
    storage->RemoveLogErrorListener(listener);
    // A is still changed and its path still blocked, so this save fails again, and the fixture's
    // own listener hears both failures.
    storage->ForceSave();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(errors.size(), 2u);
}

namespace {

// A forced save of several models goes through a record: what a kill leaves between the record and the
// renames is finished at the next start, what it leaves before the record is undone, and a record never
// reaches outside its folder.
TEST_F(StorageSystemTest, SaveOfSeveralModelsLeftByAKillIsFinishedOrUndoneAtTheNextStart)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    a->Set(1);
    b->Set(1);
    storage->ForceSave();
    EXPECT_FALSE(Exists(FileOf("SaveTransaction.json")));
    EXPECT_FALSE(Exists(FileOf("A.bin.pending")));

    // Both staged with the count 2, as a save does before its record.
    a->Set(2);
    b->Set(2);
    // A separate handler writes staged files in the service's own format and key, but without the
    // service's save, which would go on to the renames.
    FileHandler stager{&json, nullptr};
    ASSERT_TRUE(*stager.SaveData(a.get(), a->DataType(), FileOf("A.bin.pending"), config.Key()));
    ASSERT_TRUE(*stager.SaveData(b.get(), b->DataType(), FileOf("B.bin.pending"), config.Key()));
    const auto stagedA = ReadFileBytes(FileOf("A.bin.pending"));
    // A record counts only under its final name, so this cut-off text leaves the save undone.
    WriteFileBytes(FileOf("SaveTransaction.json.tmp"), BytesOf("{\"files\":"));

    // Killed before the record: the old files stand, nothing staged is left.
    storage = Restart();
    EXPECT_EQ(Load<ModelA>()->Count(), 1);
    EXPECT_EQ(Load<ModelB>()->Count(), 1);
    EXPECT_FALSE(Exists(FileOf("A.bin.pending")));
    EXPECT_FALSE(Exists(FileOf("SaveTransaction.json.tmp")));

    // Killed after the record and the first rename: the second file is put in place too.
    WriteFileBytes(FileOf("A.bin"), *stagedA);
    // b is still the first service's object with the count 2, although the current service has
    // loaded its own with 1.
    ASSERT_TRUE(*stager.SaveData(b.get(), b->DataType(), FileOf("B.bin.pending"), config.Key()));
    WriteFileBytes(FileOf("../outside.pending"), BytesOf("not ours"));
    // The staged file planted above lies in the parent folder, so following the third name would
    // move a real file there.
    WriteFileBytes(FileOf("SaveTransaction.json"),
                   BytesOf(R"({"files":["A.bin","B.bin","../outside","/etc/passwd"]})"));
    Engine::LogCapture log;
    storage = Restart();
    EXPECT_EQ(Load<ModelA>()->Count(), 2);
    EXPECT_EQ(Load<ModelB>()->Count(), 2);
    EXPECT_FALSE(Exists(FileOf("SaveTransaction.json")));
    EXPECT_TRUE(Exists(FileOf("../outside.pending"))) << "a record moved a file outside its folder";
    EXPECT_TRUE(log.Contains("\"../outside\"", Engine::LogLevel::Warning));

    // A record that cannot be read is kept aside and changes nothing.
    WriteFileBytes(FileOf("SaveTransaction.json"), BytesOf("\x01garbage"));
    log.Clear();
    storage = Restart();
    EXPECT_EQ(Load<ModelA>()->Count(), 2);
    EXPECT_TRUE(Exists(FileOf("SaveTransaction.json.1.damaged")));
    EXPECT_TRUE(log.Contains("SaveTransaction.json", Engine::LogLevel::Warning));
}

TEST_F(StorageSystemTest, SaveGroupHoldsForcedSavesBackAndSavesEverythingAtItsEnd)
{
    auto a = Load<ModelA>();
    auto b = Load<ModelB>();
    Await(storage->WaitForLoading());
    {
        // The groups nest. The outer one holds back the forced save, and the end of the inner one
        // must not release it while the outer is open.
        const SaveGroup outer(storage.get());
        a->Set(5);
        storage->ForceSave();
        {
            const SaveGroup inner(storage.get());
            b->Set(6);
        }
        EXPECT_FALSE(Exists(FileOf("A.bin"))) << "a forced save inside a group wrote at once";
        EXPECT_FALSE(Exists(FileOf("B.bin"))) << "an inner group's end saved";
    }
    // No save is asked for after b changed, so both files come from the end of the outer group,
    // which covers the later change too.
    EXPECT_FALSE(a->IsChanged());
    EXPECT_FALSE(b->IsChanged());
    storage = Restart();
    EXPECT_EQ(Load<ModelA>()->Count(), 5);
    EXPECT_EQ(Load<ModelB>()->Count(), 6);
}

} // namespace

namespace {

// A file whose hash matches but whose text does not fit the model's fields is damaged like any other: it
// is kept aside with the field named in the log, and the model starts fresh.
TEST_F(StorageSystemTest, ModelTextThatDoesNotFitItsFieldsIsDamage)
{
    struct Case
    {
        std::string text;
        std::string named;
    };
    // named is matched as a part of the warning, so the empty object accepts whichever field is
    // reported missing. 6.5 must not be cut down to 6, and 99999999999 does not fit a 32-bit
    // integer.
    const std::vector<Case> cases = {
        {R"({"_count":"six","_note":""})", "\"_count\" has the wrong type"},
        {R"({"_count":6.5,"_note":""})", "\"_count\" has the wrong type"},
        {R"({"_count":99999999999,"_note":""})", "\"_count\" has the wrong type or is out of range"},
        {R"({"_note":"x"})", "\"_count\" is missing"},
        {R"({})", "is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The folder is wiped for each case because copies are numbered: with one left over, the
        // next damage would go to A.bin.2.damaged and the checks on copy 1 would look at the wrong
        // case.
        storage.reset();
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Root());
        // The text is written with a matching hash under the current key, so it passes the file
        // check and fails only at the model's fields.
        ASSERT_TRUE(*files.SaveStringData(c.text, FileOf("A.bin"), config.Key()));
        Engine::LogCapture log;
        storage = std::make_unique<StorageSystem>(&files, &config);
        auto a = Load<ModelA>();
        EXPECT_EQ(a->initializations, 1);
        EXPECT_EQ(a->Count(), 0);
        EXPECT_TRUE(log.Contains(c.named, Engine::LogLevel::Warning));
        EXPECT_TRUE(log.Contains(FileOf("A.bin.1.damaged"), Engine::LogLevel::Warning));
        // ModelA is stored unencrypted, so its text can be searched for in the copy.
        EXPECT_EQ(ReadFileText(FileOf("A.bin.1.damaged")).find(c.text) != std::string::npos, true);
    }
    // Keys the model does not know are no damage.
    storage.reset();
    // The count 6 shows that the file was read despite _later; a fresh model would have 0.
    ASSERT_TRUE(
        *files.SaveStringData(R"({"_count":6,"_note":"n","_later":1})", FileOf("A.bin"), config.Key()));
    storage = std::make_unique<StorageSystem>(&files, &config);
    EXPECT_EQ(Load<ModelA>()->Count(), 6);
}

} // namespace
