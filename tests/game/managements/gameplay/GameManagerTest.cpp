/*
 * Plays battle turns on a ring of ten tiles and checks damage, events, the roll button and the
 * change of waves. Most tests start a battle from a list of waves, each given as enemy health and
 * attack, and then call OnHeroMoveDone with a tile of their choice, so the landing does not depend
 * on a throw. Shots, the enemy's turn and walks take game time, so the clock is stepped before
 * results are read. Listeners are attached before the landing, as they would miss events raised
 * earlier.
 */
#include "support/TurnLoopTestScene.h"

#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BattleTest::TurnLoopTestScene;

class GameManagerTest : public TurnLoopTestScene
{
protected:
    // True lets a knife kill the enemy in its frozen turn, false lets poison kill it after its
    // attack; the rest of the scenario is the same for both.
    void FallOutsideAShotThenShowTheCards(bool knifeOnFrozen);
};

TEST_F(GameManagerTest, AShotDealsTheRoundedProductOfAttackBonusAndTileInThatOrder)
{
    struct Case
    {
        std::int32_t attack;
        float bonus;
        ETileType tile;
        float value;
        std::int32_t damage;
    };
    // The product is rounded once, at the end, with halves going to the even neighbour. Plain
    // rounding up would give 5 for 4.5 and 11 for 10.5, and cutting would give 7 for 7.5. The
    // blank tiles carry 0.0 and still deal damage, so their value must not enter the product.
    const Case cases[] = {
        {10, 1.0f, ETileType::Attack, 2.5f, 25}, // the tile's multiplier
        {5, 1.5f, ETileType::Blank, 0.0f, 8},    // 7.5 goes to the even 8
        {3, 1.5f, ETileType::Blank, 0.0f, 4},    // 4.5 goes to the even 4
        {7, 1.0f, ETileType::Attack, 1.5f, 10},  // 10.5 goes to 10
        {10, 1.5f, ETileType::Attack, 2.5f, 38}, // 37.5 (15 x 2.5) goes to 38
    };
    // The five shots add up to 25 + 8 + 4 + 10 + 38 = 85, so the same enemy survives them all, and
    // its attack of 1 barely touches the hero.
    StartBattle({Wave(1000, 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attack << " x " << c.bonus << " x " << c.value);
        heroes.attack = c.attack;
        // Set again in each pass, because the shot before has put the multiplier back to 1.
        perks.bonus = c.bonus;
        // Damage piles up on one enemy, so each case measures the difference from the health just
        // before its own shot.
        const std::int32_t before = Enemy().Health();
        loop->OnHeroMoveDone(&TileAhead(1, c.tile, c.value));
        StepSeconds(2.0f);
        EXPECT_EQ(before - Enemy().Health(), c.damage);
        EXPECT_EQ(perks.bonus, 1.0f) << "a fire shot spends the bonus multiplier";
    }
}

TEST_F(GameManagerTest, ATrapBreaksTheIceFirstHurtsTheHeroAndTheEnemyStillAttacks)
{
    StartBattle({Wave(100, 7)});
    std::vector<std::string> order;
    EventExtension::ListenToEvent<EEventType::OnHeroTrapped>(
        bus, EventExtension::Handler<EEventType::OnHeroTrapped>([&] {
            // The ice has to be gone by the time this event is raised; if it broke later, the
            // recorded text would differ and the comparison would fail.
            order.push_back(Enemy().IsFrozen() ? "trapped, still frozen" : "trapped");
        }));
    EventExtension::ListenToEvent<EEventType::UpdatePlayerStat>(
        bus, EventExtension::Handler<EEventType::UpdatePlayerStat>(
                 [&](Common::Enums::EStatType, std::int32_t health) { order.push_back("health " + std::to_string(health)); }));
    EventExtension::ListenToEvent<EEventType::OnEnemyTurnStart>(
        bus, EventExtension::Handler<EEventType::OnEnemyTurnStart>([&] { order.push_back("enemy turn"); }));
    EventExtension::ListenToEvent<EEventType::EnemyAttackCompleted>(
        bus, EventExtension::Handler<EEventType::EnemyAttackCompleted>([&] { order.push_back("enemy done"); }));
    // Without the trap this freeze would cost the enemy its next turn, so the attack seen below
    // shows that the ice really broke.
    Enemy().FreezeNextTurn(1);
    ASSERT_TRUE(Enemy().IsFrozen());

    loop->OnHeroMoveDone(&TileAhead(2, ETileType::Trap, 5.9f)); // cut to 5
    StepSeconds(2.0f);

    // One shared list fixes the order across four different events. The trap takes 5 from 100,
    // which gives 95, and the enemy's attack of 7 then gives 88.
    const std::vector<std::string> expected{"trapped", "health 95", "enemy turn", "health 88", "enemy done"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Enemy().Health(), 100) << "a trap fires no shot";
}

TEST_F(GameManagerTest, BeforeTheEnemyHasArrivedThereIsNoShotButHealAndCoinsStillApply)
{
    // A resumed stage: the second wave's enemy walks in for 2 s.
    StartBattle({Wave(50, 5), Wave(60, 5)}, 1);
    ASSERT_TRUE(Enemy().IsRunning());
    int multiplied = 0;
    int enemyTurns = 0;
    std::vector<int> flights;
    EventExtension::ListenToEvent<EEventType::OnAttackMultiplied>(
        bus, EventExtension::Handler<EEventType::OnAttackMultiplied>([&](float) { ++multiplied; }));
    Count<EEventType::OnEnemyTurnStart>(enemyTurns);
    EventExtension::ListenToEvent<EEventType::OnGetResource>(
        bus, EventExtension::Handler<EEventType::OnGetResource>(
                 [&](Common::Enums::ECurrencyType, std::int32_t amount, Engine::Transform*) { flights.push_back(amount); }));
    // Leaves the hero at 70, so that healing has room to show: 10.7 is cut to 10 and gives 80.
    hero->TakeDamage(30);

    loop->OnHeroMoveDone(&TileAhead(1, ETileType::Attack, 2.0f));
    loop->OnHeroMoveDone(&TileAhead(2, ETileType::Health, 10.7f));
    loop->OnHeroMoveDone(&TileAhead(3, ETileType::Coin, 5.2f));
    loop->OnHeroMoveDone(&TileAhead(4, ETileType::Coin, 0.9f)); // below 1: nothing
    // Half a second is well inside the 2 s walk, so the enemy still has not arrived when the
    // results are read.
    StepSeconds(0.5f);

    EXPECT_EQ(multiplied, 0);
    EXPECT_EQ(enemyTurns, 0);
    EXPECT_EQ(Enemy().Health(), 60);
    EXPECT_EQ(hero->Health(), 80);
    EXPECT_EQ(currency.GetCurrency(Common::Enums::ECurrencyType::Coin), 5);
    // The tile worth 5.2 sends one flight of 5. The one worth 0.9 is cut to 0 and must not
    // announce a flight of nothing.
    EXPECT_EQ(flights, std::vector<int>{5});
}

TEST_F(GameManagerTest, TheDoubleShotsSecondArrowDealsThePlainAttackBeforeTheEnemysTurn)
{
    StartBattle({Wave(100, 4)});
    perks.doubleShot = true;
    int completed = 0;
    Count<EEventType::EnemyAttackCompleted>(completed);

    loop->OnHeroMoveDone(&TileAhead(1, ETileType::Attack, 2.0f));
    StepSeconds(3.0f);

    // The first arrow deals 10 x 2 = 20 and the second only the plain 10, which leaves 70. Two
    // arrows still lead to a single enemy turn, so the hero loses 4 just once.
    EXPECT_EQ(Enemy().Health(), 100 - 20 - 10);
    EXPECT_EQ(perks.doubleShotsSpent, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hero->Health(), 96);
}

TEST_F(GameManagerTest, AThrowPastTheRingsEndWrapsAround)
{
    StartBattle({Wave(1000, 1)});
    ASSERT_EQ(loop->TileCount(), 10);
    const std::int32_t start = hero->CurrentTileIndex();
    // The path begins with the tile after the start. From index 0, twelve steps on ten tiles give
    // 1 to 9, then 0, 1 and 2, so the first two tiles appear twice.
    const std::vector<TileBase*> path = loop->GetNextTiles(start, 12);
    ASSERT_EQ(path.size(), 12u);
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i], board->GetTileBuyIndex(static_cast<int>((start + 1 + i) % 10))) << "step " << i + 1;
    }

    int moves = 0;
    Count<EEventType::OnPlayerMoveDone>(moves);
    loop->OnDiceClicked(12, false);
    // Read before any time is stepped: the index jumps to the target at once, while the figure
    // still has to walk there. Code that needs the visible position must use the transform.
    EXPECT_EQ(hero->CurrentTileIndex(), (start + 2) % 10) << "the index points at the landing tile during the walk";
    StepSeconds(3.0f);

    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(hero->IsMoving());
    const Engine::Vector3 landed = board->GetTileBuyIndex((start + 2) % 10)->GetTransform().Position();
    EXPECT_NEAR(glm::length(hero->GetTransform().Position() - landed), 0.0f, 1e-3f);
}

TEST_F(GameManagerTest, AKnifeThatKillsTheEnemyInItsTurnEndsTheTurnWithoutFireballOrCompletion)
{
    // The shot takes 50 down to 40, so the enemy lives to start its turn and the knife's 45 is
    // then enough to kill it.
    StartBattle({Wave(50, 9), Wave(70, 9)});
    perks.knife = true;
    perks.knifeDamage = 45;
    int completed = 0;
    int died = 0;
    int spawned = 0;
    int enemyTurns = 0;
    Count<EEventType::EnemyAttackCompleted>(completed);
    Count<EEventType::OnEnemyDie>(died);
    Count<EEventType::OnEnemySpawned>(spawned);
    Count<EEventType::OnEnemyTurnStart>(enemyTurns);

    canvas->OnRollButtonPressed(); // the roll: the button hides until the turn is over
    loop->OnHeroMoveDone(&TileAhead(1, ETileType::Blank, 0.0f));
    StepSeconds(1.0f); // shot (10), the enemy's turn starts, the knife (45) lands within it

    EXPECT_EQ(enemyTurns, 1);
    // The turn has started but is not reported as completed, so whatever waits for completion has
    // to cope with an enemy that dies midway.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(hero->Health(), 100) << "no fireball from a dead enemy";
    EXPECT_FALSE(canvas->IsRollButtonShown());

    StepSeconds(1.5f); // the death sequence, then the next wave walks in for 2 s
    EXPECT_EQ(died, 1);
    // The turn is over, yet the button stays hidden because the next enemy is still on its way;
    // the end of the turn alone must not bring the roll back.
    EXPECT_FALSE(loop->IsEnemyTurn());
    EXPECT_FALSE(canvas->IsRollButtonShown());
    StepSeconds(3.0f);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(canvas->IsRollButtonInteractable()) << "the roll comes back once the next enemy has arrived";
    EXPECT_EQ(hero->Health(), 100);
}

TEST_F(GameManagerTest, AHeroKilledByATrapIsNotAttackedAndADeadHeroIsNeverHit)
{
    StartBattle({Wave(100, 7)});
    int enemyTurns = 0;
    int flashes = 0;
    int completed = 0;
    Count<EEventType::OnEnemyTurnStart>(enemyTurns);
    Count<EEventType::ShowDamageEffect>(flashes);
    Count<EEventType::EnemyAttackCompleted>(completed);

    // More than the hero's 100 health, so the trap alone kills; health is expected to stop at 0,
    // not go to -50.
    loop->OnHeroMoveDone(&TileAhead(2, ETileType::Trap, 150.0f));
    StepSeconds(2.0f);
    ASSERT_TRUE(hero->IsDead());
    EXPECT_EQ(enemyTurns, 0) << "the enemy takes no turn against a dead hero";
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(flashes, 1) << "only the trap's";
    EXPECT_FALSE(loop->IsEnemyTurn());

    // Hits the dead hero directly, without the turn loop, to show that TakeDamage itself ignores
    // the hit: no second flash and no reported damage.
    hero->TakeDamage(5);
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(perks.enemyHitsReported, 0) << "a hit on a dead hero reports no damage dealt";
    EXPECT_EQ(hero->Health(), 0);
}

// The enemy falls outside a shot, and while it dies the walk of a quick roll passes home and shows the
// cards: no roll is offered while it dies, the cards bring no copy of it, and the next wave comes once.
void GameManagerTest::FallOutsideAShotThenShowTheCards(bool knifeOnFrozen)
{
    // The third wave exposes a double advance: if one death counted twice, the enemy at the end
    // would have 90 health instead of 70.
    StartBattle({Wave(40, 5), Wave(70, 6), Wave(90, 7)});
    int spawned = 0;
    int died = 0;
    Count<EEventType::OnEnemySpawned>(spawned);
    Count<EEventType::OnEnemyDie>(died);
    if (knifeOnFrozen) {
        perks.knife = true;
        // The shot leaves 30 of the 40 health, so the knife kills with plenty to spare.
        perks.knifeDamage = 100;
        Enemy().FreezeNextTurn(1);
    } else {
        // 35 poison cannot kill an enemy with 40 health by itself. Only after the shot has left 30
        // is it deadly, so the enemy falls to the poison and not to the arrow.
        EventExtension::BroadcastEvent<EEventType::ApplyPoisonToEnemy>(bus, 35);
    }
    // Kept for its address, to tell the dying enemy from any replacement; it is not dereferenced
    // after the long step below.
    EnemyController* first = &Enemy();

    canvas->OnRollButtonPressed();
    loop->OnHeroMoveDone(&TileAhead(1, ETileType::Blank, 0.0f)); // a shot of 10
    // Chosen to land between the killing blow and the end of the death sequence; the two
    // assertions that follow stop the test if that timing shifts.
    StepSeconds(1.6f);
    ASSERT_TRUE(first->IsDead());
    ASSERT_EQ(died, 0) << "still dying";
    EXPECT_FALSE(canvas->IsRollButtonShown()) << "no roll while the enemy dies";
    EXPECT_FALSE(loop->CanSelectDice());

    // The walk past home shows the cards while the enemy still dies.
    EventExtension::BroadcastEvent<EEventType::OnChoosedCardShowed>(bus, nullptr);
    EXPECT_EQ(enemies->CurrentEnemy(), first) << "the cards bring no copy of the dying enemy";

    // Long enough for the rest of the death sequence and the next enemy's 2 s walk, and also for a
    // wrongly started second wave to show.
    StepSeconds(5.0f);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(waves.passedWaves, 1);
    EXPECT_EQ(spawned, 1) << "the next wave comes, once";
    ASSERT_NE(enemies->CurrentEnemy(), nullptr);
    EXPECT_EQ(Enemy().Health(), 70);
    EXPECT_TRUE(canvas->IsRollButtonInteractable()) << "the roll comes back with the next enemy";
}

TEST_F(GameManagerTest, AnEnemyKilledByPoisonAfterItsAttackLeadsToTheNextWaveOnce)
{
    FallOutsideAShotThenShowTheCards(false);
}

TEST_F(GameManagerTest, AnEnemyKilledByAKnifeAfterItsFrozenTurnLeadsToTheNextWaveOnce)
{
    FallOutsideAShotThenShowTheCards(true);
}

TEST_F(GameManagerTest, SetupPlacesTheHeroHomeAndReportsTheStartCountedFromZero)
{
    StartBattle({Wave(30, 5)});
    ASSERT_NE(hero, nullptr);
    const auto* creator = board->GetTileCreator();
    EXPECT_EQ(hero->CurrentTileIndex(), creator->HomeTileIndex);
    EXPECT_EQ(heroes.registered, hero);
    // The size is asserted first because the lines below index the list; it also shows that setup
    // reports the start exactly once.
    ASSERT_EQ(analytics.progressions.size(), 1u);
    EXPECT_EQ(analytics.progressions[0].status, Engine::Clients::ProgressionStatus::Start);
    // Stage and wave are reported as zero-based indexes, so the very first battle is stage 0, wave
    // 0.
    EXPECT_EQ(analytics.progressions[0].stage, 0);
    EXPECT_EQ(analytics.progressions[0].wave, 0);
    EXPECT_EQ(canvas->HealthText(), "100 / 100");
}

} // namespace
