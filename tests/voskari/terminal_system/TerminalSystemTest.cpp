/*
 * Runs TerminalSystem in a stepped test world, both by calling InvokeMethod and by simulated keys
 * and text that reach it through TerminalUI. A command line is matched to a registered method, and
 * the outcome comes back as a coloured answer line, which the view shows for a while. The fixture
 * registers the view's template first, and Loaded then builds the system and steps the world once
 * so that the view exists. The last test stands outside the fixture and covers loading without
 * that template.
 */
#include "voskari/terminal_system/core/TerminalSystem.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "support/CoreTestWorld.h"
#include "voskari/terminal_system/core/FpsCounter.h"
#include "voskari/terminal_system/core/TerminalTemplate.h"
#include "voskari/terminal_system/core/TerminalUI.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Voskari::TerminalDomain;
using Core::TerminalSystem;
using Core::TerminalUI;

// Flattens both callbacks into one list of strings, so a test can check the order of calls across
// the two kinds as well as their payloads.
struct RecordingHandler final : Abstraction::ITerminalEventHandler
{
    std::vector<std::string> heard;
    void OnOneArgInvoke(const std::string& name, const std::string& payload) override
    {
        heard.push_back(name + "(" + payload + ")");
    }
    void OnZeroArgInvoke(const std::string& name) override { heard.push_back(name + "()"); }
};

class TerminalTest : public ::testing::Test
{
protected:
    // Members are constructed before this body runs, so the world already exists when the template
    // is registered. Registration has to come before Loaded, whose step expects to find it.
    TerminalTest() { Core::TerminalTemplate::Register(); }

    TerminalSystem& Loaded()
    {
        terminal = std::make_unique<TerminalSystem>(&handler);
        world.Step();
        return *terminal;
    }
    // Holds the key down for one step and releases it for a second, so every press also moves the
    // world's time on by two steps.
    void Press(Engine::Key key)
    {
        Engine::Input::State().SetKey(key, true);
        world.Step();
        Engine::Input::State().SetKey(key, false);
        world.Step();
    }
    void Type(const std::string& text)
    {
        Engine::Input::State().AppendText(text);
        world.Step();
    }

    Engine::Testing::CoreTestWorld world;
    RecordingHandler handler;
    // Declared last so that it is destroyed first: it was given the handler's address and lives in
    // the world, and both must outlast it.
    std::unique_ptr<TerminalSystem> terminal;
};

TEST_F(TerminalTest, CommandsRunByNameWithTheirResultLines)
{
    TerminalSystem& system = Loaded();
    std::vector<std::string> ran;
    system.Register(Abstraction::ITerminal::ZeroArgMethod([&ran] { ran.push_back("reset"); }), "Reset");
    // The check throws before anything is added to ran, so a rejected value leaves no trace there
    // and its message ends up in the red answer.
    system.Register(Abstraction::ITerminal::OneArgMethod([&ran](const std::string& value) {
                        if (value.find_first_not_of("0123456789") != std::string::npos)
                            throw std::invalid_argument("\"" + value + "\" is not a whole number");
                        ran.push_back("coins " + value);
                    }),
                    "coins");
    struct Case
    {
        const char* input;
        const char* answer;
    };
    // Names are matched in lower case with outer blanks ignored, and words after the first
    // argument are dropped. The presence of an argument selects the kind of method, so "reset now"
    // and a bare "coins" both count as unregistered although the names exist with the other kind.
    const Case cases[] = {
        {"RESET", "<color=green>Method reset has been invoked!</color>"},
        {"  reset  ", "<color=green>Method reset has been invoked!</color>"},
        {"coins 50 extra", "<color=green>Method coins : 50 has been invoked!</color>"},
        {"coins lots", "<color=red>Method coins failed: \"lots\" is not a whole number</color>"},
        {"reset now", "<color=red>Method reset has not been registered yet!</color>"},
        {"coins", "<color=red>Method coins has not been registered yet!</color>"},
        {"fps x", "<color=red>Method fps has not been registered yet!</color>"},
        {"unknown", "<color=red>Method unknown has not been registered yet!</color>"},
        {"   ", "<color=red>Input is Invalid!</color>"},
    };
    Engine::LogCapture capture;
    for (const Case& c : cases)
        EXPECT_EQ(system.InvokeMethod(c.input), c.answer) << c.input;
    EXPECT_EQ(ran, (std::vector<std::string>{"reset", "reset", "coins 50"}));
    // The handler hears of "lots" even though the method threw, but not of lookups that failed or
    // of blank input.
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"reset()", "reset()", "coins(50)", "coins(lots)"}));
    EXPECT_TRUE(capture.Contains("\"lots\" is not a whole number", Engine::LogLevel::Warning));
}

TEST_F(TerminalTest, RegistrationProblemsAreWarnedAndTheFirstCommandKept)
{
    TerminalSystem& system = Loaded();
    Engine::LogCapture capture;
    int fpsToggles = 0;
    // Collides with the system's own "fps" command, since names are compared in lower case.
    system.Register(Abstraction::ITerminal::ZeroArgMethod([&fpsToggles] { ++fpsToggles; }), "Fps");
    EXPECT_TRUE(capture.Contains("Method fps has been registered before!", Engine::LogLevel::Warning));
    system.Register(Abstraction::ITerminal::ZeroArgMethod(), "empty");
    EXPECT_TRUE(capture.Contains("Method is null!", Engine::LogLevel::Warning));
    system.Register(Abstraction::ITerminal::ZeroArgMethod([] {}), "");
    EXPECT_TRUE(capture.Contains("MethodName is null!", Engine::LogLevel::Warning));
    Core::FpsCounter* fps = system.View()->Fps();
    ASSERT_NE(fps, nullptr);
    EXPECT_FALSE(fps->IsShown());
    system.InvokeMethod("FPS");
    EXPECT_TRUE(fps->IsShown());
    // The built-in command answered, so the rejected registration did not replace it.
    EXPECT_EQ(fpsToggles, 0);
}

TEST_F(TerminalTest, TabOpensTheInputAndReturnRunsTheTypedCommand)
{
    TerminalSystem& system = Loaded();
    TerminalUI* ui = system.View();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(system.ViewObject()->Name(), "Terminal");
    EXPECT_TRUE(system.WaitForLoading().IsCompleted());
    // The output's strip, backdrop and all, shows only while there is an answer to read.
    Engine::Transform* strip = system.ViewObject()->GetTransform().Find("Output");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->Owner().ActiveSelf());
    int runs = 0;
    system.Register(Abstraction::ITerminal::ZeroArgMethod([&runs] { ++runs; }), "ping");
    Press(Engine::Key::Tab);
    ASSERT_TRUE(ui->IsOpen());
    Press(Engine::Key::Return); // blank: nothing runs, the input stays open
    EXPECT_TRUE(ui->IsOpen());
    Type("pi!ng"); // '!' is not accepted
    // A two-byte non-ASCII character is dropped as well; otherwise the text would no longer match
    // "ping".
    Type("\xC3\xA9");
    Press(Engine::Key::Return);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ui->IsOpen());
    EXPECT_EQ(ui->OutputText(), "<color=green>Method ping has been invoked!</color>");
    EXPECT_TRUE(strip->Owner().ActiveSelf());
    // Frames last 0.02 s. The release step in Press has already used one, so 196 more make 197
    // frames, or 3.94 s, and the answer is still up. Four more make 201 frames, or 4.02 s, and it
    // is gone.
    world.Step(196); // nearly 4 s of real time since the command ran
    EXPECT_EQ(ui->OutputText(), "<color=green>Method ping has been invoked!</color>");
    world.Step(4);
    EXPECT_EQ(ui->OutputText(), "");
    EXPECT_FALSE(strip->Owner().ActiveSelf());
    // "terminaloff" hides the whole view.
    EXPECT_EQ(ui->Submit("terminaloff"), "<color=green>Method terminaloff has been invoked!</color>");
    EXPECT_FALSE(system.ViewObject()->ActiveSelf());
}

TEST_F(TerminalTest, TheFpsFigureDividesTheFramesByTheRealTimeTheyTook)
{
    TerminalSystem& system = Loaded();
    system.InvokeMethod("fps");
    // 60 frames of 0.02 s span 1.2 s, enough for a figure to be ready: 60 / 1.2 = 50.
    world.Step(60);
    Core::FpsCounter* fps = system.View()->Fps();
    EXPECT_EQ(fps->CurrentFps(), 50); // 0.02 s frames
    struct Case
    {
        int fps;
        const char* text;
    };
    // Each colour's lower limit is exclusive: 50 is no longer green, 40 no longer yellow and 30 no
    // longer orange.
    for (const Case c : {Case{51, "<color=green>FPS 51</color>"}, Case{50, "<color=yellow>FPS 50</color>"},
                         Case{41, "<color=yellow>FPS 41</color>"}, Case{40, "<color=orange>FPS 40</color>"},
                         Case{30, "<color=red>FPS 30</color>"}})
        EXPECT_EQ(Core::FpsCounter::Text(c.fps), c.text);
}

TEST(TerminalLoadTest, AMissingTemplateIsWarnedAndFailsTheWait)
{
    Engine::Testing::CoreTestWorld world;
    Engine::LogCapture capture;
    TerminalSystem terminal(nullptr);
    // Taken before the first step, so the task is handed out while loading is still undecided and
    // must be failed later instead of being left pending.
    Engine::Task<void> wait = terminal.WaitForLoading();
    world.Step();
    EXPECT_TRUE(capture.Contains("Terminal System Initialize failed!", Engine::LogLevel::Warning));
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsFaulted());
    EXPECT_EQ(terminal.View(), nullptr);
    // Without a view even the built-in "fps" is unknown, but InvokeMethod still answers normally.
    EXPECT_EQ(terminal.InvokeMethod("fps"), "<color=red>Method fps has not been registered yet!</color>");
}

} // namespace
