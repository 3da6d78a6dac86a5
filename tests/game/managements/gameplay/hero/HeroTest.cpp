#include "support/TurnLoopTestScene.h"

#include "engine/tween/Tweens.h"
#include "game/managements/gameplay/HealthController.h"

#include <gtest/gtest.h>

namespace {

using BattleTest::TurnLoopTestScene;

class HeroTest : public TurnLoopTestScene
{};

TEST_F(HeroTest, ADeadHeroDiesOnceStaysDeadThroughANewMaximumAndAsksForTheLoseScreenOnce)
{
    StartBattle({Wave(100, 5)});
    int died = 0;
    Count<EEventType::OnPlayerDied>(died);

    hero->TakeDamage(150);
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(bus, 120);
    hero->TakeDamage(10);
    hero->Damage(10);
    hero->Heal(50);

    EXPECT_EQ(died, 1);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(hero->Health(), 0);
    EXPECT_EQ(hero->GetHealthController()->MaxHealth(), 120);
    ASSERT_EQ(analytics.progressions.size(), 2u);
    EXPECT_EQ(analytics.progressions[1].status, Engine::Clients::ProgressionStatus::Fail);
    EXPECT_EQ(analytics.progressions[1].wave, 0) << "the wave is counted from 0 here; the service adds 1";

    StepSeconds(2.9f);
    EXPECT_EQ(levels.backToMenu, 0) << "the lose screen comes 3 s after the death";
    StepSeconds(1.0f);
    EXPECT_EQ(levels.backToMenu, 1) << "no lose screen in the game yet: the way back to the first scene";
    StepSeconds(5.0f);
    EXPECT_EQ(levels.backToMenu, 1);
}

TEST_F(HeroTest, ARevivePaysFullHealthWithoutTheTemporaryBoost)
{
    StartBattle({Wave(100, 5)});
    heroes.maxHealth = 130; // a max-health perk's boost
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(bus, 130);
    hero->TakeDamage(500);
    ASSERT_TRUE(hero->IsDead());

    EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(bus);

    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->Health(), 100);
    EXPECT_EQ(hero->GetHealthController()->MaxHealth(), 100);
}

TEST_F(HeroTest, TheHeroTurnsFortyFiveDegreesFurtherOnTheRingsSideTiles)
{
    StartBattle({Wave(100, 5)});
    hero->GetTransform().SetPosition(Engine::Vector3(0.0f));
    const Engine::Vector3 ahead(0.0f, 0.0f, 10.0f); // straight ahead: yaw 0
    struct Case
    {
        std::int32_t index;
        float yaw;
    };
    for (const Case c : {Case{0, 45.0f}, Case{3, 45.0f}, Case{5, 45.0f}, Case{6, 0.0f}, Case{7, -45.0f},
                         Case{13, -45.0f}, Case{14, 0.0f}, Case{15, 45.0f}, Case{16, 0.0f}}) {
        hero->SetCurrentTileIndex(c.index);
        EXPECT_FLOAT_EQ(hero->LookYaw(ahead), c.yaw) << "ring index " << c.index;
    }
}

TEST_F(HeroTest, ADestroyedHeroAnswersNoEventAndTheServiceLosesHim)
{
    StartBattle({Wave(100, 5)});
    Engine::Ref<Managements::Gameplay::IHero> kept(hero);
    // Inside a frame, as the game destroys objects (the bar's canvas must not go between frames).
    Engine::Tweens::DelayedCall(0.0f, [kept] {
        if (auto* alive = kept.Get()) {
            alive->DoDestroy();
        }
    });
    world.Step(3);
    EXPECT_EQ(kept.Get(), nullptr);
    EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(bus);
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(bus, 150);
    EventExtension::BroadcastEvent<EEventType::RegeneratePlayerHealth>(bus, 5);
    EXPECT_EQ(loop->GetHero(), nullptr);
}

} // namespace
