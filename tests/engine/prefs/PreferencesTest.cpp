/*
 * Checks a key-value store of integers and texts that lives in memory and can be bound to a JSON
 * file. Opening a path replaces the contents, and Save writes them back to it. Most cases put a
 * file in a temporary folder, open it and compare the values, the log and the bytes left on disk.
 * A rule shared by several cases is that a failed Open leaves the store without a path, so a later
 * Save succeeds in memory and cannot touch the file that could not be read.
 */
#include "engine/prefs/Preferences.h"

#include "engine/log/Log.h"
#include "support/UtilTempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

using Engine::Preferences;

using TestSupport::ReadFile;
using TestSupport::WriteFile;

TEST(Preferences, KeepsIntegersAndTextsUnderOneKeySpace)
{
    // Open is not called in this test, so the store has no path from start to end.
    Preferences prefs;
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a"), 0);
    EXPECT_EQ(prefs.GetInt("a", -4), -4);
    EXPECT_EQ(prefs.GetString("a", "none"), "none");

    prefs.SetInt("a", 5);
    EXPECT_TRUE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", -4), 5);
    EXPECT_EQ(prefs.GetString("a", "none"), "none"); // another kind reads as the default

    prefs.SetString("a", "text"); // replaces the integer
    EXPECT_EQ(prefs.GetInt("a", -4), -4);
    EXPECT_EQ(prefs.GetString("a"), "text");

    prefs.SetInt("b", 1);
    prefs.DeleteKey("a");
    // Deleting a key that does not exist is allowed and must leave "b" alone.
    prefs.DeleteKey("missing");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_TRUE(prefs.Save().Ok()); // no file: stays in memory
}

TEST(Preferences, SavesAndReopens)
{
    TestSupport::TempFolder folder;
    const auto path = folder / "nested" / Preferences::FileName;
    {
        Preferences prefs;
        ASSERT_TRUE(prefs.Open(path).Ok()); // missing file and folder: empty
        prefs.SetString("TutorialData", R"({"step":3,"name":"Ünï"})");
        prefs.SetInt("IsFirstPlay", 1);
        // The smallest int is written as a subtraction because the literal 2147483648 does not fit
        // in an int.
        prefs.SetInt("Big", -2147483647 - 1);
        ASSERT_TRUE(prefs.Save().Ok());
    }
    // Pins the exact bytes: keys come out sorted although they were set in another order, there is
    // no white space, quotes inside a text are escaped and non-ASCII letters stay as they are.
    EXPECT_EQ(ReadFile(path),
              R"({"Big":-2147483648,"IsFirstPlay":1,"TutorialData":"{\"step\":3,\"name\":\"Ünï\"}"})");
    // The temporary name beside the target must be gone once a save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(folder / "nested" / "preferences.json.tmp"));

    Preferences again;
    ASSERT_TRUE(again.Open(path).Ok());
    EXPECT_EQ(again.GetInt("IsFirstPlay"), 1);
    EXPECT_EQ(again.GetInt("Big"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("TutorialData"), R"({"step":3,"name":"Ünï"})");

    // A deletion has to reach the disk too: the third store reads the file afresh and must not
    // find the key.
    again.DeleteKey("Big");
    ASSERT_TRUE(again.Save().Ok());
    Preferences third;
    ASSERT_TRUE(third.Open(path).Ok());
    EXPECT_FALSE(third.HasKey("Big"));
    EXPECT_TRUE(third.HasKey("IsFirstPlay"));
}

TEST(Preferences, DamagedFileStartsEmptyAndIsKeptBeside)
{
    // Broken JSON is not the only damage: "[1,2]" and "null" parse well, but their top level is
    // not an object with keys.
    const char* damaged[] = {"", "{\"a\":1", "[1,2]", "\x00\x01garbage", "null"};
    for (const char* text : damaged) {
        // A new folder for each text makes the copy's number start at 1 again.
        TestSupport::TempFolder folder;
        const auto path = folder / "preferences.json";
        const auto copy = folder / "preferences.json.1.damaged";
        WriteFile(path, text);
        // The capture must exist before Open, which is the call that logs the warning.
        Engine::LogCapture log;
        Preferences prefs;
        ASSERT_TRUE(prefs.Open(path).Ok()) << text;
        EXPECT_FALSE(prefs.HasKey("a")) << text;
        EXPECT_TRUE(log.Contains(copy.string(), Engine::LogLevel::Warning)) << "the log says where it went";
        // The copy holds the damaged text unchanged, so its contents can still be recovered by
        // hand.
        EXPECT_EQ(ReadFile(copy), text);

        // The next save writes a new file; the copy stays.
        prefs.SetInt("a", 2);
        ASSERT_TRUE(prefs.Save().Ok());
        EXPECT_EQ(ReadFile(path), R"({"a":2})");
        EXPECT_EQ(ReadFile(copy), text);
    }
}

TEST(Preferences, EveryDamagedCopyIsKept)
{
    TestSupport::TempFolder folder;
    const auto path = folder / "preferences.json";
    WriteFile(path, "first damage");
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path).Ok());
    // The first Open moved the damaged file away, so this puts a new one at the same path. Number
    // 1 is taken by then, and the second copy must get number 2 instead of replacing the first.
    WriteFile(path, "second damage");
    ASSERT_TRUE(prefs.Open(path).Ok());
    EXPECT_EQ(ReadFile(folder / "preferences.json.1.damaged"), "first damage");
    EXPECT_EQ(ReadFile(folder / "preferences.json.2.damaged"), "second damage");
}

TEST(Preferences, DamagedFileThatCannotBeMovedAsideIsNeverOverwritten)
{
    // The case depends on a folder permission that does not bind root, so the move would succeed
    // and Open with it.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root moves files out of a read-only folder";
    }
    TestSupport::TempFolder folder;
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    const auto path = locked / "preferences.json";
    WriteFile(path, "not json");
    ::chmod(locked.c_str(), 0555);
    Preferences prefs;
    // Mode 0555 forbids renaming inside the folder, so the damaged file cannot be set aside and
    // Open has to fail instead of starting empty on that path.
    EXPECT_FALSE(prefs.Open(path).Ok());
    EXPECT_TRUE(prefs.FilePath().empty());
    ::chmod(locked.c_str(), 0755);
    // The folder is writable again by now, so it is the missing path, not the lock, that keeps
    // Save away from the file.
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Save().Ok());
    EXPECT_EQ(ReadFile(path), "not json");
}

TEST(Preferences, EntriesOfAnotherKindAreDroppedAndTheRestKept)
{
    TestSupport::TempFolder folder;
    const auto path = folder / "preferences.json";
    // Four entries fit neither kind: 1.5 has a fraction, 4294967296 is 2^32 and too large for an
    // int, and a list and a boolean are no numbers at all. The other three must survive.
    WriteFile(path, R"({"f":1.5,"big":4294967296,"list":[1],"ok":7,"flag":true,"s":"x","neg":-3})");
    Engine::LogCapture log;
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path).Ok());
    EXPECT_EQ(prefs.GetInt("ok"), 7);
    EXPECT_EQ(prefs.GetInt("neg"), -3);
    EXPECT_EQ(prefs.GetString("s"), "x");
    for (const char* key : {"f", "big", "list", "flag"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    // The warning gives the number of dropped entries: f, big, list and flag.
    EXPECT_TRUE(log.Contains("4 entries", Engine::LogLevel::Warning));
}

TEST(Preferences, OpenReplacesContentsAndCloseForgets)
{
    TestSupport::TempFolder folder;
    Preferences prefs;
    prefs.SetInt("memory", 1);
    // The file does not exist, so the store becomes empty, and the value set in memory is dropped
    // instead of being carried over.
    ASSERT_TRUE(prefs.Open(folder / "p.json").Ok());
    EXPECT_FALSE(prefs.HasKey("memory"));
    EXPECT_EQ(prefs.FilePath(), folder / "p.json");
    prefs.SetInt("x", 1);
    prefs.Close();
    EXPECT_FALSE(prefs.HasKey("x"));
    EXPECT_TRUE(prefs.FilePath().empty());
}

TEST(Preferences, UnreadableFileIsNeverOverwritten)
{
    {
        // Something that is not a file where the file should be.
        TestSupport::TempFolder folder;
        const auto path = folder / "preferences.json";
        // A folder at the file's path exists but cannot be read as a file, which must not be taken
        // for a missing file.
        std::filesystem::create_directory(path);
        WriteFile(path / "inside", "kept");
        Preferences prefs;
        EXPECT_FALSE(prefs.Open(path).Ok());
        EXPECT_TRUE(prefs.FilePath().empty());
        prefs.SetInt("other", 2);
        EXPECT_TRUE(prefs.Save().Ok());
        EXPECT_EQ(ReadFile(path / "inside"), "kept");
    }
    if (::geteuid() != 0) {
        // A file without read permission (root reads every file, so only as another user).
        TestSupport::TempFolder folder;
        const auto path = folder / "preferences.json";
        WriteFile(path, R"({"keep":1})");
        ::chmod(path.c_str(), 0);
        Preferences prefs;
        // Open must tell "cannot read" from "not there": treating this file as missing would let
        // the next save replace the stored values.
        EXPECT_FALSE(prefs.Open(path).Ok());
        prefs.SetInt("other", 2);
        EXPECT_TRUE(prefs.Save().Ok());
        ::chmod(path.c_str(), 0644);
        // The mode was put back first, since the test itself could not read the file otherwise.
        EXPECT_EQ(ReadFile(path), R"({"keep":1})");
    }
}

TEST(Preferences, SaveFailureIsReported)
{
    TestSupport::TempFolder folder;
    // The file's folder is an existing plain file, so nothing can be written.
    WriteFile(folder / "blocker", "x");
    Preferences prefs;
    // Nothing exists at this path, so Open treats it as a missing file and succeeds; the trouble
    // shows only when Save needs the folder.
    ASSERT_TRUE(prefs.Open(folder / "blocker" / "preferences.json").Ok());
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save().Ok());
}

TEST(Preferences, SharedIsOneInstance)
{
    EXPECT_EQ(&Preferences::Shared(), &Preferences::Shared());
}

} // namespace
