// The main menu: a card per stage in key order with its state, the first gap in the stage table ending the
// list, Play only on the current card, the won-stage replay before the list settles on the next stage, the
// area change, and the hidden coin button's six quick taps.
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/Transform.h"
#include "game/common/extensions/EventExtension.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/templates/MenuTemplates.h"
#include "game/ui/screen/RewardItemWin.h"
#include "game/ui/screen/mainmenu/AreaItemUI.h"
#include "game/ui/screen/mainmenu/MainMenuScreen.h"
#include "game/ui/screen/mainmenu/MenuTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Data::Meta::EAreaState;
using UI::Screen::MainMenu::MainMenuScreen;

class MainMenuScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::MenuTemplates::Register(world.GetWorld());
        Templates::BattleEndTemplates::Register(world.GetWorld());
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&wallet);
        provider->Add<Services::Abstraction::ILevelService>(&levels);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        provider->Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&screens, provider.get(), nullptr);
        MainMenuScreen::SetChoosedStage(0);
        EventExtension::ListenToEvent<EEventType::OnChaageArea>(
            events, EventExtension::Handler<EEventType::OnChaageArea>(
                        [this](std::int32_t stage) { journal.push_back(fmt::format("area {0}", stage)); }));
        EventExtension::ListenToEvent<EEventType::OnPlayButtonClicked>(
            events, EventExtension::Handler<EEventType::OnPlayButtonClicked>([this] { journal.push_back("play"); }));
        EventExtension::ListenToEvent<EEventType::OnMetaLoaded>(
            events, EventExtension::Handler<EEventType::OnMetaLoaded>([this] { journal.push_back("meta loaded"); }));
    }
    void TearDown() override
    {
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
        MainMenuScreen::SetChoosedStage(0);
    }

    // A menu of the essentials: the snapping list of cards, Play with its label, the hidden coin button.
    MainMenuScreen& Build()
    {
        Engine::SceneObject& root = world.GetWorld().CreateObject("Menu");
        Engine::SceneObject& list = Engine::SceneObject::Create("StageList", &root.GetTransform());
        list.AddComponent<Engine::RectTransform>().SetSizeDelta(Engine::Vector2(1080.0f, 1000.0f));
        Engine::SceneObject& content = Engine::SceneObject::Create("Content", &list.GetTransform());
        auto& contentRect = content.AddComponent<Engine::RectTransform>();
        cards = &content.GetTransform();
        auto& scroll = list.AddComponent<Engine::ScrollView>();
        scroll.SetContent(&contentRect);
        auto& snap = list.AddComponent<UI::Screen::MainMenu::SnapToScrollView>();
        Engine::SceneObject& playObject = Engine::SceneObject::Create("PlayButton", &root.GetTransform());
        auto& play = playObject.AddComponent<Engine::Button>();
        auto& playText = Engine::SceneObject::Create("Caption", &playObject.GetTransform()).AddComponent<Engine::Label>();
        auto& coins = Engine::SceneObject::Create("Title", &root.GetTransform()).AddComponent<Engine::Button>();
        auto& menu = root.AddComponent<MainMenuScreen>();
        menu.SetParts({.dungeonScroll = &snap,
                       .areasContainer = &content,
                       .playButton = &play,
                       .playButtonText = &playText,
                       .cheatCoinButton = &coins});
        menu.OnInitialized();
        return menu;
    }

    static std::vector<EAreaState> States(const MainMenuScreen& menu)
    {
        std::vector<EAreaState> states;
        for (const auto& area : menu.AreaDatas()) {
            states.push_back(area.State);
        }
        return states;
    }

    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }

    MenuTest::Journal journal;
    MenuTest::Stages stages;
    MenuTest::Wallet wallet;
    MenuTest::Levels levels{journal};
    GameTest::RecordingScreenStack screens{MenuTest::ScreenLines(journal)};
    MenuTest::TemplatePool pool;
    Voskari::EventDomain::Core::EventSystem events;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    // Last, so that it goes first: the menu leaves the bus when the world destroys it.
    Engine::Testing::CoreTestWorld world;
    Engine::Transform* cards = nullptr; // the cards' parent
};

TEST_F(MainMenuScreenTest, EachStageIsACardInKeyOrderWithItsStateNameAndEnemiesAndPlayStartsTheCurrentOne)
{
    stages.Fill(4);
    MainMenuScreen& menu = Build();
    menu.OnShow({}, false);
    EXPECT_TRUE(Has("meta loaded"));
    ASSERT_EQ(menu.Areas().size(), 4u);
    EXPECT_EQ(States(menu), (std::vector<EAreaState>{EAreaState::Current, EAreaState::Locked, EAreaState::Locked,
                                                      EAreaState::Locked}));
    EXPECT_EQ(menu.AreaDatas()[0].AreaName, "1.Stage");
    EXPECT_EQ(menu.AreaDatas()[2].AreaName, "3.") << "a stage without a name";
    UI::Screen::MainMenu::AreaItemUI& first = *menu.Areas()[0];
    EXPECT_EQ(first.EnemyText()->Text(), "Enemies : 1");
    EXPECT_FALSE(first.LockImage()->ActiveSelf());
    EXPECT_TRUE(menu.Areas()[1]->LockImage()->ActiveSelf());
    EXPECT_EQ(menu.Areas()[1]->IconImage()->GetColor(), Engine::Color(0.4f, 0.4f, 0.4f, 1.0f));
    EXPECT_TRUE(first.HasCoinReward()) << "the stage reward of 10";
    EXPECT_TRUE(menu.PlayButton()->Interactable());

    // Play on a locked card only announces the press.
    menu.HandleDungeonSnap(2);
    EXPECT_FALSE(menu.PlayButton()->Interactable());
    journal.clear();
    menu.OnPlayButtonClicked();
    EXPECT_EQ(journal, (MenuTest::Journal{"play"}));

    menu.HandleDungeonSnap(0);
    journal.clear();
    menu.OnPlayButtonClicked();
    EXPECT_EQ(journal, (MenuTest::Journal{"play", "load gameplay", "close MainMenuScreen opening below"}));
    EXPECT_EQ(stages.journal, (MenuTest::Journal{"reset waves"}));
    EXPECT_EQ(stages.chosen, 0);
    EXPECT_EQ(MainMenuScreen::ChoosedStage(), 0);
}

TEST_F(MainMenuScreenTest, AGapInTheStageTableIsLoggedAndTheStagesAfterItAreNotOffered)
{
    stages.Fill(5, {2});
    stages.passed = 1;
    Engine::LogCapture log;
    MainMenuScreen& menu = Build();
    menu.OnShow({}, false);
    ASSERT_EQ(menu.AreaDatas().size(), 2u);
    EXPECT_EQ(menu.AreaDatas()[1].AreaIndex, 1);
    EXPECT_TRUE(log.Contains("The stage table has no stage 2", Engine::LogLevel::Error));
    // An area change to a stage past the gap finds no card and changes nothing.
    menu.OnChaageAreaEvent(3);
    EXPECT_EQ(States(menu), (std::vector<EAreaState>{EAreaState::Done, EAreaState::Current}));
}

TEST_F(MainMenuScreenTest, AfterAWinTheWonCardTicksThenTheListGoesOnToTheNextStageAndOtherwiseItJumpsThere)
{
    stages.Fill(4);
    stages.passed = 2;
    MainMenuScreen::SetChoosedStage(1); // stage 2 was just won
    MainMenuScreen& menu = Build();
    menu.OnShow({}, false);
    EXPECT_EQ(States(menu), (std::vector<EAreaState>{EAreaState::Done, EAreaState::Done, EAreaState::Current,
                                                      EAreaState::Locked}));
    world.Step(20); // the tick grows for 0.6 s
    EXPECT_FALSE(Has("area 2"));
    world.Step(50); // then the list glides on, and 0.5 s later the area changes
    EXPECT_TRUE(Has("area 2"));

    // With the static stage at the passed one (as after a lost stage) a show jumps to the current card at once.
    journal.clear();
    MainMenuScreen::SetChoosedStage(2);
    menu.OnShow({}, false);
    world.Step(1);
    EXPECT_TRUE(Has("area 2"));
    ASSERT_TRUE(menu.CurrentAreaData().has_value());
    EXPECT_EQ(menu.CurrentAreaData()->AreaIndex, 2);
    EXPECT_TRUE(menu.PlayButton()->Interactable());
}

// Set up again (the area change after a win re-initialises every card), a card whose only reward is the coin
// gets the same pooled coin view back: it still stands in the card's reward row, not where the pool left it.
TEST_F(MainMenuScreenTest, ACardSetUpAgainKeepsItsCoinRewardInItsRow)
{
    stages.Fill(4);
    stages.passed = 1;
    MainMenuScreen& menu = Build();
    menu.Owner().AddComponent<Engine::Canvas>(); // the rows are laid out
    menu.OnShow({}, false);
    world.Step(1);
    auto coinPlace = [](UI::Screen::MainMenu::AreaItemUI& card) {
        auto* coin = card.Owner().GetComponentInChildren<UI::Screen::RewardCoinItemWin>();
        EXPECT_NE(coin, nullptr);
        return coin != nullptr ? coin->GetTransform().Position() - card.GetTransform().Position() : Engine::Vector3(0.0f);
    };
    std::vector<Engine::Vector3> before;
    for (auto* card : menu.Areas()) {
        before.push_back(coinPlace(*card));
    }
    world.Step(70); // the won card ticks, the list goes on, and the area change sets every card up again
    ASSERT_TRUE(Has("area 1"));
    world.Step(1);
    for (std::size_t index = 0; index < before.size(); ++index) {
        SCOPED_TRACE(index);
        const Engine::Vector3 after = coinPlace(*menu.Areas()[index]);
        EXPECT_NEAR(glm::length(after - before[index]), 0.0f, 0.5f);
    }
}

TEST_F(MainMenuScreenTest, WithEveryStagePassedEveryCardIsDoneAndPlayStaysOffWithTheLastCardInView)
{
    stages.Fill(3);
    stages.passed = 3;
    MainMenuScreen& menu = Build();
    for (const std::int32_t chosen : {2, 3}) { // the last stage just won; the menu shown again later
        MainMenuScreen::SetChoosedStage(chosen);
        journal.clear();
        menu.OnShow({}, false);
        world.Step(40);
        EXPECT_EQ(States(menu), (std::vector<EAreaState>(3, EAreaState::Done)));
        ASSERT_TRUE(menu.CurrentAreaData().has_value()) << chosen;
        EXPECT_EQ(menu.CurrentAreaData()->AreaIndex, 2) << "the last card stays in view";
        EXPECT_FALSE(Has("area 2")) << "no stage becomes current";
        EXPECT_FALSE(menu.PlayButton()->Interactable());
        menu.OnPlayButtonClicked();
        EXPECT_FALSE(Has("load gameplay"));
    }
}

TEST_F(MainMenuScreenTest, TheHiddenCoinButtonGrantsFiveHundredOnTheSixthQuickTapOnly)
{
    stages.Fill(1);
    MainMenuScreen& menu = Build();
    for (int tap = 0; tap < 5; ++tap) {
        menu.OnCheatCoinButtonClicked();
        world.Step(10);
    }
    EXPECT_EQ(wallet.coins, 0);
    world.Step(110); // a pause over 2 s starts the count again
    for (int tap = 0; tap < 5; ++tap) {
        menu.OnCheatCoinButtonClicked();
        world.Step(5);
    }
    EXPECT_EQ(wallet.coins, 0);
    menu.OnCheatCoinButtonClicked();
    EXPECT_EQ(wallet.coins, 500);
}

TEST_F(MainMenuScreenTest, ShowingTheMenuAgainListensToLevelStartsOnceAndRebuildsTheCards)
{
    stages.Fill(2);
    MainMenuScreen& menu = Build();
    menu.OnShow({}, false);
    menu.OnShow({}, false);
    world.Step(1);
    EXPECT_EQ(menu.Areas().size(), 2u);
    EXPECT_EQ(pool.taken, 4);
    EXPECT_EQ(cards->ChildCount(), 2u) << "the first show's cards are gone";
    journal.clear();
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("GameplayScene"));
    EXPECT_EQ(journal, (MenuTest::Journal{"close MainMenuScreen opening below"}));
}

} // namespace
