// The screens no game path opens, shown through the screen stack from their real templates: the pair-dice
// rewards (texts, one reward however fast the cards are tapped, the reward before the close), the item
// upgrades (groups in first-seen order, the stars, bar and button of each item, crystals only for an
// upgrade that is made) and the developer panel that opens them (its key, its toast, the area menu of the
// current stage, the vibration and the test notifications; the terminal's "uitest" opens it too).
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScriptedInput.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/DeveloperTerminal.h"
#include "game/managements/core/MainManager.h"
#include "game/services/abstraction/ITileService.h"
#include "game/services/core/PerkService.h"
#include "game/systems/NewUISystem.h"
#include "game/templates/PeripheryTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/ui/screen/mainmenu/AreaMenuScreen.h"
#include "game/ui/screen/mainmenu/GateItemUI.h"
#include "game/ui/screen/mainmenu/MenuTestDoubles.h"
#include "game/ui/screen/pairtas/DoubleCard.h"
#include "game/ui/screen/pairtas/PairTasRewardScreen.h"
#include "game/ui/screen/periphery/PeripheryTestDoubles.h"
#include "game/ui/screen/upgradeitem/UpgradeItem.h"
#include "game/ui/screen/upgradeitem/UpgradeItemGroup.h"
#include "game/ui/screen/upgradeitem/UpgradeItemScreen.h"
#include "game/ui/tools/UiTestOpener.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "support/ScreensTestScreens.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Gameplay::ETileType;
using PeripheryTest::ItemTiles;
using PeripheryTest::RecordingToast;
using PeripheryTest::Row;
using UI::Screen::Upgrade::UpgradeItem;
using UI::Screen::Upgrade::UpgradeItemGroup;
using UI::Screen::Upgrade::UpgradeItemScreen;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

// Puts real screens, built from registered templates, through a NewUISystem while test doubles
// answer for most of the services behind them. SetUp collects the services in one provider and
// hands it, the stack and the toast to BaseScreenItem; TearDown takes them away again. A test
// fills the doubles with data, shows a screen or presses its buttons, then compares the labels and
// the doubles' counters with what it expects. The doubles are fixture members, so no count or
// setting carries over from one test to the next.
class PeripheryScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::UiTemplates::Register(world.GetWorld());
        Templates::PeripheryTemplates::Register(world.GetWorld());
        // The heal card's number is derived from this. 20 does not divide 130, so the result of
        // 6.5 shows whether the fraction is cut (+6) or rounded up (+7); a value such as 120 would
        // hide the difference.
        heroes.baseHealth = 130;
        provider->Add<Services::Abstraction::IPerkService>(&perks);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider->Add<Services::Abstraction::ITileService>(&tiles);
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&wallet);
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        provider->Add<Voskari::UIDomain::Abstraction::IToast>(&toast);
        provider->Add<Voskari::UIDomain::Abstraction::IScreenStack>(&ui);
        provider->Add<Services::Abstraction::Vibrate::IVibrationService>(&vibrator);
        provider->Add<Services::Abstraction::INotificationService>(&notifications);
        // This is a static call that takes raw pointers, and the fixture keeps ownership of what
        // they point to. They have to be cleared before the fixture's members are destroyed.
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&ui, provider.get(), &toast);
        world.Step(); // the stack's configuration arrives
    }
    // Both calls reset static state that outlives the fixture. Without them the pointers to this
    // test's stack, provider and toast would dangle, and the manager could keep a provider whose
    // doubles are gone. The manager is reset after each test, although only the developer panel
    // test sets it.
    void TearDown() override
    {
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
        Managements::Core::MainManager::SetServiceProvider(nullptr);
    }

    // Returns what the stack gives back for type T, so a caller checks it for null before reading
    // labels or cards through it.
    template <class T>
    T* Show(std::string_view name)
    {
        return ui.ShowScreen<T>(std::string(name), ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    }

    MenuTest::Stages stages;
    MenuTest::Wallet wallet;
    MenuTest::TemplatePool pool;
    BattleTest::FakeHeroService heroes;
    ItemTiles tiles;
    RecordingToast toast;
    PeripheryTest::CountingVibrator vibrator;
    PeripheryTest::CountingNotifications notifications;
    Voskari::EventDomain::Core::EventSystem bus;
    // Members are built in declaration order and destroyed in reverse. perks points to stages, bus
    // and heroes, so it stands after them and they outlive it. ui comes last for the same reason:
    // it points to handler and resources.
    Services::Core::PerkService perks{&stages, &bus, &heroes, nullptr};
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    Engine::Testing::CoreTestWorld world;
    ScreensTest::GivenUIConfig resources{ScreensTest::StackConfig({{"DoubleScreen", "DoubleScreen"},
                                                                   {"UpgradeItemScreen", "UpgradeItemScreen"},
                                                                   {"AreaMenuScreen", "AreaMenuScreen"}})};
    ScreensTest::RecordingHandler handler;
    Voskari::UIDomain::Core::NewUISystem ui{&handler, &resources, nullptr, nullptr};
};

TEST_F(PeripheryScreensTest, APairDiceCardRewardsOnceBeforeTheScreenClosesAndAgainOnTheNextShow)
{
    std::vector<std::string> rewards;
    // The handler asks the stack about the screen at the moment the event arrives, and writes the
    // answer into the text. A plain count of rewards could not tell a reward sent before the close
    // from one sent after it.
    EventExtension::ListenToEvent<EEventType::OnChooseRewardFromPairTas>(
        bus, EventExtension::Handler<EEventType::OnChooseRewardFromPairTas>([this, &rewards](EStatType type) {
            rewards.push_back(std::string(type == EStatType::health ? "health" : "attack") +
                              (ui.IsScreenInList("DoubleScreen") ? " while shown" : " after the close"));
        }));

    auto* screen = Show<UI::Screen::PairTasRewardScreen>("DoubleScreen");
    ASSERT_NE(screen, nullptr);
    const auto cards = screen->Cards();
    ASSERT_EQ(cards.size(), 2u);
    UI::Screen::DoubleCard& heal = *cards[0];
    UI::Screen::DoubleCard& attack = *cards[1];
    // Base health 130: 130 / 20 cut to 6.
    EXPECT_EQ(heal.StatText()->Text(), "Health +6");
    EXPECT_EQ(attack.StatText()->Text(), "Next Attack x1.5");

    // Two taps in one frame, then one on the other card: only the first rewards.
    heal.GetButton()->Click();
    heal.GetButton()->Click();
    // OnClick is called directly, not through the button, so the second choice has to be refused
    // even when no button stands in the way.
    attack.OnClick();
    EXPECT_EQ(rewards, (std::vector<std::string>{"health while shown"}));
    // No world step has run since the clicks, so the screen must leave the stack's list during the
    // first click itself.
    EXPECT_FALSE(ui.IsScreenInList("DoubleScreen"));

    // The heal and attack references from the first show are used again below, so the test relies
    // on the stack showing the same screen object a second time, with its cards still alive.
    world.Step();
    Show<UI::Screen::PairTasRewardScreen>("DoubleScreen");
    attack.GetButton()->Click();
    heal.GetButton()->Click();
    // The list still holds the first entry. One new entry for two clicks shows that the next show
    // allows a choice again, and that it again allows just one; this time the attack card is
    // tapped first, so both cards are seen to reward.
    EXPECT_EQ(rewards, (std::vector<std::string>{"health while shown", "attack while shown"}));
}

// The steps build on one another: upgradesAsked is never reset, and the heal item keeps its stars,
// so moving a click changes the numbers expected after it.
TEST_F(PeripheryScreensTest, ItemsShowTheirStarsBarAndButtonAndCrystalsPayOnlyForAMadeUpgrade)
{
    // Two kinds of one type text and one of another: two groups, in first-seen order.
    tiles.rows = {Row("Attack", "Attack x2"), Row("Health", "Heal +10"), Row("Attack", "Attack x1.5"),
                  Row("Coin", "Coins +5"), Row("Trap", "Trap -5")};
    // Attack is left out of both maps on purpose for the checks below: the double then answers
    // with its defaults, 1 star and a target of 10.
    tiles.stars = {{ETileType::Health, 2}, {ETileType::Coin, 3}, {ETileType::Trap, 5}};
    tiles.targets = {{ETileType::Health, 0}, {ETileType::Coin, -4}, {ETileType::Trap, 0}};
    auto* screen = Show<UpgradeItemScreen>("UpgradeItemScreen");
    ASSERT_NE(screen, nullptr);
    const auto groups = screen->Groups();
    // Five rows carry four different type texts. Attack comes first and takes its second row, the
    // third in the list, into the same group; Health, Coin and Trap follow as groups 1, 2 and 3.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0]->TitleText()->Text(), "Attack");
    ASSERT_EQ(groups[0]->Items().size(), 2u);
    EXPECT_EQ(groups[0]->Items()[1]->ItemName()->Text(), "Attack x1.5");

    // The expected look of the first item in a group. When barShown is false, count and fill are
    // not compared, which is why the last row can hold a null count.
    struct Look
    {
        std::size_t group;
        int starSlots, stars;
        bool barShown;
        const char* count;
        float fill;
        const char* button;
        bool interactable;
    };
    // With 2 and 3 stars there is one more slot than stars, for the star to be won next. At 5
    // stars no slot is added, the bar goes and the button is locked. The fill is 1 divided by the
    // target, so 1/10 gives 0.1, while targets of 0 and -4 give a full bar instead of a division.
    const Look looks[] = {
        {0, 1, 1, true, "1/10", 0.1f, "UPGRADE", true}, // the tile service's placeholder answers
        {1, 3, 2, true, "1/0", 1.0f, "UPGRADE", true},  // nothing left to count: a full bar
        {2, 4, 3, true, "1/-4", 1.0f, "UPGRADE", true},
        {3, 5, 5, false, nullptr, 0.0f, "MAX", false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.group);
        UpgradeItem& item = *groups[look.group]->Items()[0];
        EXPECT_EQ(item.ShownStarBackgrounds(), look.starSlots);
        EXPECT_EQ(item.ShownStars(), look.stars);
        EXPECT_EQ(item.UsedProgressBar()->ActiveSelf(), look.barShown);
        if (look.barShown) {
            EXPECT_EQ(item.UsedProgressText()->Text(), look.count);
            EXPECT_FLOAT_EQ(item.UsedProgressFillImage()->FillAmount(), look.fill);
        }
        EXPECT_EQ(item.UpgradeText()->Text(), look.button);
        EXPECT_EQ(item.UpgradeButton()->Interactable(), look.interactable);
    }

    // The placeholder item cannot be upgraded: its button asks nothing and takes nothing.
    wallet.coins = 120;
    // The wallet holds 120 against a cost of 50, so a lack of crystals cannot be what stops this
    // click. The button also counts as interactable in the table above, so the refusal happens in
    // the click handling.
    groups[0]->Items()[0]->UpgradeButton()->Click();
    EXPECT_EQ(tiles.upgradesAsked, 0);
    // An upgrade the tile service does not make costs nothing.
    UpgradeItem& heal = *groups[1]->Items()[0];
    heal.UpgradeButton()->Click();
    // upgradeApplies is still false here: the service is asked and refuses. The unchanged 120
    // shows that payment depends on its answer.
    EXPECT_EQ(tiles.upgradesAsked, 1);
    EXPECT_EQ(wallet.coins, 120);
    // Too few crystals: the upgrade is not even asked for.
    tiles.upgradeApplies = true;
    // One below the cost of 50, the closest amount that must still be turned down.
    wallet.coins = 49;
    heal.UpgradeButton()->Click();
    EXPECT_EQ(tiles.upgradesAsked, 1);
    // A made upgrade takes the cost once and shows the new star.
    wallet.coins = 120;
    heal.UpgradeButton()->Click();
    EXPECT_EQ(tiles.upgradesAsked, 2);
    // 120 - 50 = 70. A cost taken twice would leave 20.
    EXPECT_EQ(wallet.coins, 70);
    // The item started with 2 stars. The new one is read without a world step, so the item has to
    // refresh itself within the click.
    EXPECT_EQ(heal.ShownStars(), 3);
}

TEST_F(PeripheryScreensTest, TheDeveloperPanelOpensWithItsKeyShowsAToastAndOpensTheScreensNothingElseOpens)
{
    Managements::Core::MainManager::SetServiceProvider(provider);
    stages.Fill(3);
    // The second stage gets four waves, each with a reward of 15, and passed = 1 makes index 1 the
    // current stage. The area menu must therefore list four gates, and the last one must read
    // "15".
    stages.table[1].resize(4);
    for (auto& row : stages.table[1]) {
        row.coinreward = 15;
    }
    stages.passed = 1;
    stages.passedWaves = 1;
    world.GetWorld().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    auto& opener = world.GetWorld().CreateObject("UiTestOpener").AddComponent<UI::Tools::UiTestOpener>();
    // The key is held for one step and released for another, so the opener sees a single press.
    // Input state is global: a key left down would still be down in later steps and tests.
    auto pressKey = [this] {
        Engine::Input::State().SetKey(UI::Tools::UiTestOpener::OPEN_KEY, true);
        world.Step();
        Engine::Input::State().SetKey(UI::Tools::UiTestOpener::OPEN_KEY, false);
        world.Step();
    };
    pressKey();
    ASSERT_NE(opener.Panel(), nullptr);
    ASSERT_TRUE(opener.Panel()->ActiveSelf());

    for (const char* button : {"UiTestToast", "UiTestVibrate", "UiTestNotification"}) {
        ASSERT_TRUE(Engine::ScriptedInput::Press(world.GetWorld(), button)) << button;
        world.Step(2);
    }
    // Three buttons give two toasts, since the vibration shows none. The trailing 1.5 is the
    // lifetime added by RecordingToast; the double space arises because the message itself ends in
    // a space.
    EXPECT_EQ(toast.shown, (std::vector<std::string>{"this is test toast 1.5",
                                                     "close the app and should see notification in  1.5"}));
    EXPECT_EQ(vibrator.pops, 1);
    EXPECT_EQ(notifications.testSchedules, 1);
    // These three actions open no screen, so the panel stays; the buttons below that open one hide
    // it.
    EXPECT_TRUE(opener.Panel()->ActiveSelf());

    // The area menu lists the current stage's waves, and the panel makes way for it.
    ASSERT_TRUE(Engine::ScriptedInput::Press(world.GetWorld(), "UiTestAreaMenu"));
    world.Step(2);
    auto* area = ui.FindScreenInStack<UI::Screen::MainMenu::AreaMenuScreen>("AreaMenuScreen");
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->Container()->GetTransform().ChildCount(), 4u);
    auto* gate =
        area->Container()->GetTransform().Child(3).Owner().GetComponent<UI::Screen::MainMenu::GateItemUI>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->RewardText()->Text(), "15");
    EXPECT_FALSE(opener.Panel()->ActiveSelf());

    // The terminal's command brings it back as the key does.
    Managements::Core::DeveloperTerminal::Ensure(world.GetWorld()).Terminal().InvokeMethod("uitest");
    // Read straight after the command with no step in between, so the terminal has to open the
    // panel at once.
    EXPECT_TRUE(opener.Panel()->ActiveSelf());
    ASSERT_TRUE(Engine::ScriptedInput::Press(world.GetWorld(), "UiTestPairDice"));
    world.Step(2);
    EXPECT_TRUE(ui.IsScreenInList("DoubleScreen"));
    EXPECT_FALSE(opener.Panel()->ActiveSelf());
}

} // namespace
