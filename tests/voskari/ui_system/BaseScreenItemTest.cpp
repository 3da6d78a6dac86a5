/*
 * Tests the life of a single screen: showing, hiding and closing, with and without animation
 * clips. Each test builds screens through the fixture and moves time by stepping the test world,
 * 0.02 s a frame, so clip lengths translate into frame counts. Whether the owner object is still
 * active is the usual sign that a close or hide has finished. The last test covers the static
 * locator that screens share.
 */
#include "voskari/ui_system/core/BaseScreenItem.h"

#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"
#include "support/ScreensTestScreens.h"

#include <gtest/gtest.h>

namespace {

using ScreensTest::TestScreen;
using Voskari::UIDomain::Abstraction::IScreenItem;

class BaseScreenItemTest : public ::testing::Test
{
protected:
    // The clips are attached before the screen component is added and initialised, so the screen
    // finds them from the start. Two zero lengths give an object with no clips at all.
    TestScreen& Make(float openClip, float closeClip)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("Screen");
        if (openClip > 0.0f || closeClip > 0.0f) {
            ScreensTest::WithClips(object, openClip, closeClip);
        }
        TestScreen& screen = object.AddComponent<TestScreen>();
        screen.OnInitialized();
        return screen;
    }

    // The counter is captured by reference and must outlive the screen's use of the action.
    IScreenItem::Action Count(int& calls)
    {
        return IScreenItem::Action([&calls]() { ++calls; });
    }

    Engine::Testing::CoreTestWorld _world;
};

TEST_F(BaseScreenItemTest, ClosingWaitsForTheCloseClipInScaledTime)
{
    TestScreen& plain = Make(0.0f, 0.0f);
    plain.OnShow({}, true);
    plain.OnClose(0.0f);
    EXPECT_FALSE(plain.Owner().ActiveSelf()) << "no clip: closes at once";

    TestScreen& clipped = Make(0.2f, 0.3f);
    EXPECT_FLOAT_EQ(clipped.OpenAnimationDuration(), 0.2f);
    EXPECT_FLOAT_EQ(clipped.CloseAnimationDuration(), 0.3f);
    clipped.OnShow({}, true);
    EXPECT_EQ(clipped.Animation()->CurrentClip(), "PanelAnimationOpen");
    clipped.OnClose(0.0f);
    EXPECT_EQ(clipped.Animation()->CurrentClip(), "PanelAnimationClose");
    // Thirty frames would be 0.6 s, twice the close clip, but at scale 0 none of it counts towards
    // the close.
    _world.GetWorld().Clock().SetTimeScale(0.0f);
    _world.Step(30);
    EXPECT_TRUE(clipped.Owner().ActiveSelf()) << "stopped time holds the close";
    _world.GetWorld().Clock().SetTimeScale(1.0f);
    // 14 frames are 0.28 s, just short of the 0.3 s clip; the next two reach 0.32 s and pass it.
    _world.Step(14);
    EXPECT_TRUE(clipped.Owner().ActiveSelf());
    _world.Step(2);
    EXPECT_FALSE(clipped.Owner().ActiveSelf());
}

TEST_F(BaseScreenItemTest, AForceCloseRunsTheCallbackAndEndsAtOnceEvenWithClips)
{
    int calls = 0;
    TestScreen& screen = Make(0.2f, 0.3f);
    screen.OnShow(Count(calls), true);
    // A negative delay marks a forced close: the clip is skipped and everything ends within the
    // call, so no world step is needed before the checks.
    screen.OnClose(-1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen.Owner().ActiveSelf());

    TestScreen& second = Make(0.2f, 0.3f);
    second.SetIsDestroy(true);
    second.OnShow({}, true);
    second.OnClose(-1.0f);
    EXPECT_TRUE(second.IsDestroyed()) << "a second instance is destroyed, not deactivated";
}

TEST_F(BaseScreenItemTest, TheCloseCallbackIsKeptAcrossShowsWithoutOneAndClearedByAClose)
{
    int first = 0;
    TestScreen& screen = Make(0.0f, 0.0f);
    screen.OnShow(Count(first), false);
    // An empty action does not replace the stored one, so the close below still runs the callback
    // from the first show.
    screen.OnShow({}, false);
    screen.OnClose(0.0f);
    EXPECT_EQ(first, 1);
    screen.OnShow({}, false);
    // The close above used up the callback, and this show brought none, so the count stays at 1.
    screen.OnClose(0.0f);
    EXPECT_EQ(first, 1);
}

TEST_F(BaseScreenItemTest, HidingDeactivatesOnlyWhenAskedAndAShowCancelsAPendingHide)
{
    TestScreen& screen = Make(0.2f, 0.3f);
    screen.OnShow({}, false);
    // Without the deactivate flag the object stays active however long one waits; 30 frames are
    // twice the clip.
    screen.OnHide(false, 0.0f);
    _world.Step(30);
    EXPECT_TRUE(screen.Owner().ActiveSelf());

    screen.OnHide(true, 0.0f); // uses the close clip's 0.3 s
    // 0.2 s of the 0.3 s have passed, so the deactivation is still pending when the show arrives.
    // The 20 frames after it run well past the moment it was due.
    _world.Step(10);
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    screen.OnShow({}, false);
    _world.Step(20);
    EXPECT_TRUE(screen.Owner().ActiveSelf()) << "the show cancelled the pending deactivation";
}

TEST_F(BaseScreenItemTest, ARequestToCloseTheLastScreenNeverClosesIt)
{
    TestScreen& screen = Make(0.0f, 0.0f);
    screen.OnShow({}, false);
    screen.OnRequestCloseScreen(true, true);
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    // Not the last: asks the stack, which is not set here, so still nothing happens.
    screen.OnRequestCloseScreen(false, true);
    EXPECT_TRUE(screen.Owner().ActiveSelf());
}

TEST_F(BaseScreenItemTest, TheLocatorForgetsAContainerThatIsGone)
{
    struct NoServices final : Voskari::DependencyInjection::Abstraction::IServiceProvider
    {
        Voskari::DependencyInjection::Data::ServiceObject GetService(std::type_index) const override
        {
            return {};
        }
    };
    auto provider = std::make_shared<NoServices>();
    // The locator receives a raw pointer but must notice when the owner lets go: after the reset
    // it returns null instead of the old address.
    Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, provider.get(), nullptr);
    EXPECT_EQ(Voskari::UIDomain::Core::BaseScreenItem::ServiceProvider(), provider.get());
    provider.reset();
    EXPECT_EQ(Voskari::UIDomain::Core::BaseScreenItem::ServiceProvider(), nullptr);
}

} // namespace
