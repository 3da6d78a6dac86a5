// The interface focus toolkit of the guides: a screen's items found by screen and id, an item lifted over
// a block screen so that it alone takes taps (and put back as it was), and the arrow's turn per direction.
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"
#include "game/managements/gameplay/mission/UiTutorialArrow.h"
#include "game/managements/gameplay/mission/UiTutorialController.h"
#include "game/managements/gameplay/mission/UiTutorialData.h"
#include "support/CoreTestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Managements::Gameplay::Mission::EArrowDirection;
using Managements::Gameplay::Mission::UiTutorialArrow;
using Managements::Gameplay::Mission::UiTutorialController;
using Managements::Gameplay::Mission::UiTutorialData;
using Managements::Gameplay::Mission::UiTutorialDataItem;
using Voskari::UIDomain::Abstraction::ECanvasType;

// Sets up one screen with a single item and checks four lookups: a hit, a wrong id on a known
// screen, an unknown screen, and the same hit once more after the screen is destroyed.
TEST(UiTutorialFocusTest, ItemsAreFoundByScreenAndIdAndAnUnknownScreenIsLogged)
{
    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject& screen = Engine::SceneObject::Create("UpgradeScreen");
    Engine::SceneObject& button = Engine::SceneObject::Create("UpgradeButton", &screen.GetTransform());
    screen.SetActive(false); // set up before it wakes, as a screen builder does
    auto& data = screen.AddComponent<UiTutorialData>();
    data.SetScreenName("UpgradeHeroScreen");
    // The item gets an id and an object but no arrow point, which is what makes the ArrowPoint
    // check below fall back to the button's own transform.
    data.SetItems({{"Upgrade", Engine::Ref<Engine::SceneObject>(&button)}});
    screen.SetActive(true); // it enters the table when it wakes

    const auto found = UiTutorialData::GetUiTutorialDataItem("UpgradeHeroScreen", "Upgrade");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Item.Get(), &button);
    EXPECT_EQ(found->ArrowPoint(), &button.GetTransform()) << "without a point of its own, the item's";
    // A known screen with an unknown id gives an empty optional, so callers have to test the
    // result before they read it.
    EXPECT_FALSE(UiTutorialData::GetUiTutorialDataItem("UpgradeHeroScreen", "Close").has_value());

    Engine::LogCapture log;
    EXPECT_FALSE(UiTutorialData::GetUiTutorialDataItem("DailyRewardScreen", "Claim").has_value());
    // The message is matched by its exact wording and at error level, so rewording it in the
    // lookup breaks this check.
    EXPECT_TRUE(log.Contains("DailyRewardScreen not founded", Engine::LogLevel::Error));

    // The table must not outlive the screen: after the destroy and one frame, the pair that was
    // found above gives nothing.
    Engine::Destroy(&screen);
    world.Step();
    EXPECT_FALSE(UiTutorialData::GetUiTutorialDataItem("UpgradeHeroScreen", "Upgrade").has_value());
}

// Walks the controller through focus, change of focus and end of focus with two kinds of item: one
// without a canvas, which has to be given one, and one with its own canvas, which has to get its
// old sorting back.
TEST(UiTutorialFocusTest, AFocusedItemIsLiftedOverTheBlockScreenAndPutBackAsItWas)
{
    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject& block = Engine::SceneObject::Create("BlockScreen");
    auto& blockCanvas = block.AddComponent<Engine::Canvas>();
    // Off at the start, so that the later ActiveSelf check proves that FocusObject switched it on.
    block.SetActive(false);
    auto& arrow = Engine::SceneObject::Create("Arrow").AddComponent<UiTutorialArrow>();
    auto& controller = Engine::SceneObject::Create("Focus").AddComponent<UiTutorialController>();
    controller.SetParts(&block, &blockCanvas, &arrow);

    Engine::SceneObject& plain = Engine::SceneObject::Create("Play");
    auto& playButton = plain.AddComponent<Engine::Button>();
    Engine::SceneObject& withCanvas = Engine::SceneObject::Create("Tab");
    auto& ownCanvas = withCanvas.AddComponent<Engine::Canvas>();
    // 7 differs from FOCUS_ORDER, so the checks can tell a lifted canvas from a restored one. The
    // override flag is left as the canvas was created, and it too has to come back.
    ownCanvas.SetSortingOrder(7);
    world.Step();

    int steps = 0;
    // Counts the calls by reference, so steps must stay alive as long as the button can still
    // invoke the delegate.
    const Engine::Delegate<void()> next([&steps] { ++steps; });
    // The empty third value means no arrow point, so the arrow is expected under the item itself.
    // The button is what carries the next callback, and the last value picks the sorting layer.
    controller.FocusObject({"Play",
                            Engine::Ref<Engine::SceneObject>(&plain),
                            {},
                            Engine::Ref<Engine::Button>(&playButton),
                            EArrowDirection::LeftToRight,
                            ECanvasType::ScreenCanvas},
                           true, next);
    EXPECT_TRUE(block.ActiveSelf());
    EXPECT_EQ(blockCanvas.SortingOrder(), UiTutorialController::BLOCK_SCREEN_ORDER);
    // The layer name is the name of the ECanvasType value passed in, so renaming that value or the
    // layer breaks the match.
    EXPECT_EQ(blockCanvas.SortingLayerName(), "ScreenCanvas");
    auto* lifted = plain.GetComponent<Engine::Canvas>();
    // An assertion rather than an expectation, since the next lines dereference the pointer.
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->OverrideSorting());
    EXPECT_EQ(lifted->SortingOrder(), UiTutorialController::FOCUS_ORDER);
    // The canvas alone is not enough: the lifted item needs a raycaster too, because it has to
    // take taps above the block screen.
    EXPECT_NE(plain.GetComponent<Engine::UiRaycaster>(), nullptr);
    EXPECT_EQ(arrow.GetTransform().Parent(), &plain.GetTransform());
    playButton.OnClick().Invoke();
    EXPECT_EQ(steps, 1);

    // Focusing another item ends the first focus: what was added goes, the button no longer steps.
    controller.FocusObject({"Tab", Engine::Ref<Engine::SceneObject>(&withCanvas)}, true, {});
    // The added components are looked for after a frame, not straight after the change of focus.
    world.Step();
    EXPECT_EQ(plain.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Engine::UiRaycaster>(), nullptr);
    // The button itself stays on the item; just the callback is gone, so a second click leaves
    // steps at 1.
    playButton.OnClick().Invoke();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(withCanvas.GetComponent<Engine::Canvas>(), &ownCanvas) << "a canvas the item has is reused";
    EXPECT_EQ(ownCanvas.SortingOrder(), UiTutorialController::FOCUS_ORDER);

    controller.DisableFocus();
    world.Step();
    EXPECT_EQ(withCanvas.GetComponent<Engine::Canvas>(), &ownCanvas);
    // Back from FOCUS_ORDER to the 7 set above: the controller has to remember the old order
    // before it overwrites it, and must not remove a canvas it did not add.
    EXPECT_EQ(ownCanvas.SortingOrder(), 7);
    EXPECT_FALSE(ownCanvas.OverrideSorting());
    EXPECT_FALSE(block.ActiveSelf());
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
    EXPECT_FALSE(controller.IsFocusing());
}

TEST(UiTutorialFocusTest, TheArrowTurnsToItsDirection)
{
    // An unturned arrow points down, hence 0 for both Default and UpToDown. Counted
    // counter-clockwise, a quarter turn of 90 then makes it point right, and -90 makes it point
    // left.
    const std::pair<EArrowDirection, float> cases[] = {{EArrowDirection::Default, 0.0f},
                                                       {EArrowDirection::UpToDown, 0.0f},
                                                       {EArrowDirection::DownToUp, 180.0f},
                                                       {EArrowDirection::LeftToRight, 90.0f},
                                                       {EArrowDirection::RightToLeft, -90.0f}};
    for (const auto& [direction, angle] : cases) {
        // The comparison is exact, so an equivalent angle such as 270 in place of -90 would fail.
        EXPECT_EQ(UiTutorialArrow::AngleOf(direction), angle);
    }
}

} // namespace
