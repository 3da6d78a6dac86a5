/*
 * Checks how the data folder's default path is chosen from the environment and how a set path
 * overrides it. Each test changes environment variables through a scope guard that puts them back.
 * Setting a path only records it; a separate call creates the folder.
 */
#include "engine/device/DataFolder.h"

#include "support/UtilTempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace DataFolder = Engine::DataFolder;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv
{
public:
    // A null value removes the variable, which is not the same as setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : _name(name)
    {
        // The old value is copied before the variable changes, as setenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name))
            _old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty optional means that the variable did not exist, so it is removed again rather
        // than left empty.
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolder, DefaultFollowsXdgThenHome)
{
    struct Case
    {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG path is used. An empty, unset or relative one falls through to HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/morvessa"},
        {"", "/home/player", "/home/player/.local/share/morvessa"},
        {nullptr, "/home/player", "/home/player/.local/share/morvessa"},
        {"relative/path", "/home/player", "/home/player/.local/share/morvessa"},
    };
    for (const Case& c : cases) {
        // Both guards end with each pass of the loop, so no case sees the values of the one
        // before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
    // Without HOME the password database still names a home folder (or the temporary folder is used).
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    const auto fallback = DataFolder::DefaultPath();
    EXPECT_TRUE(fallback.filename() == "morvessa" || fallback.filename() == "morvessa-data") << fallback;
    EXPECT_TRUE(DataFolder::DefaultPath().is_absolute());
}

TEST(DataFolder, SetPathOverridesUntilCleared)
{
    TestSupport::TempFolder folder;
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    DataFolder::SetPath(folder / "data");
    EXPECT_EQ(DataFolder::Path(), folder / "data");
    // Setting the path must not touch the disk.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
    ASSERT_TRUE(DataFolder::CreateIfMissing().Ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
    // The folder exists by now, and that must count as success.
    ASSERT_TRUE(DataFolder::CreateIfMissing().Ok());

    // An empty path drops the override, so the path comes from the environment again.
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/data/xdg/morvessa"));
}

} // namespace
