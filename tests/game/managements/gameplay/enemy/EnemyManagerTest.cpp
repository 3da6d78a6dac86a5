/*
 * Runs whole stages against fake services: StartStage sets up a manager with a list of wave rows,
 * the tests hurt its current enemy or broadcast turn events, and StepSeconds lets the delayed
 * steps happen. An enemy's death goes through a fixed chain: death animation, then record, pay,
 * save and report, then the coin flight, then the next enemy or the stage win. Many tests break
 * into that chain at an awkward moment and check that its results still come exactly once. Others
 * cover freezing, poison, bleeding and the destruction of an enemy.
 */
#include "engine/anim/InstancePool.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "support/EnemyTestScene.h"

namespace {

using BattleTest::FakeWaveService;
using Common::Enums::ECurrencyType;

class EnemyManagerTest : public BattleTest::EnemyTestScene
{};

TEST_F(EnemyManagerTest, WavesComeInSheetOrderAndEachDeathIsRecordedPaidAndReported)
{
    // After the name, a row gives health, attack and coin reward. The wolf's reward of 0 is there
    // to show that the run goes on without a coin flight.
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Goblin_Skinny", 30, 5, 7),
                                           FakeWaveService::Row("Wolf", 45, 6, 0), FakeWaveService::Row("Bear", 60, 8, 9)});
    // The first wave's enemy stands at its place at once.
    ASSERT_NE(waveRunner.CurrentEnemy(), nullptr);
    EXPECT_EQ(waveRunner.CurrentEnemy()->Data().EnemyID, "Goblin_Skinny");
    EXPECT_FALSE(waveRunner.CurrentEnemy()->IsRunning());
    EXPECT_EQ(spawned, 1);

    const std::string expected[] = {"Goblin_Skinny", "Wolf", "Bear"};
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        // Fetched again for each wave, since the manager replaces its enemy; the waits at the end
        // of the previous round have already brought the new one in.
        EnemyController* enemy = waveRunner.CurrentEnemy();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->Data().EnemyID, expected[wave]);
        StepSeconds(3.0f); // later enemies walk in first
        EXPECT_EQ(spawned, wave + 1);
        const int coinsBefore = currency.GetCurrency(ECurrencyType::Coin);
        // Far more than the largest health of 60, so one hit kills.
        enemy->TakeDamage(1000);
        EXPECT_EQ(waves.passedWaves, wave) << "recorded only after the death animation";
        StepSeconds(1.3f);
        EXPECT_EQ(waves.passedWaves, wave + 1);
        EXPECT_EQ(died, wave + 1);
        EXPECT_TRUE(waveRunner.IsEnemyDied());
        // A lower bound, because other steps may force a save too; what counts is that there is at
        // least one per wave.
        EXPECT_GE(operations.forcedSaves, wave + 1);
        // The reward is read from the enemy after its death, so it must still exist at this point
        // of the sequence.
        EXPECT_EQ(currency.GetCurrency(ECurrencyType::Coin) - coinsBefore, enemy->GetCoinReward())
            << "coins are credited at once";
        // Stops the test on a wrong count, as the lines below read the last entry and need the
        // list to be filled.
        ASSERT_EQ(analytics.progressions.size(), static_cast<std::size_t>(wave + 1));
        EXPECT_EQ(analytics.progressions.back().status, Engine::Clients::ProgressionStatus::Complete);
        EXPECT_EQ(analytics.progressions.back().stage, 0);
        EXPECT_EQ(analytics.progressions.back().wave, wave) << "counted from 0 here; sent counted from 1";
        StepSeconds(1.5f); // coin flight, then cards (none in this scene) and the next enemy
    }
    EXPECT_EQ(flights, (std::vector<int>{7, 9})) << "no flight for a reward of 0";
    // The stage played has index 0, and winning it records 1.
    EXPECT_EQ(waves.passedStage, 1);
    EXPECT_EQ(waves.passedStageCalls, 1);
}

TEST_F(EnemyManagerTest, TheStageIsWonOnceWhoeverAnnouncesTheCoins)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 10, 5, 4)});
    waveRunner.CurrentEnemy()->TakeDamage(10);
    StepSeconds(1.4f);
    ASSERT_EQ(flights.size(), 1u);
    // The top bar lands its coins first, and again later: one win.
    EventExtension::BroadcastEvent<EEventType::OnAllCoinsReachedHUD>(bus);
    EventExtension::BroadcastEvent<EEventType::OnAllCoinsReachedHUD>(bus);
    StepSeconds(2.0f);
    EXPECT_EQ(waves.passedStageCalls, 1);
    EXPECT_EQ(waves.passedStage, 1);
}

TEST_F(EnemyManagerTest, LeavingWhileTheLastCoinsFlyStillWinsTheStageOnce)
{
    waves.stageReward = 50;
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 10, 5, 4)});
    waveRunner.CurrentEnemy()->TakeDamage(10);
    StepSeconds(1.4f);
    ASSERT_EQ(flights.size(), 1u);
    // Sent while the coins are in the air. The win must be settled inside this event, because the
    // checks follow without a step.
    EventExtension::BroadcastEvent<EEventType::OnCloseLevel>(bus);
    EXPECT_EQ(waves.passedStageCalls, 1);
    // The enemy's 4 coins were credited at death, and the win adds the stage reward of 50, making
    // 54. A second win would show here as 104.
    EXPECT_EQ(currency.GetCurrency(ECurrencyType::Coin), 4 + 50) << "the enemy's coins and the stage reward";
    // The arrival after that (the flight's end) wins nothing more.
    StepSeconds(2.0f);
    EventExtension::BroadcastEvent<EEventType::OnAllCoinsReachedHUD>(bus);
    EventExtension::BroadcastEvent<EEventType::OnCloseLevel>(bus);
    EXPECT_EQ(waves.passedStageCalls, 1);
    EXPECT_EQ(currency.GetCurrency(ECurrencyType::Coin), 54);
}

// A class of its own, because a parameterised test needs WithParamInterface and the tests of one
// suite must share a single fixture class.
class EnemyManagerHeroFallenTest : public BattleTest::EnemyTestScene, public ::testing::WithParamInterface<bool>
{};

TEST_P(EnemyManagerHeroFallenTest, ALastEnemyThatFallsAfterTheHeroWinsNothingUnlessHeIsRevived)
{
    const bool revived = GetParam();
    {
        EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 10, 5, 4)});
        // The hero falls first and the last enemy second. That order is what holds the win back.
        EventExtension::BroadcastEvent<EEventType::OnPlayerDied>(bus);
        waveRunner.CurrentEnemy()->TakeDamage(10); // a poison tick after the hero fell
        StepSeconds(1.4f);
        EventExtension::BroadcastEvent<EEventType::OnAllCoinsReachedHUD>(bus);
        // Waits beyond the manager's own flight timer as well, so neither the event nor the timer
        // may win the stage for a fallen hero.
        StepSeconds(EnemyManager::CoinFlightSeconds(4) + 0.1f);
        EXPECT_EQ(waves.passedWaves, 1) << "the wave is still recorded";
        EXPECT_EQ(waves.passedStageCalls, 0);
        if (revived) {
            // Sent twice, so a repeated revive must not lead to a second win. The count after
            // leaving is still 1.
            EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(bus);
            EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(bus);
        }
        EventExtension::BroadcastEvent<EEventType::OnCloseLevel>(bus); // leaving from the lose screen
        EXPECT_EQ(waves.passedStageCalls, revived ? 1 : 0);
        EXPECT_EQ(waves.passedStage, revived ? 1 : 0);
    }
}

// Bool() runs the test with false and true. The name function must return letters, digits or
// underscores, as it becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(RevivedOrNot, EnemyManagerHeroFallenTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Revived" : "NotRevived";
                         });

TEST_F(EnemyManagerTest, WithoutATopBarTheWinFollowsWhenTheFlightsTimeHasPassed)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 10, 5, 4)});
    waveRunner.CurrentEnemy()->TakeDamage(10);
    StepSeconds(1.3f);
    // The enemy's death is already dealt with, but the coins are still flying, so the win has to
    // wait.
    EXPECT_EQ(waves.passedStageCalls, 0);
    // No arrival event is sent here. The manager's own timer, whose length depends on the reward
    // of 4, is the one thing left that can bring the win.
    StepSeconds(EnemyManager::CoinFlightSeconds(4) + 0.1f);
    EXPECT_EQ(waves.passedStageCalls, 1);
    StepSeconds(3.0f);
    EXPECT_EQ(waves.passedStageCalls, 1);
}

TEST_F(EnemyManagerTest, NoRowIsReadPastTheLastOne)
{
    // A resumed stage whose every wave is recorded: no enemy, the stage is won.
    waves.passedWaves = 2;
    // Two waves are recorded and there are two rows, so the next index, 2, lies past the end. The
    // manager must win at once instead of reading that row, and with no enemy its attack is 0.
    EnemyManager& resumed = StartStage({FakeWaveService::Row("Bear", 10, 5, 4), FakeWaveService::Row("Wolf", 10, 5, 4)});
    EXPECT_EQ(resumed.CurrentEnemy(), nullptr);
    EXPECT_EQ(waves.passedStageCalls, 1);
    EXPECT_EQ(resumed.AttackBase(), 0);

    // A stage without rows: no enemy and nothing recorded.
    waves.passedWaves = 0;
    // Set back to 0 so that the win of the first half cannot hide a wrong one here. An empty stage
    // must not count as won, unlike a stage whose waves are all recorded.
    waves.passedStageCalls = 0;
    waves.chosenStage = 4;
    manager = Engine::Resources::Instantiate<EnemyManager>(Templates::BattleTemplates::ENEMY_MANAGER);
    manager->Initialize(&provider);
    manager->Setup();
    EXPECT_EQ(manager->CurrentEnemy(), nullptr);
    EXPECT_EQ(waves.passedStageCalls, 0);
}

TEST_F(EnemyManagerTest, AFrozenEnemySkipsOneTurnAndThrowsNothing)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 50, 6, 0)});
    std::vector<int> dealt;
    auto enemyTurn = [&] {
        waveRunner.DoEnemyAction(EnemyManager::DamageCallback([&dealt](std::int32_t damage) { dealt.push_back(damage); }));
    };
    EventExtension::BroadcastEvent<EEventType::FreezeEnemy>(bus, 1);
    bool landed = false;
    Engine::Transform& hero = Engine::SceneObject::Create("Hero").GetTransform();
    // The callback must run inside this call, with no flight to wait for. If it did not, a turn
    // that waits for the fireball would hang on a frozen enemy.
    waveRunner.ShootFireBall(waveRunner.CurrentEnemy()->EnemyShootPoint(), hero,
                             EnemyManager::Callback([&landed] { landed = true; }));
    EXPECT_TRUE(landed) << "a frozen enemy's turn goes on at once";
    // The skipped turn still calls back, with damage 0, so whoever waits for the enemy can carry
    // on. The start of the player's turn then uses up the freeze of 1, and the next call deals 6.
    enemyTurn();
    EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(bus);
    enemyTurn();
    EXPECT_EQ(dealt, (std::vector<int>{0, 6}));

    // A trap breaks the ice before the enemy's turn, which then attacks.
    EventExtension::BroadcastEvent<EEventType::FreezeEnemy>(bus, 1);
    waveRunner.RemoveIce();
    enemyTurn();
    EXPECT_EQ(dealt, (std::vector<int>{0, 6, 6}));
}

TEST_F(EnemyManagerTest, PoisonTicksAfterEachLaterEnemyAttack)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 50, 6, 0)});
    EnemyController& enemy = *waveRunner.CurrentEnemy();
    EventExtension::BroadcastEvent<EEventType::EnemyAttackCompleted>(bus);
    EXPECT_EQ(enemy.Health(), 50) << "no poison yet";
    // Applying the poison does no harm yet. Each completed attack then costs 4, so health goes
    // from 50 to 46, 42 and 38.
    EventExtension::BroadcastEvent<EEventType::ApplyPoisonToEnemy>(bus, 4);
    for (int attack = 1; attack <= 3; ++attack) {
        EventExtension::BroadcastEvent<EEventType::EnemyAttackCompleted>(bus);
        EXPECT_EQ(enemy.Health(), 50 - 4 * attack);
    }
}

TEST_F(EnemyManagerTest, AnEnemyKilledDuringItsTurnNeitherHitsNorEndsTheTurn)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 20, 6, 0), FakeWaveService::Row("Wolf", 20, 6, 0)});
    EnemyController& enemy = *waveRunner.CurrentEnemy();
    Engine::Transform& hero = Engine::SceneObject::Create("Hero").GetTransform();
    // Six units away, so the fireball needs time to fly and the enemy can be killed before it
    // arrives.
    hero.SetPosition(Engine::Vector3(0.0f, 0.0f, -6.0f));
    int landed = 0;
    int dealt = 0;
    waveRunner.ShootFireBall(enemy.EnemyShootPoint(), hero, EnemyManager::Callback([&landed] { ++landed; }));
    enemy.TakeDamage(20); // the knife lands while the fireball flies
    StepSeconds(0.5f);
    EXPECT_EQ(landed, 0);
    // A dead enemy does not call back at all, while a frozen one calls back with 0. The turn is
    // left open here, and the next wave takes over from the death sequence.
    waveRunner.DoEnemyAction(EnemyManager::DamageCallback([&dealt](std::int32_t) { ++dealt; }));
    EXPECT_EQ(dealt, 0);
    StepSeconds(3.0f);
    EXPECT_EQ(spawned, 2) << "the next wave comes once, after the death sequence";
}

TEST_F(EnemyManagerTest, ABleedThatKillsTheEnemyStillLetsItsAttackLandOnce)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 20, 6, 0), FakeWaveService::Row("Wolf", 20, 6, 0)});
    EnemyController& enemy = *waveRunner.CurrentEnemy();
    // 25 is more than the enemy's 20 health, so the bleed kills it at the start of its own action.
    // Here the attack still lands with its 6, because the death came within the action and not
    // before it.
    EventExtension::BroadcastEvent<EEventType::AddBleedToEnemy>(bus, 25);
    std::vector<std::int32_t> dealt;
    waveRunner.DoEnemyAction(EnemyManager::DamageCallback([&](std::int32_t damage) {
        EXPECT_TRUE(enemy.IsDead()) << "the bleed comes first";
        dealt.push_back(damage);
    }));
    EXPECT_EQ(dealt, std::vector<std::int32_t>{6});
    StepSeconds(4.0f);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(spawned, 2) << "the next wave comes once, after the death sequence";
}

TEST_F(EnemyManagerTest, WithItsModelTheEnemyAttacksOnItsClipAndShowsItsIce)
{
    BattleTest::FakePool pool;
    // Registered before StartStage, because the enemy takes its model from the pool while the
    // stage is being set up.
    provider.Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 50, 6, 0)});
    EnemyController& enemy = *waveRunner.CurrentEnemy();
    ASSERT_NE(enemy.Model(), nullptr);
    EXPECT_EQ(pool.taken["Bear"], 1);

    // The attack goes on at the clip's release, even when a knife lands before it.
    int released = 0;
    enemy.PlayAttackAnimation(EnemyController::Callback([&released] { ++released; }));
    StepSeconds(0.1f);
    // A hit in the middle of the clip must neither cancel the release nor cause a second one:
    // nothing at 0.1 s, exactly one call by 0.7 s.
    enemy.TakeDamage(3);
    EXPECT_EQ(released, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(pool.taken["DamageText"], 1) << "each hit floats a number";

    // Frozen: the model stands still under the ice shader, each hit breaks a little ice, and it stays frozen.
    EventExtension::BroadcastEvent<EEventType::FreezeEnemy>(bus, 1);
    EXPECT_FALSE(enemy.Model()->IsAnimatorEnabled());
    ASSERT_NE(enemy.Model()->CurrentShader(), nullptr);
    EXPECT_EQ(enemy.Model()->CurrentShader()->Name(), Templates::BattleTemplates::ICE_SHADER);
    enemy.TakeDamage(1);
    enemy.TakeDamage(1);
    // One snow effect for each of the two hits since the freeze, while the shell is spawned once
    // and stays until RemoveIce takes it away.
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(Templates::BattleTemplates::ENEMY_SNOW), 2);
    EXPECT_TRUE(enemy.IsFrozen());
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(Templates::BattleTemplates::ENEMY_ICE_SHELL), 1);
    enemy.RemoveIce();
    EXPECT_TRUE(enemy.Model()->IsAnimatorEnabled());
    EXPECT_EQ(enemy.Model()->CurrentShader()->Name(), Templates::BattleTemplates::DEFAULT_SHADER);
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(Templates::BattleTemplates::ENEMY_ICE_SHELL), 0);
}

TEST_F(EnemyManagerTest, ADestroyedEnemyNoLongerAnswersEvents)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 20, 6, 0)});
    Engine::Ref<EnemyController> enemy(waveRunner.CurrentEnemy());
    enemy->FreezeNextTurn(1);
    // The Ref turns null once the enemy is destroyed, so the raw pointer is the way to look at its
    // state in that same frame.
    EnemyController* raw = enemy.Get();
    int frozenAfterDestroy = -1;
    // Destroyed inside a frame, as the game does; in that same frame its memory is still there, and the bus
    // skips the destroyed listener.
    Engine::Tweens::DelayedCall(0.0f, [&] {
        Engine::Destroy(&raw->Owner());
        EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(bus);
        // A listener that still answered would have counted the freeze of 1 down to 0. The
        // starting value of -1 shows whether this call ran at all.
        frozenAfterDestroy = raw->FreezeValue();
    });
    world.Step(2);
    EXPECT_EQ(frozenAfterDestroy, 1);
    EXPECT_EQ(enemy.Get(), nullptr);
    EXPECT_EQ(waveRunner.CurrentEnemy(), nullptr);
    // Later frames: its subscriptions are gone with it (a call would touch freed memory).
    EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(bus);
    EventExtension::BroadcastEvent<EEventType::OnEnemyTurnStart>(bus);
    EventExtension::BroadcastEvent<EEventType::ActivatePoison>(bus);
    EventExtension::BroadcastEvent<EEventType::FreezeEnemy>(bus, 1);
    EventExtension::BroadcastEvent<EEventType::EnemyAttackCompleted>(bus);
    // The manager outlives its enemy, so its own methods must cope with having none.
    waveRunner.RemoveIce();
    waveRunner.TakeDamage(5);
}

} // namespace
