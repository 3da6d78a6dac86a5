/*
 * Checks a camera's projection maths and how a brain component drives that camera from prioritised
 * virtual cameras. The fixture gives each test its own world and a tagged main camera. The first
 * two tests call the camera directly and compare pixels, rays and rectangles worked out by hand.
 * The third changes the virtual cameras, steps the world and reads the result back from the main
 * camera's transform, so its step counts decide how far a blend has got.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

// Compares by distance, so one tolerance bounds the error of all three axes together.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance)
        << actual.x << "," << actual.y << "," << actual.z;
}

class CameraTest : public ::testing::Test
{
protected:
    // Members initialise in declaration order: the world must come first because the object and
    // its camera are created in it.
    CoreTestWorld world;
    SceneObject& eye = SceneObject::Create("Main Camera");
    Camera& camera = eye.AddComponent<Camera>();

    CameraTest()
    {
        // The screen is shared between tests. The expected pixels rely on its reset size, whose
        // centre is (540, 960), that is 1080 by 1920.
        Screen::Reset();
        eye.SetTag("MainCamera");
    }
};

TEST_F(CameraTest, WorldToScreenAndBackWithBehindFlag)
{
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetFieldOfView(90.0f);
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(540, 960, 10));
    // At depth 10 a 90 degree view is 20 units tall: 10 up is the top edge.
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 10, 10)), Vector3(540, 1920, 10));
    // The aspect is 1080 / 1920 = 0.5625, so at depth 10 the half width is 5.625 units and this
    // point lands on the right edge.
    ExpectNear(camera.WorldToScreenPoint(Vector3(10 * 0.5625f, 0, 10)), Vector3(1080, 960, 10));
    // For a point behind the camera only the sign of z is checked.
    EXPECT_LT(camera.WorldToScreenPoint(Vector3(0, 0, -5)).z, 0.0f);

    // The top right corner: with a half angle of 45 degrees the ray is (aspect, 1, 1) before it is
    // normalised.
    const Ray ray = camera.ScreenPointToRay(Vector2(1080, 1920));
    ExpectNear(ray.direction, glm::normalize(Vector3(0.5625f, 1, 1)));
    ExpectNear(camera.ScreenToWorldPoint(Vector3(540, 1920, 10)), Vector3(0, 10, 10));

    // Moved and turned: a camera above looking down.
    eye.GetTransform().SetPosition(Vector3(0, 20, 0));
    // A pitch of 90 degrees turns forward from +Z to -Y, so the world origin lies 20 units ahead.
    eye.GetTransform().SetRotation(Math::FromEuler(Vector3(90, 0, 0)));
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(540, 960, 20));
    EXPECT_GT(camera.WorldToScreenPoint(Vector3(0, 0, 5)).y, 960.0f); // +Z is up on the screen

    camera.SetProjection(Projection::Orthographic);
    // The size is half the view height, so z = 4 reaches the top edge at any depth. In
    // perspective, at depth 20, it would only reach 960 + 960 * 4 / 20 = 1152.
    camera.SetOrthographicSize(4.0f);
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 4)), Vector3(540, 1920, 20));
    // Orthographic rays are parallel: a pixel on the left edge still looks straight down.
    ExpectNear(camera.ScreenPointToRay(Vector2(0, 960)).direction, Vector3(0, -1, 0));
}

TEST_F(CameraTest, TargetTextureViewportAspectAndCullingMask)
{
    camera.SetTargetTexture(RenderTexture::Make(512, 256));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // The viewport is in fractions of the target: x = 0.5 * 512 = 256 and the width is 256 too.
    // The centre of the view is then 256 + 128 = 384 across and 128 up.
    camera.SetViewport(Rect{0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera.PixelRect(), (Rect{256, 0, 256, 256}));
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(384, 128, 10));
    // A set aspect takes over from the one derived from the pixel rectangle, which would be 256 /
    // 256 = 1.
    camera.SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.5f);

    camera.SetCullingMask(1u << 7);
    EXPECT_TRUE(camera.DrawsLayer(7));
    EXPECT_FALSE(camera.DrawsLayer(0));
    // Layer 40 has no bit in a 32-bit mask and must count as not drawn.
    EXPECT_FALSE(camera.DrawsLayer(40));
}

TEST_F(CameraTest, BrainPicksHighestPriorityAndBlends)
{
    auto& brain = eye.AddComponent<CameraBrain>();
    brain.SetDefaultBlendTime(1.0f);
    SceneObject& hero = SceneObject::Create("Hero");
    hero.GetTransform().SetPosition(Vector3(5, 0, 0));

    SceneObject& playerObject = SceneObject::Create("PlayerCamera");
    auto& player = playerObject.AddComponent<VirtualCamera>();
    player.SetPriority(20);
    playerObject.GetTransform().SetPosition(Vector3(0, 10, -10));
    SceneObject& focusObject = SceneObject::Create("FocusCamera");
    auto& focus = focusObject.AddComponent<VirtualCamera>();
    focus.SetPriority(0);
    focus.SetFollow(&hero.GetTransform());
    focus.SetLookAt(&hero.GetTransform());
    focus.SetFollowOffset(Vector3(0, 2, -4));

    world.Step(2);
    EXPECT_EQ(brain.ActiveCamera(), &player);
    ExpectNear(eye.GetTransform().Position(), Vector3(0, 10, -10)); // the first live camera is cut to

    focus.SetPriority(21);
    // The blend runs from x = 0 to x = 5. The wide bounds below check that it is under way without
    // fixing its curve.
    world.Step(25); // half of a one-second blend
    EXPECT_EQ(brain.ActiveCamera(), &focus);
    EXPECT_TRUE(brain.IsBlending());
    const Vector3 halfway = eye.GetTransform().Position();
    EXPECT_GT(halfway.x, 1.0f);
    EXPECT_LT(halfway.x, 4.0f);
    // 51 steps since the priority changed, one more than the second the blend takes.
    world.Step(26);
    EXPECT_FALSE(brain.IsBlending());
    // The hero at (5, 0, 0) plus the follow offset (0, 2, -4).
    ExpectNear(eye.GetTransform().Position(), Vector3(5, 2, -4));
    ExpectNear(eye.GetTransform().Forward(), glm::normalize(Vector3(0, -2, 4)));

    // The follow target moves: the camera follows; destroyed, the camera keeps its last pose.
    hero.GetTransform().SetPosition(Vector3(6, 0, 0));
    world.Step();
    ExpectNear(eye.GetTransform().Position(), Vector3(6, 2, -4));
    Destroy(&hero);
    world.Step(2);
    EXPECT_EQ(focus.Follow(), nullptr);
    ExpectNear(eye.GetTransform().Position(), Vector3(6, 2, -4));

    // Without a blend time the switch is a cut, so one step is enough. The inactive camera loses
    // although its priority of 21 is still the higher one.
    brain.SetDefaultBlendTime(0.0f);
    focusObject.SetActive(false);
    world.Step();
    EXPECT_EQ(brain.ActiveCamera(), &player);
    ExpectNear(eye.GetTransform().Position(), Vector3(0, 10, -10));
}

} // namespace
} // namespace Engine
