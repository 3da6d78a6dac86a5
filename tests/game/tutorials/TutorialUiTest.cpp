// The tutorial overlay as the pointer meets it: while it shows only the focused object takes a tap, a text
// closes on a tap once a second has passed, a hint that waits for its action ignores taps and one that is not
// tap-to-skip lets them through, holes need a point in front of the camera, and a focus puts back what it
// changed.
#include "game/tutorials/TutorialUi.h"

#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedInput.h"
#include "engine/ui/UiRaycaster.h"
#include "game/templates/TutorialTemplates.h"
#include "game/templates/WidgetLayout.h"
#include "game/tutorials/FirstTutorial.h"
#include "game/tutorials/TutorialIndicator.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace {

using Tutorials::ETextPanelPosition;
using UI::Tutorial::TutorialUi;

// Every test starts with one overlay and two game buttons on a canvas of their own. Taps go in as
// screen points through ScriptedInput, so what stands on top decides who gets them, and a button
// that is hit adds its name to clicks.
class TutorialUiTest : public ::testing::Test
{
protected:
    TutorialUiTest()
    {
        Engine::World& scene = world.GetWorld();
        scene.CreateObject("UIEventSystem").AddComponent<Engine::EventSystem>();
        Templates::TutorialTemplates::Register(scene);
        overlay = &Templates::TutorialTemplates::AddTutorialUi(scene);
        Engine::SceneObject& game = scene.CreateObject("GameCanvas");
        // The game canvas sorts at 5, well below the 31 that a focused object's canvas gets while
        // the overlay shows.
        game.AddComponent<Engine::Canvas>().SetSortingOrder(5);
        game.AddComponent<Engine::CanvasScaler>().SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
        game.AddComponent<Engine::UiRaycaster>();
        // The buttons are 300 wide and their positions lie 500 apart, so they do not overlap and a
        // tap on one cannot land on the other.
        left = &MakeButton(game, "Left", -250.0f);
        right = &MakeButton(game, "Right", 250.0f);
        world.Step(2);
    }

    Engine::Button& MakeButton(Engine::SceneObject& canvas, const char* name, float x)
    {
        Engine::Button& button =
            Templates::Layout::PictureButton(canvas, name, "White", Engine::Vector2(0.5f),
                                             Engine::Vector2(x, -300.0f), Engine::Vector2(300.0f, 200.0f));
        // The listener keeps the bare name pointer, so a name must outlive the button. The string
        // literals passed by the constructor do.
        button.OnClick().AddListener(Engine::Delegate<void()>([this, name] { clicks.push_back(name); }));
        return button;
    }

    void Tap(const Engine::SceneObject& object)
    {
        const auto point = Engine::ScriptedInput::ScreenPointOf(object);
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on without a tap.
        ASSERT_TRUE(point.has_value());
        Engine::ScriptedInput::TapScreen(world.GetWorld(), *point);
        world.Step(3);
    }
    void TapOverlay() { Tap(overlay->Button()->Owner()); }
    // A world step is 0.02 s, and adding 0.5 rounds to the nearest step instead of cutting: 1.2 s
    // makes 60 steps, 0.1 s makes 5.
    void StepSeconds(float seconds) { world.Step(static_cast<std::int64_t>(seconds / 0.02f + 0.5f)); }

    Engine::Testing::CoreTestWorld world;
    TutorialUi* overlay = nullptr;
    Engine::Button* left = nullptr;
    Engine::Button* right = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(TutorialUiTest, WhileTheOverlayShowsOnlyTheFocusedObjectTakesATap)
{
    Tap(left->Owner());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"})) << "no overlay: the game takes taps";
    clicks.clear();

    overlay->ShowUiObject(left->Owner(), &left->GetTransform(), false, false, false);
    EXPECT_TRUE(overlay->IsHandShown());
    Tap(right->Owner());
    // The second tap on the other button comes more than a second later, so the block cannot be
    // the short delay that a text has before it closes.
    StepSeconds(1.2f);
    Tap(right->Owner());
    EXPECT_TRUE(clicks.empty()) << "the overlay covers everything else";
    Tap(left->Owner());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"})) << "the focused button stands above it";
    EXPECT_TRUE(overlay->BlockGameplay()) << "a focus is not tapped away";

    overlay->OnTutorialDone();
    // The canvas that the focus added is looked for after two steps. The sorting of a canvas the
    // object already owned is back at once, as AFocusedObjectWithItsOwnCanvasGetsItsSortingBack
    // checks without a step.
    world.Step(2);
    EXPECT_EQ(left->Owner().GetComponent<Engine::Canvas>(), nullptr)
        << "the added canvas goes with the focus";
    clicks.clear();
    Tap(right->Owner());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
}

TEST_F(TutorialUiTest, ATextClosesOnATapOnceASecondHasPassedAndCallsItsCallbackOnce)
{
    Tutorials::FirstTutorial step({.Name = "Opening",
                                   .Kind = "FirstTutorial",
                                   .IsGamePlayTutorial = true,
                                   .TutorialTexts = {{"Tutorial_Welcome", "Roll the [green]dice[/green]"}}});
    // The callback holds a reference to this counter, so the counter has to live as long as the
    // overlay may still call it.
    int done = 0;
    overlay->ShowText(step, Engine::Delegate<void()>([&done] { ++done; }), ETextPanelPosition::MiddleTop,
                      true);
    EXPECT_TRUE(overlay->IsTextShown());
    // The short [green] tag of the source text comes out as a colour tag with a size tag inside
    // it.
    EXPECT_EQ(overlay->Text(), "Roll the <color=#32cd32><size=45>dice</size></color>");
    EXPECT_TRUE(overlay->IsTapToContinueShown());
    StepSeconds(0.8f);
    TapOverlay(); // lands about 0.9 s after the text
    EXPECT_EQ(done, 0);
    // Counting the steps made here, 40 for the wait, 3 in the first tap and 5 more give 48, or
    // 0.96 s. The 3 steps of the second tap carry it to 1.02 s, just past the limit.
    StepSeconds(0.1f);
    TapOverlay();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(overlay->BlockGameplay());
    // A tap after the text has closed must not run the callback a second time.
    TapOverlay();
    EXPECT_EQ(done, 1);
    Tap(left->Owner());
    // The list was not cleared before, so a single entry also shows that the overlay taps above
    // reached neither game button.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
}

TEST_F(TutorialUiTest, HintsEitherWaitForTheirActionOrLetTheGameTakeTheTaps)
{
    int done = 0;
    overlay->ShowHintText("Wait", Engine::Delegate<void()>([&done] { ++done; }), ETextPanelPosition::Top,
                          true, true);
    // 75 steps take the hint past the one second after which a plain text would close, so it is
    // the waiting that holds it open and not the delay.
    StepSeconds(1.5f);
    TapOverlay();
    EXPECT_EQ(done, 0) << "a hint waiting for its action ignores taps";
    Tap(left->Owner());
    EXPECT_TRUE(clicks.empty());
    // Ending the tutorial is what runs the callback of a waiting hint. The tap before it left the
    // count at 0.
    overlay->OnTutorialDone();
    EXPECT_EQ(done, 1);

    // With both flags false the hint is display only: the tap reaches the game button and the text
    // stays up.
    overlay->ShowHintText("Careful", {}, ETextPanelPosition::Top, false, false);
    EXPECT_TRUE(overlay->IsTextShown());
    Tap(left->Owner());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"})) << "the trap hint stays while the game is played";
    EXPECT_TRUE(overlay->IsTextShown());
}

TEST_F(TutorialUiTest, AHoleNeedsAPointInFrontOfTheCameraAndOpensWithThePressingHand)
{
    Engine::SceneObject& eye = world.GetWorld().CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Engine::Camera>();
    // The camera is left at its default place and direction. From there a point at z -5 lies
    // behind it and one at z 5 in front.
    world.Step(1);
    overlay->AddWorldHole(Engine::Vector3(0.0f, 0.0f, -5.0f), Engine::Vector3(0.0f, 0.0f, -5.0f),
                          Engine::Vector2(200.0f), {});
    // A refused hole must leave no trace, because an overlay that blocked the game without an
    // opening would give the player nothing to tap.
    EXPECT_EQ(overlay->HoleCount(), 0u);
    EXPECT_FALSE(overlay->BlockGameplay()) << "the overlay stays as it was";
    overlay->AddWorldHole(Engine::Vector3(0.0f, 0.0f, 5.0f), Engine::Vector3(0.0f, 0.0f, 5.0f),
                          Engine::Vector2(200.0f), {});
    EXPECT_EQ(overlay->HoleCount(), 1u);
    EXPECT_TRUE(overlay->BlockGameplay());
    EXPECT_FALSE(overlay->IsPressingHandShown());
    // The hand is absent right after the hole is added and has to be there 25 steps later.
    StepSeconds(0.5f);
    EXPECT_TRUE(overlay->IsPressingHandShown()) << "the hand presses once the hole has opened";
    overlay->OnTutorialDone();
    world.Step(1);
    EXPECT_EQ(overlay->HoleCount(), 0u);
    EXPECT_FALSE(overlay->IsPressingHandShown());
}

TEST_F(TutorialUiTest, AFocusedObjectWithItsOwnCanvasGetsItsSortingBack)
{
    // This canvas exists before the focus, so the overlay has to borrow it: it raises 7 to 31 with
    // the override on, and must remember both values to put them back.
    auto& own = right->Owner().AddComponent<Engine::Canvas>();
    own.SetSortingOrder(7);
    right->Owner().AddComponent<Engine::UiRaycaster>();
    overlay->ShowUiObject(right->Owner(), &right->GetTransform(), false, false, false);
    EXPECT_TRUE(own.OverrideSorting());
    EXPECT_EQ(own.SortingOrder(), 31);
    overlay->OnTutorialDone();
    EXPECT_FALSE(own.OverrideSorting());
    EXPECT_EQ(own.SortingOrder(), 7);
    EXPECT_NE(right->Owner().GetComponent<Engine::UiRaycaster>(), nullptr) << "its own raycaster stays";
}

TEST_F(TutorialUiTest, TheNewestOverlayReplacesAnOlderOne)
{
    TutorialUi& newer = Templates::TutorialTemplates::AddTutorialUi(world.GetWorld());
    // No step runs between the creation and these checks, so the replacement happens inside
    // AddTutorialUi itself.
    EXPECT_EQ(TutorialUi::TUTORIAL_UI(), &newer);
    EXPECT_TRUE(overlay->IsDestroyed());
}

} // namespace

namespace {

TEST(TutorialIndicatorTest, AnIndicatorGrowsInPlaceUnderItsTarget)
{
    Engine::Testing::CoreTestWorld world;
    Templates::TutorialTemplates::Register(world.GetWorld());
    TutorialUi& overlay = Templates::TutorialTemplates::AddTutorialUi(world.GetWorld());
    auto* indicator = overlay.Owner().GetComponent<UI::Tutorial::TutorialIndicator>();
    ASSERT_NE(indicator, nullptr);
    Engine::SceneObject& target = world.GetWorld().CreateObject("Target");
    // The offset is in the target's own space: the mark becomes its child, so it moves along with
    // the target.
    Engine::SceneObject* mark = indicator->AddIndicatorForObject(target, Engine::Vector3(0.0f, 2.0f, 0.0f));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetTransform().Parent(), &target.GetTransform());
    EXPECT_EQ(mark->GetTransform().LocalPosition(), Engine::Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_FLOAT_EQ(mark->GetTransform().LocalScale().x, 10.0f);
    // 30 steps are 0.6 s, a little over the half second in which the scale goes from 10 down to 1.
    world.Step(30);
    EXPECT_NEAR(mark->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "1 after 0.5 s";
}

} // namespace
