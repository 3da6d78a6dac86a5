/*
 * Tests the dark panel that fades in behind or over screens on a canvas. SetUp places the panel on
 * a canvas that already holds one screen, so its sibling index shows whether it lies beneath or
 * above. The tests start fades, step the world until the fade speed returns to zero, and check
 * alpha, activation and how often the fade-out callback ran. A callback stays pending until its
 * fade ends or the panel is shown again.
 */
#include "voskari/ui_system/core/ImageBlackPanel.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace {

using Voskari::UIDomain::Core::ImageBlackPanel;

class ImageBlackPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject::Create("Screen", &canvas.GetTransform());
        Engine::SceneObject& object = Engine::SceneObject::Create("Panel");
        // Starts opaque, so the alpha of 0 checked later can only come from the initialisation.
        object.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        panel = &object.AddComponent<ImageBlackPanel>();
        panel->Initialization("ScreensBlackScreen", &canvas.GetTransform());
        doneCalls = 0;
        done = ImageBlackPanel::Action([this]() { ++doneCalls; });
    }

    // Steps until no fade runs; the seconds it took.
    float RunFade(int limit = 100)
    {
        int frames = 0;
        while (panel->FadeSpeed() > 0.0f && frames < limit) {
            _world.Step(1);
            ++frames;
        }
        return static_cast<float>(frames) * 0.02f;
    }

    Engine::Testing::CoreTestWorld _world;
    ImageBlackPanel* panel = nullptr;
    int doneCalls = 0;
    ImageBlackPanel::Action done;
};

TEST_F(ImageBlackPanelTest, InitialisationHidesThePanelBeneathTheScreens)
{
    EXPECT_EQ(panel->Owner().Name(), "ScreensBlackScreen");
    EXPECT_FALSE(panel->Activation());
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    EXPECT_EQ(panel->GetTransform().SiblingIndex(), 0u);
    EXPECT_EQ(panel->TransformRef(), &panel->GetTransform());
}

TEST_F(ImageBlackPanelTest, FadesInAndOutInAboutTheirLengthsAndRunsTheCallbackOnce)
{
    panel->ShowIn();
    EXPECT_TRUE(panel->Activation());
    EXPECT_FLOAT_EQ(panel->FadeSpeed(), 5.0f);
    EXPECT_EQ(panel->GetTransform().SiblingIndex(), 1u) << "above what was there";
    // From 0 to 0.75 at speed 5 takes 0.15 s, or 7.5 frames, which rounds up to 8 frames and 0.16
    // s. The tolerance allows one frame either way.
    EXPECT_NEAR(RunFade(), 0.16f, 0.021f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f);
    EXPECT_TRUE(panel->Activation());

    panel->FadeOut(done);
    EXPECT_FLOAT_EQ(panel->FadeSpeed(), 5.0f);
    EXPECT_NEAR(RunFade(), 0.16f, 0.021f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    EXPECT_FALSE(panel->Activation());
    EXPECT_EQ(doneCalls, 1);
    // Further frames after the end show that the callback is not run again.
    _world.Step(5);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ImageBlackPanelTest, ShowingInWhileAFadeOutIsPendingRunsItsCallbackAtOnce)
{
    panel->ShowIn();
    RunFade();
    panel->FadeOut(done);
    // Two frames are 0.04 s of a 0.15 s fade, so the callback is still waiting when the panel is
    // shown again.
    _world.Step(2);
    panel->ShowIn();
    EXPECT_EQ(doneCalls, 1);
    RunFade();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ImageBlackPanelTest, ShowingInAtFullAlphaUsesTheMinimumSpeedAndEndsInTheNextFrame)
{
    panel->ShowIn();
    RunFade();
    panel->ShowIn();
    // Nothing is left to fade, so a speed worked out from the distance would be 0 and look like no
    // fade. The minimum keeps it running for the one frame that ends it.
    EXPECT_FLOAT_EQ(panel->FadeSpeed(), 0.01f);
    _world.Step(1);
    EXPECT_FLOAT_EQ(panel->FadeSpeed(), 0.0f);
}

TEST_F(ImageBlackPanelTest, TheFadeStandsStillWhileTimeIsStopped)
{
    panel->ShowIn();
    _world.GetWorld().Clock().SetTimeScale(0.0f);
    // These 0.4 s would be enough for the whole fade if they counted.
    _world.Step(20);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    _world.GetWorld().Clock().SetTimeScale(1.0f);
    RunFade();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f);
}

TEST_F(ImageBlackPanelTest, DisableAndActivationFalseHideAtOnce)
{
    panel->ShowIn();
    RunFade();
    panel->SetActivation(false);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f) << "alpha stays";
    panel->ShowIn();
    panel->FadeOut(done);
    // Cuts the fade short without ending it properly: alpha drops to 0 but the callback stays
    // stored, and the next ShowIn runs it.
    panel->DisableScreen();
    EXPECT_FALSE(panel->Activation());
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    EXPECT_EQ(doneCalls, 0) << "disabling neither runs nor drops the callback";
    panel->ShowIn();
    EXPECT_EQ(doneCalls, 1);
}

} // namespace
