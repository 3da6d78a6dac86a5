/*
 * Tests the dark panel drawn by a sprite in the world, where the caller chooses the length of each
 * fade. The tests count the frames until the fade speed is back to zero, so both the speed and the
 * exact landing frame are pinned down. Callback, pause and disable behaviour is checked against
 * the same rules as for the image panel.
 */
#include "voskari/ui_system/core/SpriteBlackPanel.h"

#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Voskari::UIDomain::Core::SpriteBlackPanel;

class SpriteBlackPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("Panel");
        sprite = &object.AddComponent<Engine::SpriteRenderer>();
        // Opaque at first, so that the zero alpha found after initialisation is the panel's doing.
        sprite->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        panel = &object.AddComponent<SpriteBlackPanel>();
        panel->Initialization("WorldBlackPanel");
        done = SpriteBlackPanel::Action([this]() { ++doneCalls; });
    }

    // Steps until no fade runs; the frames it took.
    int RunFade(int limit = 200)
    {
        int frames = 0;
        while (panel->FadeSpeed() > 0.0f && frames < limit) {
            _world.Step(1);
            ++frames;
        }
        return frames;
    }

    Engine::Testing::CoreTestWorld _world;
    Engine::SpriteRenderer* sprite = nullptr;
    SpriteBlackPanel* panel = nullptr;
    int doneCalls = 0;
    SpriteBlackPanel::Action done;
};

TEST_F(SpriteBlackPanelTest, InitialisationHidesThePanelAtAlphaZeroAndSortingGoesToItsSprite)
{
    EXPECT_EQ(panel->Owner().Name(), "WorldBlackPanel");
    EXPECT_FALSE(panel->Activation());
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    panel->SetSortingOrder(40);
    EXPECT_EQ(sprite->SortingOrder(), 40);
    panel->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.4f);
}

// Each fade takes the length it is given (frames of 0.02 s; within 0.01 of the target it lands one frame
// early, and landing is seen one frame later).
TEST_F(SpriteBlackPanelTest, EachFadeTakesItsGivenLength)
{
    struct Case
    {
        float inLength;
        float outLength;
        float inSpeed;
        int inFrames;
        int outFrames;
    };
    // The speed is 0.75 divided by the length: 0.75 / 0.3 = 2.5, or 0.05 a frame, which takes 15
    // frames plus the one that notices the end, 16. For 0.15 s it is 0.1 a frame, 8 frames to
    // cover 0.75, plus one. A zero or negative length gives the largest float, so a single frame
    // covers the distance.
    const std::vector<Case> cases = {
        {0.3f, 0.15f, 2.5f, 16, 9},
        {0.15f, 0.6f, 5.0f, 9, 31},
        {0.0f, -1.0f, std::numeric_limits<float>::max(), 2, 2}, // no length: the next frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inLength);
        doneCalls = 0;
        // The cases share one panel. Each ends inactive at alpha 0, which is the start the next
        // one needs.
        panel->ShowIn(c.inLength);
        EXPECT_TRUE(panel->Activation());
        EXPECT_FLOAT_EQ(panel->FadeSpeed(), c.inSpeed);
        EXPECT_EQ(RunFade(), c.inFrames);
        EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f);

        panel->FadeOut(c.outLength, done);
        EXPECT_TRUE(panel->Activation()) << "it stays active while it fades";
        EXPECT_EQ(RunFade(), c.outFrames);
        EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
        EXPECT_FALSE(panel->Activation());
        EXPECT_EQ(doneCalls, 1);
        _world.Step(3);
        EXPECT_EQ(doneCalls, 1);
    }
}

TEST_F(SpriteBlackPanelTest, PendingCallbacksPauseAndDisableFollowTheImagePanelsRules)
{
    panel->ShowIn(0.2f);
    RunFade();
    panel->FadeOut(0.2f, done);
    // 0.04 s into a 0.2 s fade, so the callback has not run yet.
    _world.Step(2);
    panel->ShowIn(0.2f);
    EXPECT_EQ(doneCalls, 1) << "showing in while a fade out is pending runs its callback at once";
    RunFade();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f);

    // The zero length does not finish inside the call; it needs a frame in which time moves, and
    // none comes before the panel is disabled.
    panel->FadeOut(0.0f, done);
    _world.GetWorld().Clock().SetTimeScale(0.0f);
    _world.Step(10);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f) << "even an instant fade waits while time stands still";
    _world.GetWorld().Clock().SetTimeScale(1.0f);

    panel->DisableScreen();
    EXPECT_FALSE(panel->Activation());
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    EXPECT_EQ(doneCalls, 1) << "disabling neither runs nor drops the callback";
    panel->ShowIn(0.2f);
    // The second run belongs to the instant fade-out above, whose callback survived DisableScreen.
    EXPECT_EQ(doneCalls, 2);
}

} // namespace
