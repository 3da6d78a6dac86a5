/*
 * Checks what the battle canvas shows as a turn passes from hero to enemy and back. Each test
 * starts a battle with one wave, then presses the roll button, raises events on the shared bus or
 * hurts the hero, and reads the canvas afterwards. The canvas follows the events in the order they
 * arrive, so each test raises them in the order of a real turn. Rolls are counted on the bus,
 * which shows whether a press really got through.
 */
#include "support/TurnLoopTestScene.h"

#include <gtest/gtest.h>

namespace {

using BattleTest::TurnLoopTestScene;

class GameplayCanvasTest : public TurnLoopTestScene
{};

TEST_F(GameplayCanvasTest, TheRollButtonHidesForTheTurnAndComesBackWhenTheEnemyIsDone)
{
    StartBattle({Wave(100, 5)});
    int rolls = 0;
    Count<EEventType::OnRollButtonClicked>(rolls);
    ASSERT_TRUE(canvas->IsRollButtonInteractable());

    canvas->OnRollButtonPressed();
    canvas->OnRollButtonPressed(); // hidden: a second press does nothing
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(canvas->IsRollButtonShown());

    EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(bus);
    EXPECT_TRUE(canvas->IsYourTurnShown());
    EventExtension::BroadcastEvent<EEventType::OnEnemyTurnStart>(bus);
    EXPECT_FALSE(canvas->IsYourTurnShown());
    EXPECT_TRUE(canvas->IsEnemyTurnShown());
    EXPECT_FALSE(canvas->IsRollButtonShown());
    // The end of the enemy's attack is what brings the button back; the start of either turn does
    // not.
    EventExtension::BroadcastEvent<EEventType::EnemyAttackCompleted>(bus);
    EXPECT_FALSE(canvas->IsEnemyTurnShown());
    EXPECT_TRUE(canvas->IsRollButtonInteractable());
}

TEST_F(GameplayCanvasTest, TheTurnLabelsGoBehindACardScreenAndWithTheDeadEnemy)
{
    StartBattle({Wave(100, 5)});
    // The walk passes the home tile: the card screen comes up over the hero's turn.
    EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(bus);
    ASSERT_TRUE(canvas->IsYourTurnShown());
    // The event carries no screen here, so the label has to go on the event alone.
    EventExtension::BroadcastEvent<EEventType::OnChoosedCardShowed>(bus, nullptr);
    EXPECT_FALSE(canvas->IsYourTurnShown());

    // The hero's shot kills the enemy: no enemy turn follows, and neither label stays.
    EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(bus);
    ASSERT_TRUE(canvas->IsYourTurnShown());
    EventExtension::BroadcastEvent<EEventType::OnEnemyDie>(bus);
    EXPECT_FALSE(canvas->IsYourTurnShown());
    EXPECT_FALSE(canvas->IsEnemyTurnShown());
}

TEST_F(GameplayCanvasTest, ADeadHeroCannotRollUntilHeIsRevived)
{
    StartBattle({Wave(100, 5)});
    int rolls = 0;
    Count<EEventType::OnRollButtonClicked>(rolls);
    // The hero has 100 health, so this blow is exactly fatal.
    hero->TakeDamage(100);
    EXPECT_TRUE(canvas->IsPlayerDead());
    // For a living hero this event returns the roll button, as the first test shows. Death has to
    // outweigh it, and a new enemy too.
    EventExtension::BroadcastEvent<EEventType::EnemyAttackCompleted>(bus);
    EventExtension::BroadcastEvent<EEventType::OnEnemySpawned>(bus);
    canvas->OnRollButtonPressed();
    EXPECT_EQ(rolls, 0);
    EXPECT_FALSE(canvas->IsRollButtonShown());

    EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(bus);
    EXPECT_TRUE(canvas->IsRollButtonInteractable());
    EXPECT_EQ(canvas->HealthText(), "100 / 100");
}

TEST_F(GameplayCanvasTest, TheHealthTextAndBarFollowTheHeroAndANewMaximumKeepsTheCurrentNumber)
{
    StartBattle({Wave(100, 5)});
    hero->TakeDamage(40);
    StepSeconds(0.5f);
    EXPECT_EQ(canvas->HealthText(), "60 / 100");
    EXPECT_FLOAT_EQ(canvas->HealthFill(), 0.6f);

    // The hero data and the event give the same maximum. The 60 points stay, so the bar drops from
    // 0.6 to 60 / 120 = 0.5.
    heroes.maxHealth = 120;
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(bus, 120);
    StepSeconds(0.5f);
    EXPECT_EQ(canvas->HealthText(), "60 / 120");
    EXPECT_FLOAT_EQ(canvas->HealthFill(), 0.5f);
}

} // namespace
