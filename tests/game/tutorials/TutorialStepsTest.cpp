// The menu steps and the hints of the battle: when the stage step points at Play, how the upgrade step goes
// (or completes at once when the weapon cannot be bought), the one-time trap hint, and the idle roll hint.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/tutorials/RollButtonTutorial.h"
#include "game/tutorials/TutorialTestWorld.h"
#include "game/tutorials/TutorialTrap.h"

#include <gtest/gtest.h>

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using TutorialTest::Step;

// The test framework builds a new fixture for each test, so every test gets its own world and bus,
// and the world's constructor empties the shared preferences. Cases looped inside one test share a
// world and must reset what they change.
class TutorialStepsTest : public ::testing::Test
{
protected:
    // The event id is named by the caller and the payload types are deduced, so the payload has
    // exactly the type the call spells, such as std::int32_t.
    template <EEventType Id, class... Args>
    void Send(Args&&... args)
    {
        EventExtension::BroadcastEvent<Id>(game.upgrade.bus, std::forward<Args>(args)...);
    }
    // Turns seconds into frames of 0.02 s. Adding 0.5 rounds to the nearest frame: 1.9 s gives 95
    // frames even if the float division lands just below 95, where a plain cast would give 94.
    void StepSeconds(float seconds) { game.world.Step(static_cast<std::int64_t>(seconds / 0.02f + 0.5f)); }

    TutorialTest::World game;
};

TEST_F(TutorialStepsTest, TheStageStepPointsAtPlayOnceAStageIsPassedAndTheNextStageIsCentred)
{
    Engine::SceneObject& play = game.world.GetWorld().CreateObject("PlayButton");
    play.AddComponent<Engine::RectTransform>();
    // The value doubles as the index of the next stage. With 2 passed, centring card 3 does
    // nothing, while card 2 starts the step and announces 2; with 0 passed, neither card does.
    for (const int passed : {0, 1, 2}) {
        SCOPED_TRACE(passed);
        // Without this, the "Stage" step completed in the round for 1 would still be stored as
        // done in the round for 2 and would not run again.
        Engine::Preferences::Shared().Close();
        game.upgrade.waves.passedStage = passed;
        // No stage has the index -1, so this value left in place means that nothing was announced.
        int announced = -1;
        EventExtension::Handler<EEventType::OnStageTutorialStarted> heard(
            [&announced](std::int32_t index) { announced = index; });
        EventExtension::ListenToEvent<EEventType::OnStageTutorialStarted>(game.upgrade.bus, heard);
        auto& service = game.Start({Step("Stage", "StageTutorial", false)});
        service.SetPlayButton(&play.GetTransform());
        game.world.Step(2);
        game.ShowMenu();
        Send<EEventType::OnChaageArea>(std::int32_t{passed + 1});
        EXPECT_FALSE(service.IsTutorialPlaying()) << "another card centred";
        Send<EEventType::OnChaageArea>(std::int32_t{passed});
        EXPECT_EQ(service.IsTutorialPlaying(), passed > 0);
        EXPECT_EQ(announced, passed > 0 ? passed : -1);
        Send<EEventType::OnPlayButtonClicked>();
        EXPECT_EQ(service.IsTutorialDone("Stage"), passed > 0) << "with no stage passed nothing happens";
        // The handler and the variable it writes to belong to this round while the bus lives on,
        // so it has to leave the bus before the round ends.
        EventExtension::RemoveEventListener<EEventType::OnStageTutorialStarted>(game.upgrade.bus, heard);
    }
}

TEST_F(TutorialStepsTest, TheUpgradeStepLeadsToTheWeaponsPurchaseAndUnlocksTheUpgradeTab)
{
    // Exactly the price of the weapon's next level, so the step finds it affordable and goes on
    // instead of completing at once.
    game.upgrade.SetCoins(10);
    auto& service = game.Start({Step("Upgrade", "UpgradeTutorial", false)});
    game.world.Step(2);
    game.ShowMenu();
    StepSeconds(0.2f);
    EXPECT_TRUE(game.menu.calls.empty()) << "the step looks 0.3 s after it starts";
    // Together 0.4 s, or 20 frames, have now passed; the look at 0.3 s falls between the two
    // checks.
    StepSeconds(0.2f);
    EXPECT_EQ(game.menu.calls, (std::vector<std::string>{"tab"}));
    Send<EEventType::OnUpgradeScreenOpened>();
    // The screen may be opened more than once before the purchase: the arrow is shown again for
    // the second opening, and the step keeps waiting.
    Send<EEventType::OnUpgradeScreenOpened>();
    EXPECT_EQ(game.menu.calls, (std::vector<std::string>{"tab", "arrow", "arrow"}));
    // Coins spent meanwhile: the popup's price is topped up (3 coins, a price of 10: 7 more).
    game.upgrade.SetCoins(3);
    int reached = 0;
    // The amounts are summed, so the check below holds whether the 7 coins arrive in one event or
    // in several.
    EventExtension::Handler<EEventType::OnUIItemReachedToTarget> counter(
        [&reached](ECurrencyType, std::int32_t amount) { reached += amount; });
    EventExtension::ListenToEvent<EEventType::OnUIItemReachedToTarget>(game.upgrade.bus, counter);
    // The payload is the popup's price. The coins and the button are checked without stepping a
    // frame, so the top-up is finished when the broadcast returns.
    Send<EEventType::OnUpgradePanelOpened>(std::int32_t{10});
    EXPECT_EQ(game.upgrade.currency->GetCurrency(ECurrencyType::Coin), 10);
    EXPECT_EQ(reached, 7);
    EXPECT_EQ(game.menu.calls.back(), "upgrade button");
    // Reaching the popup unlocks nothing yet; the key comes with the purchase event.
    EXPECT_FALSE(service.GetUnlockedItem("UpgradeKey"));
    // The test buys nothing itself: the event alone completes the step.
    Send<EEventType::OnUpgradeCharacter>();
    EXPECT_TRUE(service.IsTutorialDone("Upgrade"));
    EXPECT_TRUE(service.GetUnlockedItem("UpgradeKey"));
    EventExtension::RemoveEventListener<EEventType::OnUIItemReachedToTarget>(game.upgrade.bus, counter);
}

TEST_F(TutorialStepsTest, TheUpgradeStepCompletesAtOnceWhenTheWeaponCannotBeBoughtNow)
{
    // The next level costs 10 from level 0, so 10 coins suffice and 9 are one short. Prices exist
    // for levels 0 to 2, so at level 2 no amount of coins helps. The last two cases must still
    // unlock "UpgradeKey".
    struct Case
    {
        const char* why;
        int coins;
        int weaponLevel;
        bool completesAtOnce;
    };
    const Case cases[] = {
        {"affordable", 10, 0, false},
        {"short of coins", 9, 0, true},
        {"at the top level", 100, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Forgets that an earlier case completed "Upgrade"; otherwise the step would not be
        // current in the next one.
        Engine::Preferences::Shared().Close();
        // Enough to pay for the climb to level 2, which costs 10 + 20, so the loop reaches its
        // level. The coins of the case itself are set afterwards.
        game.upgrade.SetCoins(100);
        // The loop can raise the level but not lower it, and the world is shared, so the cases
        // have to stand in order of rising weaponLevel.
        while (game.upgrade.upgrades->GetCurrentLevel("weapon") < c.weaponLevel) {
            game.upgrade.upgrades->TryUpgrade("weapon");
        }
        game.upgrade.SetCoins(c.coins);
        game.menu.calls.clear();
        auto& service = game.Start({Step("Upgrade", "UpgradeTutorial", false)});
        game.world.Step(2);
        game.ShowMenu();
        StepSeconds(0.4f);
        EXPECT_EQ(service.IsTutorialDone("Upgrade"), c.completesAtOnce);
        EXPECT_EQ(service.GetUnlockedItem("UpgradeKey"), c.completesAtOnce);
        // When the step goes on, the tab button has been asked for; when it completes at once, no
        // call reaches the menu.
        EXPECT_EQ(game.menu.calls.empty(), c.completesAtOnce) << "the menu is never held by the overlay";
        game.storage.models.clear(); // the next case starts without "UpgradeKey"
    }
}

TEST_F(TutorialStepsTest, TheTrapHintShowsAtTheFirstTrapOnlyAndGoesWithTheNextRoll)
{
    // The chain is empty, so a playing tutorial can come only from the trap hint. Start must run
    // before Initialize, because it registers the tutorial service with the provider the hint is
    // given.
    auto& service = game.Start({});
    auto& trap = game.world.GetWorld().CreateObject("Trap").AddComponent<Tutorials::TutorialTrap>();
    trap.SetTutorialContext({"Tutorial_Trap", "Careful"});
    trap.Initialize(game.upgrade.provider.get());
    Send<EEventType::OnRollButtonClicked>();
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey("trap")) << "a roll before any trap changes nothing";
    Send<EEventType::OnHeroTrapped>();
    EXPECT_TRUE(service.IsTutorialPlaying());
    // The hint stays until this roll, which closes it; the stored flag is checked after that.
    Send<EEventType::OnRollButtonClicked>();
    EXPECT_FALSE(service.IsTutorialPlaying());
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("trap"), 1);
    Send<EEventType::OnHeroTrapped>();
    EXPECT_FALSE(service.IsTutorialPlaying()) << "later traps of this run show nothing";

    // A later run (the stored flag): nothing either.
    auto& later = game.world.GetWorld().CreateObject("Trap2").AddComponent<Tutorials::TutorialTrap>();
    later.Initialize(game.upgrade.provider.get());
    // The first hint is still in the world and hears this event as well, so the check below needs
    // both to stay silent.
    Send<EEventType::OnHeroTrapped>();
    EXPECT_FALSE(service.IsTutorialPlaying());
}

TEST_F(TutorialStepsTest, TheIdleRollHandCountsOnlyWhileTheRollButtonIsOfferedInTheFirstStage)
{
    game.Start({});
    // Captured by reference below, so changing it later acts on the running hint as the button
    // coming and going would.
    bool rollOffered = true;
    Engine::SceneObject& hand = game.world.GetWorld().CreateObject("Hand");
    auto& hint = game.world.GetWorld().CreateObject("Hint").AddComponent<UI::Tutorial::RollButtonTutorial>();
    hint.SetHand(&hand);
    hint.Initialize(game.upgrade.provider.get(), [&rollOffered] { return rollOffered; });
    StepSeconds(1.9f);
    // The test never hides the hand itself, so this also shows that the hint keeps it hidden while
    // counting.
    EXPECT_FALSE(hand.ActiveSelf());
    // The two waits make 95 and then 105 frames, leaving five frames on either side of the 2 s
    // limit.
    StepSeconds(0.2f);
    EXPECT_TRUE(hand.ActiveSelf()) << "2 s idle";
    Send<EEventType::OnRollButtonClicked>();
    EXPECT_FALSE(hand.ActiveSelf()) << "the roll hides it";
    rollOffered = false; // the enemy's turn: the button is hidden
    // Longer than the 2 s wait on purpose of the check: a count that ran on while the button is
    // hidden would show the hand.
    StepSeconds(3.0f);
    EXPECT_FALSE(hand.ActiveSelf()) << "no hand pointing at a hidden button";
    rollOffered = true;
    // Had the 3 hidden seconds counted, the hand would show by now. It takes this second and the
    // 1.1 s below, 2.1 s in all, to pass the limit afresh.
    StepSeconds(1.0f);
    EXPECT_FALSE(hand.ActiveSelf()) << "the count starts again when the button returns";
    StepSeconds(1.1f);
    EXPECT_TRUE(hand.ActiveSelf());

    // Another stage: never.
    game.upgrade.waves.chosenStage = 1;
    Engine::SceneObject& otherHand = game.world.GetWorld().CreateObject("OtherHand");
    auto& other =
        game.world.GetWorld().CreateObject("Other").AddComponent<UI::Tutorial::RollButtonTutorial>();
    other.SetHand(&otherHand);
    // The button counts as offered throughout and 3 s exceed the wait, so the stage is the one
    // thing left that can keep this hand hidden.
    other.Initialize(game.upgrade.provider.get(), [] { return true; });
    StepSeconds(3.0f);
    EXPECT_FALSE(otherHand.ActiveSelf());
}

} // namespace
