/*
 * Casts rays at boxes placed in a test world and checks which box is hit, how far away and on
 * which side. The fixture names the tile layer and builds the boxes, and the tests vary the layer
 * mask, the distance, the enabled and active state, the rotation and the scale. The last part
 * makes its ray from a camera and a screen point, so it covers picking from end to end.
 */
#include "engine/physics/Physics.h"

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

class PhysicsTest : public ::testing::Test
{
protected:
    CoreTestWorld world;
    int tileLayer = 8;

    // The name must be set before a test asks for the mask of "Tile".
    PhysicsTest() { LayerMask::SetLayerName(tileLayer, "Tile"); }

    BoxCollider& Box(std::string name, Vector3 position, Vector3 size, int layer)
    {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
};

TEST_F(PhysicsTest, RaycastHitsAndMissesByLayerDistanceAndState)
{
    BoxCollider& near = Box("Near", Vector3(0, 0, 5), Vector3(1), tileLayer);
    BoxCollider& far = Box("Far", Vector3(0, 0, 10), Vector3(2), 0);
    BoxCollider& disabled = Box("Disabled", Vector3(0, 0, 2), Vector3(1), tileLayer);
    // This box would be hit first, at 1.5, so any result that counts disabled colliders is wrong
    // at once.
    disabled.SetEnabled(false);
    const Ray forward(Vector3(0), Vector3(0, 0, 1));
    const std::uint32_t tiles = LayerMask::GetMask({"Tile"});
    EXPECT_EQ(tiles, 1u << 8);

    struct Case
    {
        std::string name;
        Ray ray;
        float maxDistance;
        std::uint32_t mask;
        std::optional<std::string> hit;
        float distance;
    };
    const std::vector<Case> cases = {
        {"nearest of all layers", forward, Physics::Infinity, LayerMask::Everything, "Near", 4.5f},
        {"only the tile layer", forward, 100.0f, tiles, "Near", 4.5f},
        {"the default layer skips the tile", forward, 100.0f, LayerMask::GetMask({"Default"}), "Far", 9.0f},
        {"too short", forward, 4.0f, LayerMask::Everything, std::nullopt, 0.0f},
        {"no layer", forward, 100.0f, LayerMask::Nothing, std::nullopt, 0.0f},
        {"beside the boxes", Ray(Vector3(3, 0, 0), Vector3(0, 0, 1)), 100.0f, LayerMask::Everything,
         std::nullopt, 0.0f},
        {"pointing away", Ray(Vector3(0), Vector3(0, 0, -1)), 100.0f, LayerMask::Everything, std::nullopt,
         0.0f},
        {"from inside a box it is not hit", Ray(Vector3(0, 0, 5), Vector3(0, 0, 1)), 100.0f,
         LayerMask::Everything, "Far", 4.0f},
        {"slanted into the far box's top", Ray(Vector3(0, 5, 6), Vector3(0, -1, 1)), 100.0f,
         LayerMask::GetMask({"Default"}), "Far", std::sqrt(2.0f) * 4.0f},
    };
    // Distances run to the near face: Near is centred at 5 with size 1, so 4.5, and Far is centred
    // at 10 with size 2, so 9. The slanted ray drops from height 5 to Far's top at 1, moving 4
    // down and 4 forward, which is 4 times the root of 2; the distance is thus in world units even
    // though the given direction is longer than 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = Physics::Raycast(c.ray, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit.has_value());
        if (hit) {
            EXPECT_EQ(hit->object->Name(), *c.hit);
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        }
    }

    const auto all = Physics::RaycastAll(forward);
    // The hits come nearest first, and the disabled box is missing.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &far);
    // The normal points out of the face that was hit, back towards the ray's start.
    EXPECT_NEAR(all[0].normal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(all[0].point.z, 4.5f, 1e-5f);

    // Switching off the object also takes its collider out; Far is on another layer, so the tile
    // mask finds nothing.
    near.Owner().SetActive(false);
    EXPECT_EQ(Physics::Raycast(forward, 100.0f, tiles), std::nullopt);
}

TEST_F(PhysicsTest, TurnedAndScaledBoxesAndCameraPicking)
{
    BoxCollider& tile = Box("Tile", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), tileLayer);
    tile.GetTransform().SetRotation(Math::FromEuler(Vector3(0, 45, 0)));
    tile.GetTransform().SetLocalScale(Vector3(2, 1, 1));
    // Turned 45 degrees about up (+Z towards +X), its long x axis runs along (1, 0, -1): the box reaches 2
    // units that way, but only 1 along (1, 0, 1).
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(1.3f, 5, -1.3f), Vector3(0, -1, 0))));
    // Both points lie about 1.84 from the middle, which is inside the reach of 2 on the long axis
    // but outside the reach of 1 on the short one.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(1.3f, 5, 1.3f), Vector3(0, -1, 0))));
    const auto top = Physics::Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -1, 0)));
    ASSERT_TRUE(top);
    // The box is 0.2 high, so its top is at 0.1 and the ray from 5 travels 4.9.
    EXPECT_NEAR(top->distance, 4.9f, 1e-4f);
    EXPECT_NEAR(top->normal.y, 1.0f, 1e-5f);

    // Picking through a camera looking down at the tile from above the middle of the screen.
    SceneObject& eye = SceneObject::Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition(Vector3(0, 10, 0));
    // The camera looks straight down, so up has to be another axis; +Y would be parallel to the
    // view and give no orientation.
    eye.GetTransform().LookAt(Vector3(0), Vector3(0, 0, 1));
    const auto picked = Physics::Raycast(camera.ScreenPointToRay(Vector2(540, 960)), 100.0f, 1u << tileLayer);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->collider, &tile);
}

} // namespace
} // namespace Engine
