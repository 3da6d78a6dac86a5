/*
 * Checks that the pool hands out, takes back and forgets instances of one template. The fixture
 * registers "Spark" with a builder that counts its runs, so a test can tell a reused instance from
 * a newly built one. World steps of 0.02 s carry the delayed despawns forward, and the pool's
 * idle, spawned and tracked counts show what it still holds.
 */
#include "engine/anim/InstancePool.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

class InstancePoolTest : public ::testing::Test
{
protected:
    CoreTestWorld world;
    int built = 0;

    InstancePoolTest()
    {
        Resources::RegisterTemplate("Spark", [this](SceneObject& root) {
            ++built;
            SceneObject::Create("Glow", &root.GetTransform());
        });
    }
};

TEST_F(InstancePoolTest, SpawnPlacesInstancesAndReusesDespawnedOnes)
{
    SceneObject& parent = SceneObject::Create("Enemy");
    parent.GetTransform().SetPosition(Vector3(10, 0, 0));
    // The position is in world space: the parent stands at x = 10, yet the instance must end up at
    // (1, 2, 3) and not at (11, 2, 3).
    SceneObject* first =
        InstancePool::Spawn("Spark", Vector3(1, 2, 3), Math::AngleAxis(90, Math::Up), &parent.GetTransform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_NEAR(glm::length(first->GetTransform().Position() - Vector3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_TRUE(InstancePool::IsSpawned(*first));

    InstancePool::Despawn(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(InstancePool::IdleCount("Spark"), 1);
    // No parent is given this time; the idle instance must come back all the same, with the
    // builder still at one run.
    SceneObject* again = InstancePool::Spawn("Spark", Vector3(0), Math::Identity());
    EXPECT_EQ(again, first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(InstancePool::SpawnedCount("Spark"), 1);

    LogCapture log;
    EXPECT_EQ(InstancePool::Spawn("NoSuchTemplate", Vector3(0), Math::Identity()), nullptr);
    SceneObject& stranger = SceneObject::Create("Stranger");
    InstancePool::Despawn(stranger);
    EXPECT_TRUE(stranger.IsDestroyed());
    EXPECT_TRUE(log.Contains("not spawned by the instance pool", LogLevel::Warning));
}

TEST_F(InstancePoolTest, DelayedDespawnFollowsScaledOrUnscaledTime)
{
    SceneObject* scaled = InstancePool::Spawn("Spark", Vector3(0), Math::Identity());
    SceneObject* unscaled = InstancePool::Spawn("Spark", Vector3(0), Math::Identity());
    InstancePool::Despawn(*scaled, 0.5f);
    InstancePool::Despawn(*unscaled, 0.5f, true);
    Time::SetTimeScale(0.0f);
    // 30 steps are 0.6 s of unscaled time, past the 0.5 s delay, but 0 s of scaled time.
    world.Step(30);
    EXPECT_TRUE(scaled->ActiveSelf()); // scaled time stands still
    EXPECT_FALSE(unscaled->ActiveSelf());
    Time::SetTimeScale(1.0f);
    // 24 steps make 0.48 s of scaled time, just short of the delay; the next one reaches 0.5 s.
    world.Step(24);
    EXPECT_TRUE(scaled->ActiveSelf());
    world.Step(1);
    EXPECT_FALSE(scaled->ActiveSelf());
    EXPECT_EQ(InstancePool::IdleCount("Spark"), 2);
}

TEST_F(InstancePoolTest, RespawnCancelsAPendingDespawnAndDestroyedInstancesAreForgotten)
{
    SceneObject* spark = InstancePool::Spawn("Spark", Vector3(0), Math::Identity());
    InstancePool::Despawn(*spark, 0.2f);
    InstancePool::Despawn(*spark);
    SceneObject* same = InstancePool::Spawn("Spark", Vector3(0), Math::Identity());
    ASSERT_EQ(same, spark);
    // 20 steps are 0.4 s, twice the cancelled 0.2 s delay, so a despawn still pending would show.
    world.Step(20);
    EXPECT_TRUE(same->ActiveSelf()); // the old delayed despawn does not take the new use away

    SceneObject& parent = SceneObject::Create("Doomed");
    SceneObject* child = InstancePool::Spawn("Spark", Vector3(0), Math::Identity(), &parent.GetTransform());
    // Leaves a despawn pending on an instance that is destroyed with its parent before the 0.1 s
    // are over.
    InstancePool::Despawn(*child, 0.1f);
    Destroy(&parent);
    world.Step(20);
    EXPECT_EQ(InstancePool::SpawnedCount("Spark"), 1);
    EXPECT_EQ(InstancePool::IdleCount("Spark"), 0);
    EXPECT_NE(InstancePool::Spawn("Spark", Vector3(0), Math::Identity()), nullptr);
    // Builds: spark, child (spark was in use, so nothing was idle), and the last spawn, since the
    // destroyed child must not be handed out again.
    EXPECT_EQ(built, 3);
}

// Instances that go with their scene leave nothing behind in the pool, however many scenes come and go.
TEST_F(InstancePoolTest, InstancesDestroyedWithTheirSceneAreForgotten)
{
    for (int scene = 0; scene < 3; ++scene) {
        SceneObject& level = SceneObject::Create("Level");
        for (int i = 0; i < 4; ++i) {
            InstancePool::Spawn("Spark", Vector3(0), Math::Identity(), &level.GetTransform());
        }
        Destroy(&level);
        world.Step(1);
    }
    InstancePool::Spawn("Spark", Vector3(0), Math::Identity());
    // Twelve instances went with their levels; the one spawned last is all the pool may still
    // track.
    EXPECT_EQ(InstancePool::TrackedCount(), 1u);
}

} // namespace
} // namespace Engine
