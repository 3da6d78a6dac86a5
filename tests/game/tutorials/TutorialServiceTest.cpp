// The tutorial chain: which step follows which, when each starts, what completing one records (done list,
// preferences, analytics) and unlocks, and that a restart resumes at the first step not done.
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/tutorials/TutorialTestWorld.h"

#include <gtest/gtest.h>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Core::TutorialService;
using TutorialTest::Step;

// One battle step followed by two menu steps. The flag given to Step decides what a step waits
// for: the first needs a showing battle, the other two a showing menu.
std::vector<Tutorials::TutorialStepData> Chain()
{
    return {Step("Opening", "FirstTutorial", true, {{"Tutorial_Welcome", "Hello"}}),
            Step("Stage", "StageTutorial", false), Step("Upgrade", "UpgradeTutorial", false)};
}

TEST(TutorialServiceTest, StepsRunInListOrderEachStartingWhenItsPlaceShows)
{
    TutorialTest::World game;
    TutorialService& service = game.Start(Chain());
    ASSERT_EQ(game.Current(), "Opening");
    EXPECT_EQ(service.CurrentTutorialIndex(), 0);
    // Two frames pass so that a step starting without its battle would be caught by the next
    // check.
    game.world.Step(2);
    EXPECT_FALSE(service.GetCurrentTutorial()->HasStarted()) << "a battle step waits while no battle shows";
    game.levels.battleShowing = true;
    // No frame is stepped between the broadcast and the checks, so the start has to happen while
    // the event is being delivered.
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(game.upgrade.bus,
                                                               std::string("GameplayScene"));
    EXPECT_TRUE(service.GetCurrentTutorial()->HasStarted()) << "...and starts with the level";
    EXPECT_TRUE(service.IsTutorialPlaying());
    // Showed here means completed: it stays false while the first step is still playing and turns
    // true once that step is done.
    EXPECT_FALSE(service.IsAnyTutorialShowed());

    {
        Engine::LogCapture log;
        // "Stage" is in the chain but not yet its turn; completing needs the id of the current
        // step, not just a known one.
        service.CompleteCurrentTutorial("Stage");
        EXPECT_TRUE(log.Contains("Stage is not current tutorial , Opening is current tutorial",
                                 Engine::LogLevel::Error));
    }
    EXPECT_EQ(game.Current(), "Opening") << "a wrong id changes nothing";

    service.CompleteCurrentTutorial("Opening");
    EXPECT_FALSE(service.IsTutorialPlaying());
    EXPECT_TRUE(service.IsAnyTutorialShowed());
    // The recorder joins the two arguments with a colon, so this is one event "missionDone"
    // carrying "Opening". The whole list is compared, so an event recorded for the refused "Stage"
    // call would fail here too.
    EXPECT_EQ(game.analytics.events, (std::vector<std::string>{"missionDone:Opening"}));
    EXPECT_EQ(game.Current(), "Stage");
    game.world.Step(2);
    EXPECT_FALSE(service.GetCurrentTutorial()->HasStarted())
        << "a menu step waits while the menu is not shown";
    // Makes the menu object active and then broadcasts OnMetaLoaded; again the start is expected
    // without a further frame.
    game.ShowMenu();
    EXPECT_TRUE(service.GetCurrentTutorial()->HasStarted()) << "...and checks again when it is";
}

TEST(TutorialServiceTest, ARestartResumesAtTheFirstStepNotDoneAndNeverShowsADoneOneAgain)
{
    TutorialTest::World game;
    game.levels.battleShowing = true;
    game.Start(Chain()).CompleteCurrentTutorial("Opening");
    const std::string stored = Engine::Preferences::Shared().GetString(TutorialService::PREFS_KEY);
    // The text is compared as a whole, so a renamed key or a changed key order fails here. This
    // stored text is what Restart has to resume from.
    EXPECT_EQ(stored, R"({"IsBasicTutorialDone":false,"TutorialDoneIds":["Opening"]})");

    // Killed in the middle of the stage step: the next start-up begins there.
    TutorialService& again = game.Restart();
    // Restart destroyed the first service and built a new one over the same chain, so "Opening"
    // can be known as done only from what was stored.
    EXPECT_EQ(game.Current(), "Stage");
    EXPECT_TRUE(again.IsTutorialDone("Opening"));
    EXPECT_TRUE(again.IsAnyTutorialShowed());

    // The menu is never shown in this test, so neither menu step's place ever appears; completing
    // goes by the current id and does not need it.
    again.CompleteCurrentTutorial("Stage");
    again.CompleteCurrentTutorial("Upgrade");
    EXPECT_EQ(game.Current(), "") << "every step done: none is current";
    // This destroys the service that "again" refers to, so the reference must not be used below;
    // the test goes through game.service instead.
    game.Restart();
    EXPECT_EQ(game.Current(), "");

    // Works on the running service: the first step is current again without a restart, and the
    // preference key is removed rather than stored with an empty list.
    game.service->ResetAllTutorials();
    EXPECT_EQ(game.Current(), "Opening");
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(TutorialService::PREFS_KEY));
}

TEST(TutorialServiceTest, ADamagedProgressTextStartsTheChainOverAndIsReplacedOnTheNextSave)
{
    TutorialTest::World game;
    // The text breaks off inside a string, so it is not valid JSON. It has to be stored before
    // Start, which builds the service that reads it.
    Engine::Preferences::Shared().SetString(TutorialService::PREFS_KEY, "{\"TutorialDoneIds\": [\"Open");
    game.levels.battleShowing = true;
    TutorialService& service = game.Start(Chain());
    EXPECT_EQ(game.Current(), "Opening");
    service.CompleteCurrentTutorial("Opening");
    // Nothing of the broken text survives: the save writes the full text anew.
    EXPECT_EQ(Engine::Preferences::Shared().GetString(TutorialService::PREFS_KEY),
              R"({"IsBasicTutorialDone":false,"TutorialDoneIds":["Opening"]})");
}

TEST(TutorialServiceTest, AnUnlockedFeatureIsStoredOnceAndSavedAtOnce)
{
    TutorialTest::World game;
    // An empty chain is enough, as unlocked items do not depend on a step being current.
    TutorialService& service = game.Start({});
    EXPECT_FALSE(service.GetUnlockedItem("UpgradeKey"));
    service.SaveUnlockedItem("UpgradeKey");
    service.SaveUnlockedItem("UpgradeKey");
    EXPECT_TRUE(service.GetUnlockedItem("UpgradeKey"));
    // At least one forced save is asked for, so the test accepts either one or two for the
    // repeated call.
    EXPECT_GE(game.operations.forcedSaves, 1);
    auto model =
        std::dynamic_pointer_cast<Tutorials::ActivatedItemsDataModel>(game.storage.models["AID.bin"]);
    // The cast gives null for a missing model as well as for one of another type, so this check
    // covers both.
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Activateds(), (std::vector<std::string>{"UpgradeKey"}));
    // The key is part of the saved form, so renaming the member in the written text breaks this
    // check.
    EXPECT_EQ(Engine::Json::Write(*model), R"({"_activatedIs":["UpgradeKey"]})");
}

TEST(TutorialServiceTest, AnEntryOfAnUnknownKindIsLeftOutOfTheChain)
{
    TutorialTest::World game;
    // Must be in place before Start, because the error is logged while the chain is being set up.
    Engine::LogCapture log;
    game.Start({Step("Mystery", "DanceTutorial", true), Step("Stage", "StageTutorial", false)});
    EXPECT_TRUE(log.Contains("Tutorial step Mystery has the unknown kind \"DanceTutorial\"",
                             Engine::LogLevel::Error));
    // The unknown entry stands first in the list, so this shows that it is skipped and does not
    // block the steps after it.
    EXPECT_EQ(game.Current(), "Stage");
}

TEST(TutorialServiceTest, TheShippedChainGuidesTheFirstBattleTheSecondStageAndTheFirstUpgrade)
{
    auto text = Engine::Resources::LoadText("data/TutorialDataCollection.json");
    ASSERT_TRUE(text);
    auto chain = Engine::Json::Read<Tutorials::TutorialDataCollection>(*text);
    ASSERT_TRUE(chain);
    std::vector<std::string> kinds;
    for (const auto& step : chain->TutorialData) {
        // An entry no step can be made for would be left out of the chain at run time with just a
        // logged error; here it fails by name.
        EXPECT_NE(Tutorials::MakeTutorialStep(step), nullptr) << step.Name;
        // A battle step runs in the battle, a menu step in the menu: what their starts wait for.
        const bool menuStep = step.Kind == "StageTutorial" || step.Kind == "UpgradeTutorial";
        EXPECT_EQ(step.IsGamePlayTutorial, !menuStep) << step.Name;
        // A step without texts passes, since the loop then has nothing to look at.
        for (const auto& line : step.TutorialTexts) {
            EXPECT_FALSE(line.Key.empty() || line.Text.empty()) << step.Name;
        }
        // Kinds may repeat, as the ability card step does below, so a kind does not identify a
        // step; its name does.
        kinds.push_back(step.Kind);
    }
    // The dice step waits for a dice click the battle never asks for, so the chain leaves it out; the card
    // steps come last, so that a first battle without a card screen holds nothing up.
    EXPECT_EQ(kinds, (std::vector<std::string>{"FirstTutorial", "ShowRollTutorial", "ClickOnTileTutorial",
                                               "StageTutorial", "UpgradeTutorial", "ShowAbilityCardsTutorial",
                                               "ShowAbilityCardsTutorial"}));
}

} // namespace
