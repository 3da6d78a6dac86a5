/*
 * Checks the path of a headless script from text to effect. Parse turns the text into commands
 * that remember their line, or into an error naming the first bad one; RunScript then carries the
 * commands out in order, stepping the world and handing taps, presses, waits, screenshots and
 * terminal lines to handlers each test installs. A failing handler ends the run with that line's
 * number, and commands after it do not run. The frame count lives in the backend and carries over
 * from one run to the next, so tests that run twice on one world count from where the first run
 * ended.
 */
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/HeadlessScript.h"
#include "engine/log/Log.h"
#include "support/CoreTestWorld.h"

#include <filesystem>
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
    // Comment and empty lines count too: "# start" is 1, the step 2, the blank 3, the tap 4, the
    // press 5. The widget name above also shows that the carriage return at the end of that line
    // is not part of it.
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[3].kind, ScriptCommand::Kind::TapWorld);
    EXPECT_FLOAT_EQ(commands[3].worldPoint.y, -2.0f);
    EXPECT_FLOAT_EQ(commands[3].worldPoint.z, 3.5f);
    EXPECT_EQ(commands[4].kind, ScriptCommand::Kind::Quit);

    // Each pair is a script and a fragment its error must contain. nan and inf need their own
    // cases because they can be read as floating-point values and yet are no place to tap.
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
        {"wait\n", "wait takes"},
        {"wait Play 10 20\n", "wait takes"},
        {"wait Play -1\n", "frame count"},
        {"wait Play\x1b[2J\n", "\"Play\\x1B[2J\" is not a widget or object name"},
        {"press Pl\"ay\n", "not a widget name"},
        {"screenshot\n", "one file name"},
        {"screenshot shot.jpg\n", "not the name of a .png file"},
        {"screenshot shots/.png\n", "not the name of a .png file"},
        {"terminal\n", "terminal takes a command line"},
        {"terminal coins \"5\"\n", "not a terminal command line"},
    };
    for (const auto& [text, message] : bad) {
        auto parsed = HeadlessScript::Parse(text);
        ASSERT_FALSE(parsed.Ok()) << text;
        EXPECT_THAT(parsed.ErrorMessage(), ::testing::HasSubstr(message)) << text;
    }
    EXPECT_FALSE(HeadlessScript::Load("/nonexistent/script.txt").Ok());
}

TEST(HeadlessScript, AcceptsAByteOrderMarkAndQuotesOnlyAShortEscapedExcerptOfABadToken)
{
    // The three bytes in front of "step" are the UTF-8 byte order mark; left in place they would
    // become part of the first command word. A wait without a number takes the default limit,
    // while an explicit 0 is kept as 0.
    auto marked = HeadlessScript::Parse("\xEF\xBB\xBFstep 2\nwait Roll\nwait MainCanvas/Roll 0\n");
    ASSERT_TRUE(marked.Ok()) << marked.ErrorMessage();
    ASSERT_EQ(marked->Commands().size(), 3u);
    EXPECT_EQ(marked->Commands()[1].kind, ScriptCommand::Kind::Wait);
    EXPECT_EQ(marked->Commands()[1].frames, ScriptCommand::kDefaultWaitFrames);
    EXPECT_EQ(marked->Commands()[2].widget, "MainCanvas/Roll");
    EXPECT_EQ(marked->Commands()[2].frames, 0);

    // A token of five million characters must not be copied whole into the message. It is tried as
    // a number, as a widget name and as the command word, since each of these is reported for a
    // different reason.
    const std::string huge(5'000'000, 'z');
    for (const std::string& text :
         {"step " + huge, "press " + huge, huge + " 1", std::string("step 1\x07\x1b]0;x\xff")}) {
        auto parsed = HeadlessScript::Parse(text);
        ASSERT_FALSE(parsed.Ok());
        EXPECT_LT(parsed.ErrorMessage().size(), 200u);
        for (char c : parsed.ErrorMessage()) {
            // Only printable ASCII may reach the message, so control bytes and 0xFF have to arrive
            // escaped. The cast is for the printed number alone: a plain char may be signed and
            // would show 0xFF as -1.
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "raw byte " << int(static_cast<unsigned char>(c));
        }
    }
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
    // 3 + 2 frames ran before the failed press, and the 100 after it did not. At 0.02 seconds a
    // frame that is 0.1 seconds on the world's clock.
    EXPECT_EQ(test.Backend().FramesRun(), 5);
    EXPECT_NEAR(test.GetWorld().Clock().RealTimeSinceStart(), 0.1, 1e-12);
}

TEST(HeadlessBackend, AScreenshotIsWrittenWhereTheScriptSaysAndSkippedWithoutAPicture)
{
    // The upper-case .PNG shows that the ending is matched without regard to case, while the name
    // itself is passed on as written.
    auto script = HeadlessScript::Parse("step 2\nscreenshot shots/Board.PNG\nstep 3\nscreenshot b.png\nstep 1\n");
    ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
    {
        // No picture: both are skipped with a warning and the frames still run.
        Testing::CoreTestWorld test;
        // The capture has to exist before the run, because the warning is logged while the script
        // is running.
        LogCapture capture;
        EXPECT_TRUE(test.Backend().RunScript(*script).Ok());
        EXPECT_EQ(test.Backend().FramesRun(), 6);
        EXPECT_TRUE(capture.Contains("the screenshot shots/Board.PNG is not written", LogLevel::Warning));
    }
    Testing::CoreTestWorld test;
    std::vector<std::string> taken;
    // Each entry records the file and the frames run by then, 2 for the first and 2 + 3 for the
    // second. The entry is added before the size is tested, so the first call succeeds and the
    // second fails, which leaves the last step undone.
    test.Backend().Script().SetScreenshotHandler([&](const std::filesystem::path& file) {
        taken.push_back(file.string() + "@" + std::to_string(test.Backend().FramesRun()));
        return taken.size() == 1 ? Status::Success() : Status::Fail("the disk is full");
    });
    const Status ran = test.Backend().RunScript(*script);
    EXPECT_THAT(taken, ::testing::ElementsAre("shots/Board.PNG@2", "b.png@5"));
    ASSERT_FALSE(ran.Ok());
    EXPECT_THAT(ran.ErrorMessage(), ::testing::HasSubstr("line 4: the disk is full"));
    EXPECT_EQ(test.Backend().FramesRun(), 5);
}

TEST(HeadlessBackend, TerminalLinesGoToTheTerminalHandlerWhichMayFailTheScript)
{
    Testing::CoreTestWorld test;
    // Runs of spaces and tabs between the words become one space and the trailing ones go, so the
    // handler receives "coins 50".
    auto script = HeadlessScript::Parse("terminal   coins\t 50  \nterminal fps\n");
    ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
    // With no handler installed the very first terminal line fails the script, unlike a tap or the
    // back key, which are ignored.
    EXPECT_THAT(test.Backend().RunScript(*script).ErrorMessage(),
                ::testing::HasSubstr("line 1: there is no terminal"));
    std::vector<std::string> typed;
    test.Backend().SetTerminalHandler([&typed](std::string_view line) {
        typed.emplace_back(line);
        return line == "fps" ? Status::Fail("no view") : Status::Success();
    });
    const Status ran = test.Backend().RunScript(*script);
    EXPECT_THAT(ran.ErrorMessage(), ::testing::HasSubstr("line 2: no view"));
    EXPECT_THAT(typed, ::testing::ElementsAre("coins 50", "fps"));
}

TEST(HeadlessBackend, BackPressesTheBackKeyBetweenTheFramesAroundIt)
{
    Testing::CoreTestWorld test;
    EXPECT_FALSE(HeadlessScript::Parse("back now\n").Ok());
    auto script = HeadlessScript::Parse("step 2\nback\nstep 1\n");
    ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
    EXPECT_TRUE(test.Backend().RunScript(*script).Ok()); // without a handler the key is ignored
    std::vector<std::int64_t> pressedAt;
    test.Backend().Script().SetBackHandler(
        [&pressedAt, &test]() { pressedAt.push_back(test.Backend().FramesRun()); });
    ASSERT_TRUE(test.Backend().RunScript(*script).Ok());
    // The earlier run without a handler already took 3 frames. The second presses back after two
    // more, at 5, and then steps once to 6, so the key falls one frame before the final count.
    EXPECT_THAT(pressedAt, ::testing::ElementsAre(test.Backend().FramesRun() - 1));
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

TEST(HeadlessBackend, TheFrameLimitCutsAScriptShortAndNamesTheLine)
{
    Testing::CoreTestWorld test;
    test.Backend().SetFrameLimit(5);
    auto script = HeadlessScript::Parse("step 3\nstep 20\nstep 4\n");
    ASSERT_TRUE(script.Ok());
    EXPECT_TRUE(test.Backend().RunScript(*script).Ok());
    EXPECT_EQ(test.Backend().FramesRun(), 5);
    EXPECT_EQ(test.Backend().LineCutByFrameLimit(), 2);
    // The limit holds for direct stepping as well; once it is reached these calls run nothing.
    test.Backend().StepFrames(10);
    test.Backend().StepFrame();
    EXPECT_EQ(test.Backend().FramesRun(), 5);
}

TEST(HeadlessBackend, AScriptThatEndsAtTheFrameLimitIsNotCut)
{
    Testing::CoreTestWorld test;
    test.Backend().SetFrameLimit(3);
    EXPECT_TRUE(test.Backend().RunScript(*HeadlessScript::Parse("step 3\n")).Ok());
    // The limit is reached exactly as the last command finishes, so nothing was left to cut; 0
    // means no line, since script lines count from 1.
    EXPECT_EQ(test.Backend().LineCutByFrameLimit(), 0);
}

TEST(HeadlessBackend, WaitStepsUntilTheNameIsReadyAndFailsWhenItNeverIs)
{
    Testing::CoreTestWorld test;
    std::vector<std::string> asked;
    test.Backend().SetReadyHandler([&](std::string_view name) {
        asked.emplace_back(name);
        // Ready depends on the frame count, so the first wait has to step the world seven times
        // before the answer changes.
        return name == "Roll" && test.Backend().FramesRun() >= 7;
    });
    auto script = HeadlessScript::Parse("wait Roll 10\nwait Roll 0\nstep 1\nwait Never 4\nstep 100\n");
    ASSERT_TRUE(script.Ok());
    const Status ran = test.Backend().RunScript(*script);
    ASSERT_FALSE(ran.Ok());
    EXPECT_THAT(ran.ErrorMessage(), ::testing::HasSubstr("line 4"));
    EXPECT_THAT(ran.ErrorMessage(), ::testing::HasSubstr("\"Never\" did not become active and interactable "
                                                         "within 4 frames"));
    EXPECT_EQ(test.Backend().FramesRun(), 7 + 1 + 4); // ready at once costs no frame
    // The name is asked for before the first frame and again after each one: frames 0 to 7 make 8
    // questions, the wait with limit 0 makes 1, and four fruitless frames make 5.
    EXPECT_EQ(asked.size(), 8u + 1u + 5u);
}

// A frame limit during a wait ends the run without failing it; a quit while waiting fails it, and so does
// a wait with no handler to ask.
TEST(HeadlessBackend, WaitEndsAtTheFrameLimitAndFailsOnAQuit)
{
    {
        Testing::CoreTestWorld test;
        test.Backend().SetReadyHandler([](std::string_view) { return false; });
        test.Backend().SetFrameLimit(3);
        EXPECT_TRUE(test.Backend().RunScript(*HeadlessScript::Parse("wait Roll\n")).Ok());
        EXPECT_EQ(test.Backend().LineCutByFrameLimit(), 1);
        EXPECT_EQ(test.Backend().FramesRun(), 3);
    }
    {
        Testing::CoreTestWorld test;
        // The handler itself asks for the quit once two frames have run, so the request comes in
        // the middle of the wait.
        test.Backend().SetReadyHandler([&test](std::string_view) {
            if (test.Backend().FramesRun() == 2)
                test.GetWorld().RequestQuit();
            return false;
        });
        const Status quit = test.Backend().RunScript(*HeadlessScript::Parse("wait Roll\n"));
        EXPECT_FALSE(quit.Ok());
        EXPECT_THAT(quit.ErrorMessage(), ::testing::HasSubstr("quit while waiting"));
    }
    {
        Testing::CoreTestWorld test;
        EXPECT_FALSE(test.Backend().RunScript(*HeadlessScript::Parse("wait Roll\n")).Ok());
    }
}

TEST(HeadlessBackend, StopsWhenTheWorldAsksToQuit)
{
    Testing::CoreTestWorld test;
    test.Backend().StepFrames(3);
    test.GetWorld().RequestQuit();
    // Once a quit is requested no further frame is run, so the count stays at 3.
    test.Backend().StepFrames(10);
    EXPECT_EQ(test.Backend().FramesRun(), 3);
}

} // namespace
