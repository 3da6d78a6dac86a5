/*
 * Checks where the storage key and initialisation vector come from: an environment variable when
 * its value fits, otherwise a built-in default, with a warning when a key setting is rejected. The
 * tests change the variables through ScopedEnvironment, which undoes each change at the end of its
 * scope.
 */
#include "game/managements/core/StorageSecrets.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using Managements::Core::StorageSecrets;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied before the change below, because setenv may invalidate the pointer that
            // getenv returned.
            _old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        if (_old) {
            ::setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    // Empty means the variable was not set at all, in which case the destructor removes it instead
    // of setting it to something.
    std::optional<std::string> _old;
};

std::string Text(const Engine::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(StorageSecrets, DefaultsAreTwentyFourAndSixteenAsciiCharacters)
{
    ScopedEnvironment key("MORVESSA_STORAGE_KEY", nullptr);
    ScopedEnvironment iv("MORVESSA_STORAGE_IV", nullptr);
    EXPECT_EQ(StorageSecrets::Key().size(), 24u);
    EXPECT_EQ(StorageSecrets::IV().size(), 16u);
    for (std::uint8_t byte : StorageSecrets::Key()) {
        EXPECT_TRUE(byte >= 0x20 && byte < 0x7F);
    }
    EXPECT_EQ(StorageSecrets::Key(), StorageSecrets::Key()) << "the same every time";
}

TEST(StorageSecrets, SettingReplacesTheDefaultWhenItFits)
{
    ScopedEnvironment unsetKey("MORVESSA_STORAGE_KEY", nullptr);
    // Taken while the variable is unset, so it is the value that the rejected cases must fall back
    // to.
    const Engine::Bytes builtIn = StorageSecrets::Key();
    struct Case
    {
        const char* value;
        bool used;
    };
    // The case ending in two escaped bytes has 22 plain characters plus one two-byte UTF-8
    // character. That makes exactly 24 bytes, so it is turned down for not being ASCII rather than
    // for its length.
    const Case cases[] = {
        {"0123456789ABCDEFGHIJKLMN", true},        {"0123456789ABCDEFGHIJKLM", false}, // 23 characters
        {"0123456789ABCDEFGHIJKLMNO", false},                                          // 25
        {"0123456789ABCDEFGHIJKL\xC3\xA9", false}, {"", false},
    };
    for (const Case& c : cases) {
        ScopedEnvironment key("MORVESSA_STORAGE_KEY", c.value);
        Engine::LogCapture log;
        const Engine::Bytes resolved = StorageSecrets::Key();
        // The 24 bytes are read only when the case is expected to fit, so the shorter strings are
        // not read past their end.
        EXPECT_EQ(resolved, c.used ? Engine::Bytes(c.value, c.value + 24) : builtIn) << c.value;
        EXPECT_EQ(log.Contains("MORVESSA_STORAGE_KEY", Engine::LogLevel::Warning), !c.used) << c.value;
        for (const Engine::LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find(Text(builtIn)), std::string::npos) << "the key is never logged";
            // A very short value could turn up in a log line by chance, so only longer ones are
            // searched for.
            if (std::string(c.value).size() > 4) {
                EXPECT_EQ(line.text.find(c.value), std::string::npos) << "nor the rejected value";
            }
        }
    }
    ScopedEnvironment iv("MORVESSA_STORAGE_IV", "abcdefghijklmnop");
    EXPECT_EQ(Text(StorageSecrets::IV()), "abcdefghijklmnop");
}
