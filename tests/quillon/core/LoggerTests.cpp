/*
 * Checks the text and level of what the logger writes, first through its static functions and then
 * through the ILogOrigin interface. A LogCapture collects the lines in both cases, and the
 * expected prefix is the origin's name in a green colour tag followed by a space.
 */
#include "engine/log/Log.h"
#include "quillon/core/ILogOrigin.h"
#include "quillon/core/Logger.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Quillon::Core::Internal::ELogOrigin;
using Quillon::Core::Internal::ILogOrigin;
using Quillon::Core::Internal::Logger;

TEST(LoggerTest, WritesOneLineAtTheLevelWithTheOriginPrefix)
{
    struct Case
    {
        // A pointer to one of the static write functions, so a single loop covers all three
        // levels.
        void (*write)(std::string_view, ELogOrigin);
        ELogOrigin origin;
        LogLevel level;
        std::string line;
    };
    const std::vector<Case> cases = {
        {&Logger::Log, ELogOrigin::Analytics, LogLevel::Info, "<color=#00FF00>[Analytics]</color> hello"},
        {&Logger::LogWarning, ELogOrigin::Tabulor, LogLevel::Warning,
         "<color=#00FF00>[Tabulor]</color> hello"},
        {&Logger::LogError, ELogOrigin::AudioManager, LogLevel::Error,
         "<color=#00FF00>[AudioManager]</color> hello"},
        {&Logger::Log, ELogOrigin::LocalNotification, LogLevel::Info,
         "<color=#00FF00>[LocalNotification]</color> hello"},
        {&Logger::Log, ELogOrigin::System, LogLevel::Info, "<color=#00FF00>[System]</color> hello"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps earlier lines out, which is what lets the check ask
        // for exactly one.
        LogCapture capture;
        c.write("hello", c.origin);
        const auto lines = capture.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].level, c.level) << c.line;
        EXPECT_EQ(lines[0].text, c.line);
    }
}

TEST(LoggerTest, LogOriginDefaultsWriteUnderTheImplementersOrigin)
{
    // Supplies only the two overrides; LogError and Log come from the interface and take their
    // prefix from LogOrigin.
    class Origin final : public ILogOrigin
    {
    public:
        ILogOrigin& Logger() override { return *this; }
        ELogOrigin LogOrigin() const override { return ELogOrigin::Analytics; }
    };
    Origin origin;
    LogCapture capture;
    origin.LogError("bad");
    // Logger() returns the object itself, so this route must give the same prefix as the direct
    // call above.
    origin.Logger().Log("fine");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "<color=#00FF00>[Analytics]</color> bad");
    EXPECT_EQ(lines[1].text, "<color=#00FF00>[Analytics]</color> fine");
}

} // namespace
