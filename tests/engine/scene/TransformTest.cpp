/*
 * Checks the geometry and the hierarchy rules of Transform: world and local poses under
 * reparenting, Euler conversion, LookAt, sibling order and activity inherited from a parent. Poses
 * are compared with a tolerance, as the results pass through quaternion arithmetic. The hierarchy
 * tests step the world only where destroyed objects have to be freed.
 */
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Compares each component on its own, within 1e-4.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(Transform, ReparentingKeepsOrFollowsTheWorldPose)
{
    struct Case
    {
        bool keepWorldPose;
        Vector3 expectedWorld;
        Vector3 expectedLocal;
    };
    // Parent at (10, 0, 0), turned 90 degrees about Y, scaled 2; child at world (0, 0, 5).
    const Case cases[] = {
        {true, {0, 0, 5}, {-2.5f, 0, -5.0f}},
        {false, {20, 0, 0}, {0, 0, 5}},
    };
    for (const Case& c : cases) {
        Testing::CoreTestWorld test;
        auto& parent = test.GetWorld().CreateObject("parent");
        parent.GetTransform().SetPosition({10, 0, 0});
        parent.GetTransform().SetEulerAngles({0, 90, 0});
        parent.GetTransform().SetLocalScale(Vector3(2.0f));
        auto& child = test.GetWorld().CreateObject("child");
        child.GetTransform().SetPosition({0, 0, 5});
        child.GetTransform().SetParent(&parent.GetTransform(), c.keepWorldPose);
        ExpectNear(child.GetTransform().Position(), c.expectedWorld, "world position");
        ExpectNear(child.GetTransform().LocalPosition(), c.expectedLocal, "local position");
        if (c.keepWorldPose) {
            // World scale stays 1 under a parent of scale 2, so keeping the pose has to adjust the
            // local scale and rotation too, not just the position.
            ExpectNear(child.GetTransform().LossyScale(), Vector3(1.0f), "scale");
            ExpectNear(child.GetTransform().EulerAngles(), Vector3(0.0f), "rotation");
        }
        // Back to the root keeps the world pose by default.
        const Vector3 before = child.GetTransform().Position();
        child.GetTransform().SetParent(nullptr);
        ExpectNear(child.GetTransform().Position(), before, "after unparenting");
        EXPECT_EQ(child.GetTransform().Parent(), nullptr);
    }
}

TEST(Transform, EulerAnglesRoundTrip)
{
    const Vector3 angles[] = {{0, 0, 0},  {30, 45, 60}, {10, 200, 350},
                              {89, 0, 0}, {0, 0, 180},  {300, 10, 20}};
    for (Vector3 degrees : angles) {
        const Quaternion rotation = Math::FromEuler(degrees);
        const Quaternion back = Math::FromEuler(Math::ToEuler(rotation));
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        // The angles are not compared directly, because different triples can describe one
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(rotation, back)), 1.0f, 1e-5f)
            << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    // Z first, then X, then Y: a yaw of 90 turns forward to +X; a pitch of 90 turns forward to -Y.
    ExpectNear(Math::FromEuler({0, 90, 0}) * Math::Forward, {1, 0, 0}, "yaw");
    ExpectNear(Math::FromEuler({90, 0, 0}) * Math::Forward, {0, -1, 0}, "pitch");
    // Tells the order apart: the roll takes up to -X and the yaw then takes that to +Z. With the
    // yaw first, up would end at -X.
    ExpectNear(Math::FromEuler({0, 90, 90}) * Math::Up, {0, 0, 1}, "roll then yaw");
}

TEST(Transform, LookAtPointsForwardAtTheTarget)
{
    Testing::CoreTestWorld test;
    auto& eye = test.GetWorld().CreateObject("eye");
    eye.GetTransform().SetPosition({1, 2, 3});
    eye.GetTransform().LookAt(Vector3{1, 2, 10});
    ExpectNear(eye.GetTransform().Forward(), {0, 0, 1}, "straight ahead");
    eye.GetTransform().LookAt(Vector3{5, 2, 3});
    ExpectNear(eye.GetTransform().Forward(), {1, 0, 0}, "to the right");
    ExpectNear(eye.GetTransform().Up(), {0, 1, 0}, "up stays up");
    // The direction (0, 8, 0) is parallel to the world's up axis, where a cross product with up is
    // zero and cannot supply a right vector.
    eye.GetTransform().LookAt(Vector3{1, 10, 3}); // straight up: no NaN
    ExpectNear(eye.GetTransform().Forward(), {0, 1, 0}, "up");
}

TEST(Transform, ChildrenKeepTheirOrderAndSiblingIndexMovesThem)
{
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    auto& panel = world.CreateObject("Panel");
    for (const char* name : {"a", "b", "c"}) {
        world.CreateObject(name, &panel.GetTransform());
    }
    Transform& t = panel.GetTransform();
    // Moves c to the front, giving c, a, b. Child(1) below is therefore a, and the index 99 is
    // clamped to the last place, giving c, b, a.
    t.Child(2).SetAsFirstSibling();
    t.Child(1).SetSiblingIndex(99);
    EXPECT_EQ(t.Child(0).Owner().Name(), "c");
    EXPECT_EQ(t.Child(1).Owner().Name(), "b");
    EXPECT_EQ(t.Child(2).Owner().Name(), "a");
    EXPECT_EQ(t.Child(2).SiblingIndex(), 2u);

    world.CreateObject("Label", &t.Child(0));
    // Paths start at the children of t, one name per level; a path that does not match, or an
    // empty one, gives null.
    ASSERT_NE(t.Find("c/Label"), nullptr);
    EXPECT_EQ(t.Find("c/Label")->Owner().Name(), "Label");
    EXPECT_EQ(t.Find("b/Label"), nullptr);
    EXPECT_EQ(t.Find(""), nullptr);
}

TEST(Transform, ParentingUnderADescendantIsRefused)
{
    Testing::CoreTestWorld test;
    LogCapture capture;
    auto& a = test.GetWorld().CreateObject("a");
    auto& b = test.GetWorld().CreateObject("b", &a.GetTransform());
    // Would close a loop, as b already sits under a. The call has to leave both links as they were
    // and log an error.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
    EXPECT_TRUE(capture.Contains("own ancestor", LogLevel::Error));
}

TEST(Transform, ReparentingUnderAnInactiveParentDisablesAndDestroyingAParentTakesItsChildren)
{
    struct Counter : Component
    {
        int enables = 0;
        int disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    Testing::CoreTestWorld test;
    auto& hidden = test.GetWorld().CreateObject("hidden");
    hidden.SetActive(false);
    auto& item = test.GetWorld().CreateObject("item");
    auto& counter = item.AddComponent<Counter>();
    // The item's own flag stays on, but it now inherits the inactive state, so OnDisable runs
    // inside this call, without a Step.
    item.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(counter.disables, 1);
    EXPECT_FALSE(item.ActiveInHierarchy());

    Ref<SceneObject> child(item);
    Destroy(&hidden);
    // Destroying the parent marks the whole subtree at once; the Step then frees it, after which
    // item and counter must not be used.
    EXPECT_FALSE(child);
    test.Step();
    EXPECT_EQ(test.GetWorld().FindByName("item"), nullptr);
}

} // namespace
