/*
 * Sends pointer input through the UI and checks which objects are hit and which events, clicks and
 * value changes follow. Raycasts are first tested on their own by listing names from the topmost
 * hit down. The other tests move the shared pointer state or use scripted taps and then step the
 * world, since events are delivered while frames run. Hits on a child without a handler go up to
 * the nearest ancestor that has one, which the button, toggle and scroll view tests rely on.
 */
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScriptedInput.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/CoreTestWorld.h"
#include "support/PresentationTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::AddButton;
using Testing::AddImage;
using Testing::AddRect;
using Testing::CoreTestWorld;
using Testing::OverlayCanvas;
using Testing::ScreenOf;

// Keeps the raycast's own order, so the comparisons check the stacking as well as the set of hits.
std::vector<std::string> HitNames(Vector2 screen)
{
    std::vector<std::string> names;
    for (const UiRaycastHit& hit : EventSystem::RaycastAll(screen)) {
        names.push_back(hit.object->Name());
    }
    return names;
}

// Records the pointer events it hears.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler
{
public:
    // In order of arrival. Because the component also implements the drag handlers, an object that
    // carries it takes drags itself.
    std::vector<std::string> events;
    void OnPointerDown(PointerEvent&) override { events.push_back("down"); }
    void OnPointerUp(PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(PointerEvent&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEvent&) override { events.push_back("begin"); }
    void OnDrag(PointerEvent&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEvent&) override { events.push_back("end"); }
};

class PointerEventsTest : public ::testing::Test
{
protected:
    CoreTestWorld world;

    void Tap(Vector2 screen)
    {
        // The scripted tap needs frames to play out; after two of them the press, the release and
        // any click have been delivered.
        ScriptedInput::TapScreen(world.GetWorld(), screen);
        world.Step(2);
    }
    // Presses at `from`, moves in `steps` frames to `to`, releases there.
    void Drag(Vector2 from, Vector2 to, int steps)
    {
        // Dragging from 0 to 400 in 4 steps visits 100, 200, 300 and 400, one frame each, and then
        // releases at the last point. The first frame presses without moving, so the press is
        // handled at the starting point.
        InputState& input = Input::State();
        input.SetPointer(from, true);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            input.SetPointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), true);
            world.Step();
        }
        input.SetPointer(to, false);
        world.Step();
    }
};

TEST_F(PointerEventsTest, RaycastReturnsEveryHitTopmostFirst)
{
    OverlayCanvas low("Low", 0);
    OverlayCanvas high("High", 5);
    AddImage(low.Root(), "Back", Vector2(0), Vector2(400));
    Image& front = AddImage(low.Root(), "Front", Vector2(0), Vector2(200));
    AddImage(front.GetTransform(), "Child", Vector2(0), Vector2(100));
    AddImage(high.Root(), "Popup", Vector2(0), Vector2(50));
    Image& offToSide = AddImage(low.Root(), "Aside", Vector2(300, 0), Vector2(100));
    Canvas::ForceUpdateCanvases();

    EXPECT_THAT(HitNames(ScreenOf(Vector2(0))), ::testing::ElementsAre("Popup", "Child", "Front", "Back"));
    // At 75 from the centre the point is outside Popup, which reaches 25, and Child, which reaches
    // 50, but inside Front and Back, which reach 100 and 200.
    EXPECT_THAT(HitNames(ScreenOf(Vector2(75, 0))), ::testing::ElementsAre("Front", "Back"));
    EXPECT_THAT(HitNames(ScreenOf(Vector2(300, 0))), ::testing::ElementsAre("Aside"));

    // Sibling order decides between siblings; a canvas's sorting order between canvases.
    offToSide.GetTransform().SetAsFirstSibling();
    // Moved to the front last, this image ends up as the first sibling, below both Aside and Back.
    // Its child moves with it but still lies above its own parent.
    front.GetTransform().SetAsFirstSibling();
    high.canvas->SetSortingOrder(-1);
    EXPECT_THAT(HitNames(ScreenOf(Vector2(0))), ::testing::ElementsAre("Back", "Child", "Front", "Popup"));
}

TEST_F(PointerEventsTest, RaycastSkipsWhatCannotBeHit)
{
    OverlayCanvas overlay;
    Image& plain = AddImage(overlay.Root(), "Plain", Vector2(0), Vector2(400));
    Image& notTarget = AddImage(overlay.Root(), "NotTarget", Vector2(0), Vector2(400));
    notTarget.SetRaycastTarget(false);
    Image& disabled = AddImage(overlay.Root(), "Disabled", Vector2(0), Vector2(400));
    disabled.SetEnabled(false);
    RectTransform& group = AddRect(overlay.Root(), "Group", Vector2(0), Vector2(400));
    group.Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    AddImage(group.GetTransform(), "InPassGroup", Vector2(0), Vector2(400));
    // The viewport covers x from -200 to 0. The image inside is shifted by 100 and so spans -200
    // to 200 around the screen's centre, of which the mask leaves the left half.
    RectTransform& viewport = AddRect(overlay.Root(), "Viewport", Vector2(-100, 0), Vector2(200, 400));
    viewport.Owner().AddComponent<RectMask>();
    AddImage(viewport.GetTransform(), "Masked", Vector2(100, 0), Vector2(400));
    SceneObject& nested = SceneObject::Create("Nested", &overlay.Root());
    // A nested canvas without a raycaster of its own: its image is drawn over the others but never
    // appears among the hits.
    nested.AddComponent<Canvas>();
    AddImage(nested.GetTransform(), "NoRaycaster", Vector2(0), Vector2(400));
    Canvas::ForceUpdateCanvases();

    // Inside the mask's half the masked image is hit, outside it is not.
    EXPECT_THAT(HitNames(ScreenOf(Vector2(-50, 0))), ::testing::ElementsAre("Masked", "Plain"));
    EXPECT_THAT(HitNames(ScreenOf(Vector2(50, 0))), ::testing::ElementsAre("Plain"));
    (void)plain;
}

TEST_F(PointerEventsTest, TapDeliversDownUpAndClickToTheTopmostHandler)
{
    OverlayCanvas overlay;
    Button& button = AddButton(overlay.Root(), "Play", Vector2(0, -200), Vector2(300, 120));
    AddImage(button.GetTransform(), "Icon", Vector2(0), Vector2(60)); // clicks go up to the button
    auto& recorder = button.Owner().AddComponent<Recorder>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });

    Tap(ScreenOf(Vector2(0, -200)));
    EXPECT_EQ(clicks, 1);
    // The click comes after the release, since it depends on where the pointer is let go.
    EXPECT_THAT(recorder.events, ::testing::ElementsAre("down", "up", "click"));

    Tap(ScreenOf(Vector2(0, 200))); // misses
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(ScreenOf(Vector2(0, -200)));
    EXPECT_EQ(clicks, 1);
    // Switched back on so that the group added next is the only thing blocking the click.
    button.SetInteractable(true);
    button.Owner().AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(ScreenOf(Vector2(0, -200)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ReleasingElsewhereOrDraggingAwayGivesNoClick)
{
    OverlayCanvas overlay;
    Button& button = AddButton(overlay.Root(), "Button", Vector2(0), Vector2(200));
    auto& recorder = button.Owner().AddComponent<Recorder>();
    // The button reaches 100 from its centre, so the release at 400 is well outside. The four
    // steps give four drag events, with the drag's beginning reported before the first of them.
    Drag(ScreenOf(Vector2(0)), ScreenOf(Vector2(400, 0)), 4);
    // The button handles drags too (the recorder), so the drag stays on it; released outside: no click.
    EXPECT_THAT(recorder.events,
                ::testing::ElementsAre("down", "begin", "drag", "drag", "drag", "drag", "up", "end"));
}

TEST_F(PointerEventsTest, DragInsideScrollViewMovesContentAndCancelsTheButtonsClick)
{
    OverlayCanvas overlay;
    RectTransform& viewport = AddRect(overlay.Root(), "Scroll", Vector2(0), Vector2(400, 200));
    // Gives the viewport a graphic to hit where no card lies, so drags can also start on empty
    // ground.
    AddImage(viewport.GetTransform(), "Background", Vector2(0), Vector2(400, 200));
    viewport.Owner().AddComponent<RectMask>();
    auto& scroll = viewport.Owner().AddComponent<ScrollView>();
    RectTransform& content = AddRect(viewport.GetTransform(), "Content", Vector2(0), Vector2(1200, 200));
    scroll.SetContent(&content);
    scroll.SetAxes(true, false);
    scroll.SetInertia(false);
    Button& card = AddButton(content.GetTransform(), "Card", Vector2(0), Vector2(100));
    int clicks = 0;
    card.OnClick().AddListener([&clicks] { ++clicks; });
    // Content of 1200 in a view of 400 can move 400 either way. The normalized position is (400 -
    // x) / 800, so 0 gives 0.5, -400 gives 1 and 400 gives 0.
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0.5f, 1e-4f);

    // The press lands on the card, but the card does not handle drags, so the scroll view above it
    // takes the drag and the click is lost. Inertia is off, so the content stops exactly where the
    // pointer did.
    Drag(ScreenOf(Vector2(0)), ScreenOf(Vector2(-150, 30)), 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.AnchoredPosition().x, -150.0f, 1e-3f);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-3f); // vertical is off

    // Clamped: the content cannot be dragged past its end.
    Drag(ScreenOf(Vector2(0)), ScreenOf(Vector2(-2000, 0)), 2);
    EXPECT_NEAR(content.AnchoredPosition().x, -400.0f, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 1.0f, 1e-4f);
    scroll.SetNormalizedPosition(Vector2(0.0f));
    EXPECT_NEAR(content.AnchoredPosition().x, 400.0f, 1e-3f);

    // The content was just moved to 400 and took the card with it, while the view ends at 200.
    Tap(ScreenOf(Vector2(400, 0))); // the card now lies outside the viewport's mask
    EXPECT_EQ(clicks, 0);
    scroll.SetContentPosition(Vector2(0));
    Tap(ScreenOf(Vector2(0)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ToggleFlipsOnTapAndShowsItsCheck)
{
    OverlayCanvas overlay;
    Image& background = AddImage(overlay.Root(), "Music", Vector2(0), Vector2(160, 80));
    auto& toggle = background.Owner().AddComponent<Toggle>();
    Image& check = AddImage(background.GetTransform(), "Check", Vector2(0), Vector2(40));
    toggle.SetCheckGraphic(&check);
    std::vector<bool> heard;
    toggle.OnValueChanged().AddListener([&heard](bool on) { heard.push_back(on); });
    EXPECT_FALSE(check.IsEnabled());

    Tap(ScreenOf(Vector2(0)));
    // The check is now shown in the middle of the toggle, and a tap there must still reach the
    // toggle.
    Tap(ScreenOf(Vector2(0)));
    // Updates the check graphic but tells no listener, so the list keeps its two entries.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_THAT(heard, ::testing::ElementsAre(true, false));
    EXPECT_TRUE(check.IsEnabled());
}

TEST_F(PointerEventsTest, ScriptPressFindsWidgetsByNameOrPathAndGoesThroughTheRaycast)
{
    OverlayCanvas overlay("MainCanvas");
    RectTransform& menu = AddRect(overlay.Root(), "Menu", Vector2(0), Vector2(1080, 1920));
    Button& play = AddButton(menu.GetTransform(), "PlayButton", Vector2(0, -300), Vector2(300, 120));
    int clicks = 0;
    play.OnClick().AddListener([&clicks] { ++clicks; });

    // Success means that the widget was found; the click itself arrives with the frames that
    // follow.
    EXPECT_TRUE(ScriptedInput::Press(world.GetWorld(), "PlayButton"));
    world.Step(2);
    EXPECT_TRUE(ScriptedInput::Press(world.GetWorld(), "MainCanvas/Menu/PlayButton"));
    world.Step(2);
    EXPECT_EQ(clicks, 2);

    LogCapture log;
    EXPECT_FALSE(ScriptedInput::Press(world.GetWorld(), "NoSuchButton"));
    EXPECT_FALSE(ScriptedInput::Press(world.GetWorld(), "MainCanvas/Menu/Missing"));

    // A cover over the button takes the tap, as it would for a player.
    Image& cover = AddImage(overlay.Root(), "Blocker", Vector2(0), Vector2(1080, 1920));
    // Still returns true, since the button exists. The tap goes to its screen position and hits
    // the cover, a later sibling of the menu, and the log names what was in the way.
    EXPECT_TRUE(ScriptedInput::Press(world.GetWorld(), "PlayButton"));
    world.Step(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.Contains("covered by \"Blocker\""));

    // Through the headless backend's script.
    cover.Owner().SetActive(false);
    ScriptedInput::Attach(world.Backend(), world.GetWorld());
    // The button's centre is 300 below the screen's centre, at (540, 960 - 300), so the press by
    // name and the tap by pixel each add one click to the two counted so far.
    auto script = HeadlessScript::Parse("press PlayButton\nstep 2\ntap 540 660\nstep 2\n");
    ASSERT_TRUE(script);
    EXPECT_TRUE(world.Backend().RunScript(*script));
    EXPECT_EQ(clicks, 4);
}

} // namespace
} // namespace Engine
