/*
 * Checks when a widget counts as ready for scripted input and how a script waits on that state.
 * The first test asks IsReady directly while it turns one blocker after another on and off. The
 * second attaches ScriptedInput to the headless backend, then runs a parsed script whose wait must
 * hold until a component enables the button on a chosen frame. Clicks, frames run and the returned
 * Status together show how far the script came.
 */
#include "engine/ui/ScriptedInput.h"

#include "engine/backend/headless/HeadlessScript.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "support/CoreTestWorld.h"
#include "support/PresentationTestScene.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace Engine {
namespace {

using Testing::AddButton;
using Testing::AddImage;
using Testing::AddRect;
using Testing::CoreTestWorld;
using Testing::OverlayCanvas;

// Runs a change once its frame has come.
class AtFrame : public Component
{
public:
    int frame = 0;
    std::function<void()> change;
    void Update() override
    {
        // Counting starts once change is set, as the && skips the increment while it is empty. The
        // exchange empties change before the call, so it runs once. A frame of 30 fires on the
        // 30th counted Update.
        if (change && ++_seen == frame)
            std::exchange(change, nullptr)();
    }

private:
    int _seen = 0;
};

TEST(ScriptedInputReady, AWidgetIsReadyOnlyWhenAPressWouldReachIt)
{
    CoreTestWorld world;
    OverlayCanvas overlay("MainCanvas");
    RectTransform& menu = AddRect(overlay.Root(), "Menu", Vector2(0), Vector2(1080, 1920));
    auto& group = menu.Owner().AddComponent<CanvasGroup>();
    Button& roll = AddButton(menu.GetTransform(), "Roll", Vector2(0, -300), Vector2(300, 120));
    // Added after Menu with the same place and size, so it lies over Roll as soon as it is active.
    Image& cover = AddImage(overlay.Root(), "Cover", Vector2(0), Vector2(1080, 1920));
    cover.Owner().SetActive(false);
    SceneObject& die = SceneObject::Create("Die"); // outside the interface, with no camera to see it
    World& w = world.GetWorld();

    EXPECT_TRUE(ScriptedInput::IsReady(w, "Roll"));
    EXPECT_TRUE(ScriptedInput::IsReady(w, "MainCanvas/Menu/Roll"));
    EXPECT_TRUE(ScriptedInput::IsReady(w, "Menu")); // takes no clicks, but nothing covers it
    EXPECT_FALSE(ScriptedInput::IsReady(w, "Missing"));
    EXPECT_FALSE(ScriptedInput::IsReady(w, "Die"));
    (void)die;

    // Each blocker is undone before the next one, so a failure points at a single cause.
    const std::pair<const char*, std::function<void(bool)>> blockers[] = {
        {"inactive", [&](bool on) { roll.Owner().SetActive(!on); }},
        {"not interactable", [&](bool on) { roll.SetInteractable(!on); }},
        {"group not interactable", [&](bool on) { group.SetInteractable(!on); }},
        {"covered", [&](bool on) { cover.Owner().SetActive(on); }},
    };
    for (const auto& [what, block] : blockers) {
        block(true);
        EXPECT_FALSE(ScriptedInput::IsReady(w, "Roll")) << what;
        block(false);
        EXPECT_TRUE(ScriptedInput::IsReady(w, "Roll")) << what;
    }
}

TEST(ScriptedInputReady, AScriptWaitsForAButtonAndThenPressesIt)
{
    CoreTestWorld world;
    OverlayCanvas overlay("MainCanvas");
    Button& roll = AddButton(overlay.Root(), "Roll", Vector2(0, -300), Vector2(300, 120));
    roll.SetInteractable(false);
    int clicks = 0;
    roll.OnClick().AddListener([&clicks] { ++clicks; });
    auto& timer = SceneObject::Create("Timer").AddComponent<AtFrame>();
    timer.frame = 30;
    timer.change = [&roll] { roll.SetInteractable(true); };
    ScriptedInput::Attach(world.Backend(), world.GetWorld());

    auto script = HeadlessScript::Parse("wait Roll 100\npress Roll\nstep 2\nwait Nothing 5\n");
    ASSERT_TRUE(script.Ok());
    const Status ran = world.Backend().RunScript(*script);
    EXPECT_EQ(clicks, 1);
    // Ready once the frame that turns it on has run, not before it, and not many frames after.
    EXPECT_GE(world.Backend().FramesRun(), 30 + 2 + 5);
    // The step takes 2 frames and the wait that runs out takes 5, so with the change on frame 30
    // the total must be 37 or 38.
    EXPECT_LE(world.Backend().FramesRun(), 31 + 2 + 5);
    ASSERT_FALSE(ran.Ok());
    EXPECT_THAT(ran.ErrorMessage(), ::testing::HasSubstr("line 4: \"Nothing\" did not become active"));
}

} // namespace
} // namespace Engine
