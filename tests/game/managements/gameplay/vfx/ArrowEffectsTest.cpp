/*
 * Follows one pooled arrow from spawn to its return to the pool while effects are switched on and
 * off. The effects are children of the arrow, and their places depend on how many are active: a
 * single one takes the default place, and a second one moves the first away from it. Counts change
 * at once, whereas hiding an effect or giving the arrow back takes some frames, so each late check
 * comes after a step.
 */
#include "engine/anim/InstancePool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/managements/gameplay/vfx/ArrowEffects.h"
#include "game/templates/BattleTemplates.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using Managements::Gameplay::VFX::ArrowEffects;
using Managements::Gameplay::VFX::EArrowEffectType;

TEST(ArrowEffectsTest, OneEffectSitsAtTheDefaultPlaceSeveralAtTheirOwnAndTheArrowGoesBackToThePool)
{
    Engine::Testing::CoreTestWorld world;
    Templates::BattleTemplates::Register(world.GetWorld());
    auto* arrow = Engine::InstancePool::Spawn<ArrowEffects>(Templates::BattleTemplates::ARROW, Engine::Vector3(0.0f),
                                                            Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(arrow, nullptr);
    arrow->Initialize(nullptr);
    const Engine::Vector3 defaultPlace = arrow->GetTransform().Find("DefaultPosition")->Position();
    // Finds the index-th child named "Effect" in child order. The counter moves on just for
    // children with that name, since && skips the right side for the others.
    auto effectPosition = [&](int index) {
        int seen = 0;
        for (std::size_t child = 0; child < arrow->GetTransform().ChildCount(); ++child) {
            Engine::Transform& transform = arrow->GetTransform().Child(child);
            if (transform.Owner().Name() == "Effect" && seen++ == index) {
                return std::make_pair(transform.Position(), transform.Owner().ActiveSelf());
            }
        }
        // No such effect: a place so far off that the checks for the default place fail.
        return std::make_pair(Engine::Vector3(1e9f), false);
    };

    // None adds nothing and the second Fire is no second effect, so three calls leave a count of
    // 1.
    arrow->EnableEffect(EArrowEffectType::None);
    arrow->EnableEffect(EArrowEffectType::Fire);
    arrow->EnableEffect(EArrowEffectType::Fire);
    EXPECT_EQ(arrow->ActiveEffectCount(), 1u);
    EXPECT_LT(glm::length(effectPosition(0).first - defaultPlace), 1e-4f);

    arrow->EnableEffect(EArrowEffectType::Poison);
    EXPECT_EQ(arrow->ActiveEffectCount(), 2u);
    EXPECT_GT(glm::length(effectPosition(0).first - defaultPlace), 1e-3f) << "several effects share no place";
    EXPECT_GT(glm::length(effectPosition(0).first - effectPosition(1).first), 1e-3f);

    arrow->DisableEffect(EArrowEffectType::Fire);
    EXPECT_LT(glm::length(effectPosition(1).first - defaultPlace), 1e-4f) << "the one left goes to the default place";
    EXPECT_TRUE(effectPosition(0).second) << "hidden only 1.25 s later";
    // 65 frames of 0.02 s are 1.3 s, just past the 1.25 s delay.
    world.Step(65);
    EXPECT_FALSE(effectPosition(0).second);

    arrow->HideArrow();
    EXPECT_EQ(arrow->ActiveEffectCount(), 0u);
    // The count is already 0, yet the arrow stays spawned until its delay has run out.
    EXPECT_TRUE(Engine::InstancePool::IsSpawned(arrow->Owner()));
    world.Step(80);
    EXPECT_FALSE(Engine::InstancePool::IsSpawned(arrow->Owner()));
    EXPECT_EQ(Engine::InstancePool::IdleCount(Templates::BattleTemplates::ARROW), 1);
}

} // namespace
