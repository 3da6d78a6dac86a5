#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/HeadlessScript.h"
#include "engine/log/Log.h"
#include "support/CoreTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(HeadlessScript, ParsesCommandsAndNamesTheFirstBadLine)
{
    auto script =
        HeadlessScript::Parse("# start\nstep 10\n\ntap 540 960.5   # centre\npress PlayButton\r\ntapworld 1 -2 "
                              "3.5\nquit\n");
    ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
    const auto& commands = script->Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Step);
    EXPECT_EQ(commands[0].frames, 10);
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Tap);
    EXPECT_FLOAT_EQ(commands[1].point.y, 960.5f);
    EXPECT_EQ(commands[2].widget, "PlayButton");
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[3].kind, ScriptCommand::Kind::TapWorld);
    EXPECT_FLOAT_EQ(commands[3].worldPoint.y, -2.0f);
    EXPECT_FLOAT_EQ(commands[3].worldPoint.z, 3.5f);
    EXPECT_EQ(commands[4].kind, ScriptCommand::Kind::Quit);

    const std::pair<const char*, const char*> bad[] = {
        {"step\n", "line 1"},
        {"step 10\nstep -1\n", "line 2"},
        {"step ten", "frame count"},
        {"tap 1\n", "two coordinates"},
        {"tap 1 nan", "screen point"},
        {"tapworld 1 2\n", "three coordinates"},
        {"tapworld 1 2 inf", "world point"},
        {"press\n", "widget name"},
        {"jump 3\n", "unknown command"},
        {"quit now", "quit"},
    };
    for (const auto& [text, message] : bad) {
        auto parsed = HeadlessScript::Parse(text);
        ASSERT_FALSE(parsed.Ok()) << text;
        EXPECT_THAT(parsed.ErrorMessage(), ::testing::HasSubstr(message)) << text;
    }
    EXPECT_FALSE(HeadlessScript::Load("/nonexistent/script.txt").Ok());
}

TEST(HeadlessBackend, RunsTheScriptThroughItsHandlers)
{
    Testing::CoreTestWorld test;
    std::vector<std::string> seen;
    test.Backend().SetTapHandler(
        [&](Vector2 point) { seen.push_back("tap " + std::to_string(int(point.x))); });
    test.Backend().SetPressHandler([&](std::string_view name) {
        seen.push_back("press " + std::string(name));
        return name == "Play";
    });
    test.Backend().SetWorldTapHandler([&](Vector3 point) {
        seen.push_back("tapworld " + std::to_string(int(point.z)));
        return true;
    });
    auto script = HeadlessScript::Parse(
        "step 3\ntap 10 20\ntapworld 0 0 4\npress Play\nstep 2\npress Missing\nstep 100\n");
    ASSERT_TRUE(script.Ok());
    const Status ran = test.Backend().RunScript(*script);
    EXPECT_FALSE(ran.Ok());
    EXPECT_THAT(ran.ErrorMessage(), ::testing::HasSubstr("line 6"));
    EXPECT_THAT(ran.ErrorMessage(), ::testing::HasSubstr("Missing"));
    EXPECT_THAT(seen, ::testing::ElementsAre("tap 10", "tapworld 4", "press Play", "press Missing"));
    EXPECT_EQ(test.Backend().FramesRun(), 5);
    EXPECT_NEAR(test.GetWorld().Clock().RealTimeSinceStart(), 0.1, 1e-12);
}

TEST(HeadlessBackend, WithoutHandlersTapsAreIgnoredAndPressesFail)
{
    Testing::CoreTestWorld test;
    LogCapture capture;
    auto script = HeadlessScript::Parse("tap 1 2\npress Play\n");
    ASSERT_TRUE(script.Ok());
    const Status ran = test.Backend().RunScript(*script);
    EXPECT_FALSE(ran.Ok());
    EXPECT_TRUE(capture.Contains("ignored", LogLevel::Warning));
}

TEST(HeadlessBackend, StopsWhenTheWorldAsksToQuit)
{
    Testing::CoreTestWorld test;
    test.Backend().StepFrames(3);
    test.GetWorld().RequestQuit();
    test.Backend().StepFrames(10);
    EXPECT_EQ(test.Backend().FramesRun(), 3);
}

} // namespace
