// The joystick from its template, driven by pointer drags through the event system: the background comes
// to the press, the vector follows the drag inside the knob's circle and is held on it outside, and every
// release (or the joystick going away mid-drag) puts the vector back to zero.
#include "game/ui/tools/VirtualJoystick.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/templates/PeripheryTemplates.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace {

using Duskhollow::UI::VirtualJoystick;
using Engine::Vector2;

class VirtualJoystickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::PeripheryTemplates::Register(world.GetWorld());
        world.GetWorld().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        root = world.GetWorld().Templates().Instantiate(Templates::PeripheryTemplates::VIRTUAL_JOYSTICK);
        ASSERT_NE(root, nullptr);
        joystick = root->GetComponentInChildren<VirtualJoystick>(true);
        ASSERT_NE(joystick, nullptr);
        world.Step();
    }

    void Pointer(Vector2 screen, bool pressed)
    {
        Engine::Input::State().SetPointer(screen, pressed);
        world.Step();
    }

    // The background's centre on the screen (the canvas is the screen's own pixels at 1080 x 1920).
    Vector2 BackgroundCentre() const
    {
        const auto corners = joystick->Background()->Rect().WorldCorners();
        return Vector2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
    }

    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject* root = nullptr;
    VirtualJoystick* joystick = nullptr;
};

TEST_F(VirtualJoystickTest, DragsGiveTheVectorInsideTheCircleAndReleaseResetsIt)
{
    EXPECT_FALSE(joystick->Background()->Owner().ActiveSelf());
    EXPECT_EQ(VirtualJoystick::InputVector(), Vector2(0.0f));

    const Vector2 press(300.0f, 600.0f);
    Pointer(press, true);
    EXPECT_TRUE(joystick->Background()->Owner().ActiveSelf());
    EXPECT_NEAR(BackgroundCentre().x, press.x, 0.01f);
    EXPECT_NEAR(BackgroundCentre().y, press.y, 0.01f);
    EXPECT_EQ(VirtualJoystick::InputVector(), Vector2(0.0f));

    struct Case
    {
        Vector2 offset;
        Vector2 input;
    };
    const Case cases[] = {
        {Vector2(200.0f, 0.0f), Vector2(1.0f, 0.0f)},   // twice the radius to the right: on the circle
        {Vector2(30.0f, -40.0f), Vector2(0.3f, -0.4f)}, // inside: the point over the radius
        {Vector2(-300.0f, 400.0f), Vector2(-0.6f, 0.8f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset.x);
        Pointer(press + c.offset, true);
        EXPECT_NEAR(VirtualJoystick::InputVector().x, c.input.x, 1e-5f);
        EXPECT_NEAR(VirtualJoystick::InputVector().y, c.input.y, 1e-5f);
        const Vector2 knob = joystick->Knob()->Rect().AnchoredPosition();
        EXPECT_NEAR(knob.x, 100.0f * c.input.x, 1e-3f);
        EXPECT_NEAR(knob.y, 100.0f * c.input.y, 1e-3f);
    }

    Pointer(press + Vector2(200.0f, 0.0f), false);
    EXPECT_EQ(VirtualJoystick::InputVector(), Vector2(0.0f));
    EXPECT_EQ(joystick->Knob()->Rect().AnchoredPosition(), Vector2(0.0f));
    EXPECT_FALSE(joystick->Background()->Owner().ActiveSelf());

    // Held when it goes away: the vector does not stay behind.
    Pointer(Vector2(700.0f, 900.0f), true);
    Pointer(Vector2(700.0f, 1000.0f), true);
    EXPECT_NEAR(VirtualJoystick::InputVector().y, 1.0f, 1e-5f);
    world.GetWorld().Destroy(*root);
    world.Step();
    EXPECT_EQ(VirtualJoystick::InputVector(), Vector2(0.0f));
    Engine::Input::State().SetPointer(Vector2(700.0f, 1000.0f), false);
    world.Step();
}

} // namespace
