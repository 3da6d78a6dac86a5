/*
 * Plays the hero in a complete turn loop and checks his death, revival, facing and visible gear.
 * StartBattle places the hero, after which the tests call him directly or broadcast the events he
 * listens to. Services that he reads while being placed, such as the upgrades, have to be in the
 * provider before that call. The delayed results, the way out after a death and the end of the
 * sparkle, are reached with StepSeconds.
 */
#include "support/TurnLoopTestScene.h"

#include "engine/anim/InstancePool.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/managements/gameplay/HealthController.h"
#include "game/ui/screen/mainmenu/MenuTestDoubles.h"

#include <set>
#include <string>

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

    // 150 against a health of 100: health stops at 0 and does not go negative. The four calls that
    // follow must not change that; the new maximum is taken over as 120, but it neither revives
    // nor heals him.
    hero->TakeDamage(150);
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(bus, 120);
    hero->TakeDamage(10);
    hero->Damage(10);
    hero->Heal(50);

    EXPECT_EQ(died, 1);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(hero->Health(), 0);
    EXPECT_EQ(hero->GetHealthController()->MaxHealth(), 120);
    // Stops the test unless there are two entries, since the next lines read index 1.
    ASSERT_EQ(analytics.progressions.size(), 2u);
    EXPECT_EQ(analytics.progressions[1].status, Engine::Clients::ProgressionStatus::Fail);
    EXPECT_EQ(analytics.progressions[1].wave, 0) << "the wave is counted from 0 here; the service adds 1";

    // Checked on both sides of the three seconds: nothing at 2.9 s, one call by 3.9 s. The further
    // five seconds show that the damage taken after death has not queued another.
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
    // The boost is put into the service first and announced second, so both agree on 130. The
    // revive must bring health and maximum back to 100, the values from before the boost.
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
    // Looking from the origin along z gives a yaw of 0, so LookYaw returns nothing but the extra
    // turn of the tile.
    const Engine::Vector3 ahead(0.0f, 0.0f, 10.0f); // straight ahead: yaw 0
    struct Case
    {
        std::int32_t index;
        float yaw;
    };
    // The indexes sit where the sign changes: 5, 6, 7 give 45, 0, -45 and 13, 14, 15, 16 give -45,
    // 0, 45, 0.
    for (const Case c : {Case{0, 45.0f}, Case{3, 45.0f}, Case{5, 45.0f}, Case{6, 0.0f}, Case{7, -45.0f},
                         Case{13, -45.0f}, Case{14, 0.0f}, Case{15, 45.0f}, Case{16, 0.0f}}) {
        hero->SetCurrentTileIndex(c.index);
        EXPECT_FLOAT_EQ(hero->LookYaw(ahead), c.yaw) << "ring index " << c.index;
    }
}

// The hero shows, per item, the attach point of the highest physical level at or below the item's level;
// a named item sparkles at its part for 1.5 s.
TEST_F(HeroTest, EachItemShowsTheGearOfItsHighestPhysicalLevelReachedAndABoughtItemSparkles)
{
    MenuTest::Upgrades upgrades;
    for (const char* id : {"weapon", "Armor", "Boots"}) {
        MenuTest::Upgrades::Item item;
        item.ItemID = id;
        for (std::int32_t level = 0; level <= 10; ++level) {
            item.Levels.push_back(MenuTest::Upgrades::MakeLevel(level, 10, 0));
            // Weapon and armour change their look at levels 4 and 8, boots at level 2. The hero
            // has no attach point for the boots, which is what produces the warning checked below.
            item.Levels.back().PhysicalUpgrade = std::string(id) == "Boots" ? level == 2 : level == 4 || level == 8;
        }
        upgrades.items.push_back(item);
    }
    upgrades.levels = {{"weapon", 10}, {"Armor", 4}};
    provider.Add<Services::Abstraction::IHeroUpgradeService>(&upgrades);
    StartBattle({Wave(100, 5)});
    auto shown = [this] {
        std::set<std::string> names;
        for (const auto& point : hero->PhysicalAttachPoints()) {
            if (point.ObjectRef.Get()->ActiveSelf()) {
                names.insert(point.ObjectRef.Get()->Name());
            }
        }
        return names;
    };
    // Weapon 10 falls back to physical level 8 and shows the golden bow; armour 4 matches level 4
    // and shows the breastplate.
    EXPECT_EQ(shown(), (std::set<std::string>{"GearGoldenBow", "GearBreastplate"})) << "applied when placed";

    struct Case
    {
        std::int32_t weapon;
        std::int32_t armor;
        std::set<std::string> gear;
    };
    // The rows run on the same hero one after another, so gear of the previous row has to be
    // hidden again. From the fourth row to the fifth the weapon drops from 8 to 3, below its first
    // physical level, and the bow must vanish.
    const Case cases[] = {
        {0, 0, {}},
        {4, 3, {"GearSteelBow"}},
        {7, 8, {"GearSteelBow", "GearGoldenArmour"}},
        {8, 10, {"GearGoldenBow", "GearGoldenArmour"}},
        {3, 7, {"GearBreastplate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << ", armour " << c.armor);
        upgrades.levels = {{"weapon", c.weapon}, {"Armor", c.armor}, {"Boots", 3}};
        // A new capture for each row, so the warning about the boots must come again on each call.
        // It must not keep the weapon and armour from being shown.
        Engine::LogCapture log;
        hero->TryApplyPhysicalUpgrades({});
        EXPECT_EQ(shown(), c.gear);
        EXPECT_TRUE(log.Contains("[Hero] No attach point shows Boots level 2", Engine::LogLevel::Warning));
    }
    const std::string particle(Templates::HeroTemplates::UPGRADE_PARTICLE);
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(particle), 0) << "nothing sparkles without a bought item";

    hero->TryApplyPhysicalUpgrades("weapon");
    ASSERT_EQ(Engine::InstancePool::SpawnedCount(particle), 1);
    StepSeconds(1.6f);
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(particle), 0) << "back in the pool after 1.5 s";
}

TEST_F(HeroTest, ADestroyedHeroAnswersNoEventAndTheServiceLosesHim)
{
    StartBattle({Wave(100, 5)});
    // The Ref follows the object and turns null when it is gone. The delayed call holds its own
    // copy and checks it before use.
    Engine::Ref<Managements::Gameplay::IHero> kept(hero);
    // Inside a frame, as the game destroys objects (the bar's canvas must not go between frames).
    Engine::Tweens::DelayedCall(0.0f, [kept] {
        if (auto* alive = kept.Get()) {
            alive->DoDestroy();
        }
    });
    world.Step(3);
    EXPECT_EQ(kept.Get(), nullptr);
    // These are events the living hero reacts to. After his destruction they must find no
    // listener, and the turn loop must no longer hand him out.
    EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(bus);
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(bus, 150);
    EventExtension::BroadcastEvent<EEventType::RegeneratePlayerHealth>(bus, 5);
    EXPECT_EQ(loop->GetHero(), nullptr);
}

} // namespace
