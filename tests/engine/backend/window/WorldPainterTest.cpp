// What a camera's view of the world turns into: projection, culling and the back-to-front order.
#include "engine/backend/window/WorldPainter.h"

#include "WindowTestScene.h"
#include "engine/backend/window/CameraView.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

// The fixture gives each test an empty current world and a default-sized screen; a test adds a
// camera and a few shapes, and WorldPainter::Paint turns what the camera sees into a draw list.
// Most checks look at that list: which items are there, in what order, and where their corners
// lie. Others call the parts underneath directly, namely CameraView's projection, the CompareBoxes
// ordering and the Shade brightness.
class WorldPainterTest : public ::testing::Test
{
protected:
    WorldPainterTest()
    {
        // The screen is global state and the camera's pixels depend on it, so it is reset both
        // before and after a test.
        Screen::Reset();
        world.MakeCurrent();
    }
    ~WorldPainterTest() override { Screen::Reset(); }

    Camera& MakeCamera(Vector3 position, Vector3 lookAt)
    {
        SceneObject& object = world.CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        return object.AddComponent<Camera>();
    }

    // The colours of the flat items in drawing order, one entry per run of one colour.
    static std::vector<Color> ColourRuns(const DrawList& list)
    {
        std::vector<Color> runs;
        for (const DrawItem& item : list.Items()) {
            if (item.text || item.triangles.empty()) {
                continue;
            }
            const Color c = item.triangles.front().color;
            // Shading darkens each face differently, so a channel counts as 1 as soon as it is
            // above 0: a face of (0.6, 0, 0) becomes plain red. This works only for test colours
            // whose channels are 0 or 1.
            const Color base(c.r > 0.0f ? 1.0f : 0.0f, c.g > 0.0f ? 1.0f : 0.0f, c.b > 0.0f ? 1.0f : 0.0f);
            // Neighbouring faces of one object merge into one entry, but a colour that returns
            // after another is listed again, so objects whose faces are mixed together do not pass
            // unnoticed.
            if (runs.empty() || !(runs.back() == base)) {
                runs.push_back(base);
            }
        }
        return runs;
    }

    World world;
    EstimatedTextMeasurer measurer;
};

TEST_F(WorldPainterTest, ProjectsLikeTheCamera)
{
    Camera& camera = MakeCamera({1.0f, 4.0f, -6.0f}, {0.0f, 0.5f, 2.0f});
    // The viewport covers only the middle half of the screen, so a projection that forgets its
    // offset or its width gives wrong x values.
    camera.SetViewport(Rect{0.25f, 0.0f, 0.5f, 1.0f});
    const Vector3 points[] = {{0, 0, 0}, {2, 1, 3}, {-3, 0.5f, 8}, {0.5f, 5, 1}};
    for (bool orthographic : {false, true}) {
        camera.SetProjection(orthographic ? Projection::Orthographic : Projection::Perspective);
        const CameraView view(camera);
        for (const Vector3& p : points) {
            const Vector3 expected = camera.WorldToScreenPoint(p);
            const Vector2 got = view.WorldToScreen(p);
            EXPECT_NEAR(got.x, expected.x, 1e-2f) << orthographic;
            EXPECT_NEAR(got.y, expected.y, 1e-2f) << orthographic;
            EXPECT_NEAR(view.ToCameraSpace(p).z, expected.z, 1e-4f) << orthographic;
        }
    }
}

TEST_F(WorldPainterTest, PlaneRuleDrawsWhatTheViewerCannotSeeOverFirst)
{
    Camera& camera = MakeCamera({0, 10, 0}, {0, 0, 5});
    const CameraView above(camera);
    // ground: y in [-1, 0]; box on it: y in [0, 1].
    const Vector3 gMin(-5, -1, -5), gMax(5, 0, 5), bMin(0, 0, 0), bMax(1, 1, 1);
    // The result is -1 when the first box is to be drawn first, 1 when the second is, and 0 when
    // no plane parts them. Here the plane is y = 0, and the viewer at y = 10 is on the box's side
    // of it, so the ground is the farther one.
    EXPECT_EQ(WorldPainter::CompareBoxes(gMin, gMax, bMin, bMax, above), -1)
        << "from above the ground goes first";
    EXPECT_EQ(WorldPainter::CompareBoxes(bMin, bMax, gMin, gMax, above), 1);

    // Only the position changes, not the direction of view, so the opposite answer comes from the
    // side of the plane the viewer is on.
    camera.GetTransform().SetPosition(Vector3(0, -10, 0));
    const CameraView below(camera);
    EXPECT_EQ(WorldPainter::CompareBoxes(gMin, gMax, bMin, bMax, below), 1)
        << "from below the box goes first";

    camera.GetTransform().SetPosition(Vector3(0, 10, 0));
    EXPECT_EQ(
        WorldPainter::CompareBoxes(gMin, gMax, Vector3(-1, -0.5f, -1), Vector3(1, 1, 1), CameraView(camera)),
        0)
        << "a box sunk into the ground has no plane between them";
    // Side by side along x, seen from +x: the one nearer the viewer (higher x) goes last.
    camera.GetTransform().SetPosition(Vector3(20, 0.5f, 0));
    // The gap lies between x = 1 and x = 2, and the viewer at x = 20 is on the second box's side.
    EXPECT_EQ(WorldPainter::CompareBoxes(Vector3(0), Vector3(1), Vector3(2, 0, 0), Vector3(3, 1, 1),
                                         CameraView(camera)),
              -1);
}

TEST_F(WorldPainterTest, NearerObjectsComeLaterAndOnlyVisibleFacesAreDrawn)
{
    Camera& camera = MakeCamera({0, 6, -8}, {0, 0, 0});
    WindowTest::AddShape(world, "Ground", Shape::Box, {0, -0.5f, 0}, {10, 1, 10}, Color(0, 1, 0));
    // A red box far away and a blue one in front of it, both on the ground.
    WindowTest::AddShape(world, "Far", Shape::Box, {0, 0.5f, 3}, {1, 1, 1}, Color(1, 0, 0));
    WindowTest::AddShape(world, "Near", Shape::Box, {0, 0.5f, -2}, {1, 1, 1}, Color(0, 0, 1));

    WorldPainter painter(measurer);
    DrawList list;
    painter.Paint(camera, list);
    const std::vector<Color> runs = ColourRuns(list);
    const std::vector<Color> expected{Color(0, 1, 0), Color(1, 0, 0), Color(0, 0, 1)};
    EXPECT_EQ(runs, expected);
    // A box seen from above and in front shows its top and front (and no more than three faces).
    std::size_t blueFaces = 0;
    for (const DrawItem& item : list.Items()) {
        blueFaces += item.triangles.front().color.b > 0.0f ? 1 : 0;
    }
    // The camera is at x = 0, between the box's sides at -0.5 and 0.5, so neither side faces it.
    // That leaves the top and the front, one item each.
    EXPECT_EQ(blueFaces, 2u);
}

TEST_F(WorldPainterTest, AnOutlineGoesAroundTheShapeWithoutChangingItsPlace)
{
    Camera& camera = MakeCamera({0, 6, -8}, {0, 0, 0});
    WindowTest::AddShape(world, "Ground", Shape::Box, {0, -0.5f, 0}, {10, 1, 10}, Color(0, 1, 0));
    // Behind the ground's centre, so only the plane rule puts it after the ground.
    auto& crate = WindowTest::AddShape(world, "Crate", Shape::Box, {0, 0.5f, 3}, {1, 1, 1}, Color(1, 0, 0));
    const Shader& outlined =
        Shader::Define("WorldPainterTestOutlined", {{"_Color", PropertyKind::Color},
                                                    {"_OutlineColor", PropertyKind::Color},
                                                    {"_OutlineWidth", PropertyKind::Float}});
    crate.InstanceMaterial().SetShader(outlined);
    // The box rests exactly on the ground at y = 0. Were the outline's 0.1 counted in its bounds,
    // it would reach into the ground and the two would no longer have a plane between them.
    crate.InstanceMaterial().SetFloat("_OutlineWidth", 0.1f);
    crate.InstanceMaterial().SetColor("_OutlineColor", Color(0, 0, 1));

    WorldPainter painter(measurer);
    DrawList list;
    painter.Paint(camera, list);
    const std::vector<Color> expected{Color(0, 1, 0), Color(0, 0, 1), Color(1, 0, 0)};
    EXPECT_EQ(ColourRuns(list), expected) << "ground, then the outline's hull, then the crate";
}

TEST_F(WorldPainterTest, WhatTheCameraDoesNotSeeIsLeftOut)
{
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    // Each of these four shapes is left out for a different reason: a masked layer, a place behind
    // the camera, full transparency and a disabled renderer.
    auto& hidden = WindowTest::AddShape(world, "Layered", Shape::Box, {0, 0, 0}, {1, 1, 1}, Color(1, 0, 0));
    hidden.Owner().SetLayer(5);
    WindowTest::AddShape(world, "Behind", Shape::Sphere, {0, 0, -20}, {1, 1, 1}, Color(0, 1, 0));
    WindowTest::AddShape(world, "Clear", Shape::Quad, {0, 0, 0}, {1, 1, 1}, Color(1, 1, 1, 0));
    WindowTest::AddShape(world, "Disabled", Shape::Disc, {0, 0, 0}, {1, 1, 1}, Color(1, 1, 1))
        .SetEnabled(false);
    camera.SetCullingMask(~(1u << 5));

    WorldPainter painter(measurer);
    DrawList list;
    painter.Paint(camera, list);
    EXPECT_TRUE(list.IsEmpty()) << list.Items().size() << " items";

    // With every layer visible again, only the box on layer 5 can appear, which shows that the
    // mask was what hid it. The list was empty before, so whatever it holds now comes from this
    // second call.
    camera.SetCullingMask(0xFFFFFFFFu);
    painter.Paint(camera, list);
    EXPECT_FALSE(list.IsEmpty());
}

TEST_F(WorldPainterTest, FacesCrossingTheNearPlaneAreCutNotFlipped)
{
    Camera& camera = MakeCamera({0, 1, 0}, {0, 1, 1});
    camera.SetClipPlanes(0.5f, 100.0f);
    // A long floor quad running from behind the camera to far ahead.
    auto& floor = WindowTest::AddShape(world, "Floor", Shape::Quad, {0, 0, 10}, {4, 40, 1}, Color(1, 1, 1));
    // Turning the upright quad by 90 degrees lays it flat, with its length of 40 along z from -10
    // to 30, so it passes under the camera at z = 0.
    floor.GetTransform().SetEulerAngles(Vector3(90, 0, 0));
    WorldPainter painter(measurer);
    DrawList list;
    painter.Paint(camera, list);
    ASSERT_FALSE(list.IsEmpty());
    const Rect pixels = camera.PixelRect();
    for (const DrawItem& item : list.Items()) {
        for (const DrawVertex& v : item.triangles) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            // The floor lies below the eye: all of it shows in the lower half of the picture.
            EXPECT_LE(v.position.y, pixels.height / 2.0f + 0.5f);
            EXPECT_GE(v.position.y, -0.5f);
        }
    }
}

TEST_F(WorldPainterTest, ShadingFollowsTheSun)
{
    const Vector3 sun = WorldPainter::LightDirection();
    // Shade takes a surface normal, and the light direction used as one stands for a face turned
    // straight at the sun.
    const Color lit = WorldPainter::Shade(sun);
    const Color away = WorldPainter::Shade(-sun);
    EXPECT_GT(lit.r, away.r);
    EXPECT_LE(lit.r, 1.0f);
    EXPECT_GT(away.r, 0.0f) << "faces turned away still show";
}

} // namespace
