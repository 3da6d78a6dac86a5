/*
 * Saves models and strings through FileHandler into a scratch folder and reads them back, in
 * plain, keyed and encrypted layouts. A model save writes a staged file beside the target and then
 * renames it over the target, so the old file survives a save that stops halfway. The tests use
 * the staged path to look for leftovers, to imitate an interrupted save and to force a failed
 * write.
 */
#include "voskari/storage_system/core/FileHandler.h"

#include "StorageTestSupport.h"
#include "voskari/storage_system/core/FileReplacement.h"

#include <gtest/gtest.h>

using namespace StorageTests;
using Voskari::StorageSystem::Core::FileHandler;
using Voskari::StorageSystem::Core::FileReplacement;

namespace {

using Model = LetterModel<'M'>;

class FileHandlerTest : public ::testing::Test
{
protected:
    TestJsonHandler json;
    // The handler is given the address of json, so json has to be declared before it: members are
    // built in this order and destroyed in reverse. The same order lets path use folder.
    FileHandler handler{&json, nullptr};
    ScratchFolder folder;
    const Engine::Bytes key = BytesOf(FixtureKeyText);
    const Engine::Bytes iv = BytesOf(TestIVText);
    const std::string path = folder / "M.bin";

    Model WithCount(int count, std::string note = {})
    {
        Model model;
        model.Set(count, std::move(note));
        return model;
    }
};

} // namespace

TEST_F(FileHandlerTest, SavedModelComesBackFieldForField)
{
    // ValueOr(false) makes an error and a stored false fail alike.
    ASSERT_TRUE(handler.SaveData(WithCount(7, "seven"), path, key).ValueOr(false));
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    // 0x20 is 32 with the low byte first, the size of the block that follows these four bytes.
    EXPECT_EQ(Engine::Bytes(bytes->begin(), bytes->begin() + 4), FromHex("20000000"));

    std::shared_ptr<Model> loaded = handler.LoadData<Model>(path, key);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count(), 7);
    EXPECT_EQ(loaded->Note(), "seven");
    // This key is 24 characters long, so it is refused for its content and not for being short.
    // The caller gets no model, just as with a missing file or an empty path.
    EXPECT_FALSE(handler.LoadData<Model>(path, BytesOf("another key of 24 bytes!")));
    EXPECT_FALSE(handler.LoadData<Model>(folder / "missing.bin", key));
    EXPECT_FALSE(handler.LoadData<Model>("", key));
}

TEST_F(FileHandlerTest, RewriteWithAShorterTextLeavesExactlyTheNewFile)
{
    ASSERT_TRUE(handler.SaveData(WithCount(1, std::string(200, 'n')), path, key).ValueOr(false));
    ASSERT_TRUE(handler.SaveData(WithCount(2), path, key).ValueOr(false));
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    const std::string text = json.Serialize(WithCount(2));
    // The first save, with its note of 200 letters, makes a longer file, so bytes left over from
    // it would break this exact sum.
    EXPECT_EQ(bytes->size(), 4 + 32 + 4 + 1 + text.size());
    EXPECT_EQ(handler.LoadData<Model>(path, key)->Count(), 2);
    EXPECT_FALSE(std::filesystem::exists(FileReplacement::StagedPath(path)));
}

TEST_F(FileHandlerTest, SaveInterruptedAfterTheTemporaryFileLeavesTheOldFileIntact)
{
    ASSERT_TRUE(handler.SaveData(WithCount(1), path, key).ValueOr(false));
    const auto before = ReadFileBytes(path);

    // A kill between writing the temporary file and renaming it: the staged file is all that changed.
    ASSERT_TRUE(FileReplacement::Stage(path, BytesOf("half a new file")));
    EXPECT_EQ(ReadFileBytes(path), before);
    // Loading reads the target path and ignores the staged bytes beside it.
    EXPECT_EQ(handler.LoadData<Model>(path, key)->Count(), 1);

    // The next save writes over the leftover.
    ASSERT_TRUE(handler.SaveData(WithCount(3), path, key).ValueOr(false));
    EXPECT_EQ(handler.LoadData<Model>(path, key)->Count(), 3);
    EXPECT_FALSE(std::filesystem::exists(FileReplacement::StagedPath(path)));
}

TEST_F(FileHandlerTest, FailedWriteIsAnErrorAndKeepsTheOldFile)
{
    ASSERT_TRUE(handler.SaveData(WithCount(1), path, key).ValueOr(false));
    // A directory under the staged name keeps the temporary file from being opened for writing,
    // which fails the save before the target is touched.
    std::filesystem::create_directory(FileReplacement::StagedPath(path));
    Engine::Result<bool> written = handler.SaveData(WithCount(2), path, key);
    EXPECT_FALSE(written);
    EXPECT_NE(written.ErrorMessage().find("M.bin.tmp"), std::string::npos) << written.ErrorMessage();
    EXPECT_EQ(handler.LoadData<Model>(path, key)->Count(), 1);

    // A save does not create the parent folder, so a missing one is an error.
    EXPECT_FALSE(handler.SaveData(WithCount(2), folder / "no-folder/M.bin", key));
    // An empty path gives a plain false and not an error, since ValueOr(true) would turn an error
    // into true.
    EXPECT_FALSE(handler.SaveData(WithCount(2), "", key).ValueOr(true));
}

TEST_F(FileHandlerTest, EncryptedFileIsOnlyTheCipherText)
{
    ASSERT_TRUE(handler
                    .SaveEncryptedData(WithCount(9, "secret"),
                                       Voskari::StorageSystem::Abstraction::TextEncoding::UTF8, path, key, iv)
                    .ValueOr(false));
    const std::string plain = json.Serialize(WithCount(9, "secret"));
    EXPECT_EQ(ReadFileBytes(path)->size(), (plain.size() / 16 + 1) * 16);
    EXPECT_EQ(ReadFileText(path).find("secret"), std::string::npos);

    auto loaded = handler.LoadEncryptedDataAsync<Model>(TextEncoding::UTF8, path, key, iv).Result();
    ASSERT_TRUE(loaded);
    // The outer result tells whether reading and decrypting worked, and the inner pointer whether
    // there was a model.
    ASSERT_TRUE(*loaded);
    EXPECT_EQ((*loaded)->Note(), "secret");

    // These 17 bytes do not fill whole blocks of 16, so decryption has to report an error.
    WriteFileBytes(path, BytesOf("not a cipher text"));
    EXPECT_FALSE(handler.LoadEncryptedData<Model>(TextEncoding::UTF8, path, key, iv));
    auto missing = handler.LoadEncryptedData<Model>(TextEncoding::UTF8, folder / "missing.bin", key, iv);
    // A missing file counts as success with a null pointer, so callers can tell "nothing saved"
    // from "damaged" and have to check both levels.
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing);
}

TEST_F(FileHandlerTest, OtherLayouts)
{
    // Plain text: the JSON and one line feed.
    ASSERT_TRUE(handler.SaveData(WithCount(4), path).ValueOr(false));
    EXPECT_EQ(ReadFileText(path), json.Serialize(WithCount(4)) + "\n");
    auto plain = handler.LoadDataAsync<Model>(path).Result();
    ASSERT_TRUE(plain && *plain);
    EXPECT_EQ((*plain)->Count(), 4);

    // Keyed and unkeyed strings.
    ASSERT_TRUE(handler.SaveStringData("keyed", path, key).ValueOr(false));
    EXPECT_EQ(handler.LoadStringData(path, key), "keyed");
    EXPECT_EQ(handler.LoadStringDataAsync(path, key).Result().Value(), "keyed");
    ASSERT_TRUE(handler.SaveStringData("bare", path, {}).ValueOr(false));
    // The first byte is the length, 4, and the letters of "bare" follow.
    EXPECT_EQ(ReadFileBytes(path), FromHex("04 62 61 72 65"));
    EXPECT_EQ(handler.LoadStringDataAsync(path, {}).Result().Value(), "bare");
    // A file written without a key is not accepted once a key is given.
    EXPECT_FALSE(handler.LoadStringData(path, key));

    // Asynchronous saves call back on success.
    std::atomic<bool> called{false};
    // The asynchronous save takes a pointer, so the model is a local that outlives the wait in
    // Result().
    Model model = WithCount(5);
    EXPECT_TRUE(
        handler.SaveDataAsync(&model, SerializedType::Of<Model>(), path, key, [&](bool ok) { called = ok; })
            .Result()
            .ValueOr(false));
    // Read straight after Result(), so the callback has to have run by the time the wait ends.
    EXPECT_TRUE(called);
    EXPECT_EQ(handler.LoadDataAsync<Model>(path, key).Result().Value()->Count(), 5);

    EXPECT_TRUE(handler.DeleteData(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    // Deleting a file that is already gone still counts as success.
    EXPECT_TRUE(handler.DeleteData(path));
}
