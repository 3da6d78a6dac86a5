// The win and lose screens: the revive price table (saturating past 32 bits), a revive paid or refused, the
// texts and bar of each screen, and the stage reward credited once however often the win screen shows.
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/core/PerkService.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/ui/screen/LoseScreen.h"
#include "game/ui/screen/WinScreen.h"
#include "game/ui/screen/perk/PerkScreen.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "support/RecordingScreenStack.h"
#include "support/StageTestDoubles.h"
#include "voskari/event_system/core/EventSystem.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using UI::Screen::LoseScreen;
using UI::Screen::WinScreen;
namespace UIA = Voskari::UIDomain::Abstraction;

using Journal = std::vector<std::string>;

// A purse that writes its movements into the journal shared with the screen stack, the level
// service and the bus listeners. One list therefore shows the order of steps across all of them.
class Wallet final : public Services::Abstraction::Economy::ICurrencyService
{
public:
    explicit Wallet(Journal& journal) : _journal(journal) {}
    void AddCurrency(ECurrencyType, std::int32_t amount) override
    {
        coins += amount;
        // An amount of 0 is written down too, which is how the win without a reward can see that
        // the credit was still made.
        _journal.push_back(fmt::format("add {0}", amount));
    }
    std::int32_t GetCurrency(ECurrencyType) const override { return coins; }
    bool HaveCurrency(ECurrencyType, std::int32_t amount) const override { return coins >= amount; }
    bool TryRemoveCurrency(ECurrencyType, std::int32_t amount) override
    {
        // The check comes before the subtraction, so a refused payment changes neither the balance
        // nor the journal.
        if (coins < amount) {
            return false;
        }
        coins -= amount;
        _journal.push_back(fmt::format("pay {0}", amount));
        return true;
    }
    std::int32_t coins = 0;

private:
    Journal& _journal;
};

// Only the return to the menu leaves a trace. The other calls do nothing or give a fixed answer.
class RecordingLevels final : public Services::Abstraction::ILevelService
{
public:
    explicit RecordingLevels(Journal& journal) : _journal(journal) {}
    void LoadGamePlayScene() override {}
    void CloseCurrentLevel() override {}
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return nullptr; }
    void BackToMenu() override { _journal.push_back("back to menu"); }
    bool IsGameplayScene() const override { return false; }
    bool IsMainMenu() const override { return false; }

private:
    Journal& _journal;
};

// The price is 50 × 2^stage × 1.5^revives with the fraction cut off. Stage 2 with 2 revives gives
// 50 × 4 = 200, then 200 × 2.25 = 450.
TEST(RevivePrice, DoublesPerStageGrowsByHalfPerReviveAndSaturatesPastThirtyTwoBits)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    struct Case
    {
        std::int32_t stage;
        std::int32_t revives;
        std::int32_t price;
        bool overflowed;
    };
    // Stage 25 costs 50 × 2^25 = 1677721600. One stage more would be 3355443200, above the 32-bit
    // limit of 2147483647, so the price stays at the limit and the flag is set. At stage 31 the
    // power of two alone no longer fits.
    const Case cases[] = {
        {0, 0, 50, false},          {0, 1, 75, false},
        {0, 2, 112, false},         // 112.5 cut toward zero
        {2, 2, 450, false},         {1, 3, 337, false}, // 337.5
        {9, 0, 25600, false},       {9, 4, 129600, false},
        {25, 0, 1677721600, false}, // the largest stage whose first price fits
        {26, 0, MAX, true},         {0, 49, MAX, true}, // 50 × 1.5^49 ≈ 2.1e10
        {31, 31, MAX, true},        {0, 1000, MAX, true}, // 1.5^1000 is infinite in float
    };
    for (const Case& c : cases) {
        // The trace names the row in a failure message, since all rows share the same two checks
        // and the loop runs on after a failure.
        SCOPED_TRACE(fmt::format("stage {0}, {1} revives", c.stage, c.revives));
        const LoseScreen::RevivePrice price = LoseScreen::ComputeRevivePrice(c.stage, c.revives);
        EXPECT_EQ(price.price, c.price);
        EXPECT_EQ(price.overflowed, c.overflowed);
    }
}

// Screens are built from the real templates and talk over a real event system, while purse,
// stages, levels and screen stack are doubles. A test sets the stage and the coins, makes a
// screen, shows it, and compares the journal with the expected steps in order.
class BattleEndScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The templates have to be registered before Make can create a screen by its name.
        Templates::BattleEndTemplates::Register(world.GetWorld());
        // Stages are indexed from 0 and each row is one wave: stage 0 has three waves and stage 2
        // has five. Rewards are 0 until a test sets one. Stages missing from the table count as
        // having no rows.
        stages.table[0] = {Row(), Row(), Row()};
        stages.table[2] = {Row(), Row(), Row(), Row(), Row()};
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&wallet);
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Services::Abstraction::ILevelService>(&levels);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        // The stack and the services are handed over statically, for all screens at once. Tests
        // can still add services to the same provider afterwards.
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&screens, provider.get(), nullptr);
        EventExtension::ListenToEvent<EEventType::OnPaidForRevive>(
            events, EventExtension::Handler<EEventType::OnPaidForRevive>([this] { journal.push_back("revive"); }));
        EventExtension::ListenToEvent<EEventType::OnUIItemReachedToTarget>(
            events, EventExtension::Handler<EEventType::OnUIItemReachedToTarget>(
                        [this](ECurrencyType, std::int32_t amount) { journal.push_back(fmt::format("top bar {0}", amount)); }));
    }
    // The static screen setup points at members of this fixture, so it is cleared before they are
    // destroyed and the next test starts without stale pointers.
    void TearDown() override { Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr); }

    static Tabulor::Generated::StagedataRow Row(std::int32_t reward = 0)
    {
        Tabulor::Generated::StagedataRow row;
        row.stagereward = reward;
        return row;
    }

    // Creates a screen straight from its template and initializes it by hand, because the
    // recording stack stands in for the one that would open it. The checks are EXPECT, as ASSERT
    // can only be used in a function that returns void.
    template <class Screen>
    Screen& Make(std::string_view name)
    {
        Engine::SceneObject* object = Engine::Resources::Instantiate(name);
        EXPECT_NE(object, nullptr);
        auto* screen = object->GetComponent<Screen>();
        EXPECT_NE(screen, nullptr);
        screen->OnInitialized();
        return *screen;
    }

    // Runs the click listeners directly, past pointer and raycast. A greyed button is therefore
    // not protected by its look: the screen itself has to refuse.
    static void Tap(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }

    // Declared first because the purse, the stack callback and the level service refer to it.
    // Members are destroyed in reverse order, so it also outlives them.
    Journal journal;
    Engine::Testing::CoreTestWorld world;
    Wallet wallet{journal};
    BattleEndTest::Stages stages;
    // Only closing is written down, with the screen's name and its animation flag, as in "close
    // LoseScreen true".
    GameTest::RecordingScreenStack screens{[this](const GameTest::RecordingScreenStack::Call& call) {
        if (call.kind == GameTest::RecordingScreenStack::Kind::Close)
            journal.push_back(fmt::format("close {0} {1}", call.name, call.showOpenAnimation));
    }};
    RecordingLevels levels{journal};
    Voskari::EventDomain::Core::EventSystem events;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
};

TEST_F(BattleEndScreensTest, LoseScreenRevivesOnlyWhenPaidAndThePriceGrowsWithEachRevive)
{
    stages.chosenStage = 0;
    stages.passedWaves = 1; // lost on wave 2 of 3
    wallet.coins = 40;
    auto& screen = Make<LoseScreen>(Templates::BattleEndTemplates::LOSE_SCREEN);
    screen.OnShow({}, false);

    EXPECT_EQ(screen.CostText()->Text(), "50");
    EXPECT_EQ(screen.CostText()->GetColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)) << "short of coins: red";
    // The same image is kept for the whole test. A later OnShow must change its sprite, not
    // replace the image, for the second check to see green.
    auto* face = dynamic_cast<Engine::Image*>(screen.ReviveButton()->TargetGraphic());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSprite()->name, "ButtonGrey") << "greyed";
    // The lost wave counts as reached: 1 passed wave plus 1 gives 2, and the bar stands at 2 of 3.
    // The stage label likewise turns index 0 into 1.
    EXPECT_EQ(screen.WaveText()->Text(), "2");
    EXPECT_EQ(screen.StageText()->Text(), "Stage 1");
    EXPECT_EQ(screen.WaveProgressText()->Text(), " 2/3");
    EXPECT_FLOAT_EQ(screen.FillProgress()->FillAmount(), 2.0f / 3.0f);

    Tap(screen.ReviveButton());
    EXPECT_EQ(journal, Journal{}) << "without the coins nothing happens";
    EXPECT_EQ(wallet.coins, 40);
    // A refused revive must not be counted, or the next price would already be 75.
    EXPECT_EQ(screen.ReviveCount(), 0);

    wallet.coins = 200;
    // Coins are compared with the price when the screen is shown, so the new balance needs another
    // OnShow before colour and sprite follow.
    screen.OnShow({}, false);
    EXPECT_EQ(screen.CostText()->GetColor(), Engine::Color::White());
    EXPECT_EQ(face->GetSprite()->name, "ButtonGreen");
    Tap(screen.ReviveButton());
    // The order matters: the money is taken before the revive is announced, and the screen closes
    // last.
    EXPECT_EQ(journal, (Journal{"pay 50", "revive", "close LoseScreen true"}));

    // The second death of the level: 75, paid from what is left.
    journal.clear();
    screen.OnShow({}, false);
    EXPECT_EQ(screen.CostText()->Text(), "75");
    Tap(screen.ReviveButton());
    EXPECT_EQ(journal, (Journal{"pay 75", "revive", "close LoseScreen true"}));
    // 200 coins less 50 for the first revive leave 150, and less 75 for the second leave 75.
    EXPECT_EQ(wallet.coins, 75);

    journal.clear();
    Tap(screen.BackToMenuButton());
    EXPECT_EQ(journal, Journal{"back to menu"});
}

TEST_F(BattleEndScreensTest, AnUnpayableRevivePriceIsShownUnaffordableEvenToAFullWallet)
{
    // Stage 40 has no rows and its price, 50 × 2^40, is far beyond 32 bits.
    stages.chosenStage = 40;
    wallet.coins = std::numeric_limits<std::int32_t>::max();
    auto& screen = Make<LoseScreen>(Templates::BattleEndTemplates::LOSE_SCREEN);
    screen.OnShow({}, false);

    EXPECT_EQ(screen.ReviveCost(), std::numeric_limits<std::int32_t>::max());
    // The purse holds exactly the capped price, so comparing the numbers alone would say yes. The
    // overflow has to be what makes the revive unaffordable.
    EXPECT_FALSE(screen.CanAffordRevive());
    EXPECT_EQ(screen.CostText()->GetColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(screen.FillProgress()->FillAmount(), 0.0f) << "a stage without rows leaves the bar empty";
    Tap(screen.ReviveButton());
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(wallet.coins, std::numeric_limits<std::int32_t>::max());
}

TEST_F(BattleEndScreensTest, WinScreenPaysTheStageRewardOnceAndLaysOutTheCoinsAndContinue)
{
    stages.chosenStage = 2;
    // The reward sits on the second of five rows, so reading only the first row would pay nothing.
    // Rows are not added up either: in the screenshot test three rows of 150 pay 150.
    stages.table[2][1].stagereward = 120;
    auto& screen = Make<WinScreen>(Templates::BattleEndTemplates::WIN_SCREEN);
    EXPECT_EQ(screen.ContinueButton()->GetTransform().LocalScale(), Engine::Vector3(0.0f)) << "hidden at first";

    screen.OnShow({}, false);
    // Both entries are there before any step has run, so the payment does not depend on the
    // animation being watched to its end. The purse is credited first, then the top bar is told.
    EXPECT_EQ(journal, (Journal{"add 120", "top bar 120"}));
    EXPECT_EQ(screen.StageText()->Text(), "3");
    EXPECT_EQ(screen.WaveProgressText()->Text(), " 5/5");
    EXPECT_FLOAT_EQ(screen.FillProgress()->FillAmount(), 1.0f);
    ASSERT_NE(screen.SpawnedCoinReward(), nullptr);
    EXPECT_EQ(screen.SpawnedCoinReward()->CoinAmountText()->Text(), "120");
    EXPECT_EQ(screen.SpawnedCoinReward()->GetTransform().SiblingIndex(), 0u);

    // 70 steps of 0.02 s are 1.4 s, just over the 1.3 s that the whole sequence takes.
    world.Step(70); // 0.7 s wait, then 0.3 s for the coins and 0.3 s for the button
    EXPECT_FLOAT_EQ(screen.SpawnedCoinReward()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(screen.ContinueButton()->GetTransform().LocalScale().x, WinScreen::PLAY_BUTTON_SCALE);

    // Shown again (the same level): nothing is credited twice, and the list is rebuilt, not doubled.
    journal.clear();
    // This is the same screen object, so it can remember that it has paid. Neither the purse nor
    // the top bar may hear of the reward again.
    screen.OnShow({}, false);
    world.Step(70);
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(wallet.coins, 120);
    ASSERT_NE(screen.SpawnedCoinReward(), nullptr);
    const Engine::Transform* list = screen.SpawnedCoinReward()->GetTransform().Parent();
    ASSERT_NE(list, nullptr);
    int active = 0;
    for (std::size_t index = 0; index < list->ChildCount(); ++index) {
        // Only active children count, so an inactive one in the list does not disturb the check.
        // Two active ones would mean that the old coin item was left standing.
        active += list->Child(index).Owner().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1);

    Tap(screen.ContinueButton());
    EXPECT_EQ(journal, Journal{"back to menu"});
}

TEST_F(BattleEndScreensTest, AWinWithoutARewardShowsNoCoinItemButStillTheContinueButton)
{
    stages.chosenStage = 0;
    auto& screen = Make<WinScreen>(Templates::BattleEndTemplates::WIN_SCREEN);
    screen.OnShow({}, false);
    // The credit and its event go out even for 0. Only the coin item is left away.
    EXPECT_EQ(journal, (Journal{"add 0", "top bar 0"}));
    EXPECT_EQ(screen.SpawnedCoinReward(), nullptr);
    world.Step(70);
    // Without a coin item the sequence still has to reach the button, or the player could not
    // leave the screen.
    EXPECT_FLOAT_EQ(screen.ContinueButton()->GetTransform().LocalScale().x, WinScreen::PLAY_BUTTON_SCALE);
}

// The upgrade catalogue as the win screen reads it: items in order, each level with its stage and icon.
class UpgradeCatalogue final : public Services::Abstraction::IHeroUpgradeService
{
public:
    // The list goes out as a copy, so a test fills items before the screen is shown.
    std::vector<Services::Data::HeroUpgrade::HeroUpgradeItem> GetUpgradeItems() const override { return items; }
    std::int32_t GetCurrentLevel(const std::string&) const override { return 0; }
    Services::Abstraction::HeroUpgradeNextLevelInfo GetNextLevelInfo(const std::string&) const override { return {}; }
    bool TryUpgrade(const std::string&) override { return false; }
    std::int32_t GetTotalHpBonus() const override { return 0; }
    std::int32_t GetTotalAttackBonus() const override { return 0; }

    // Builds a level from the two fields these tests vary, its stage and its icon, and leaves the
    // rest at their defaults.
    static Services::Data::HeroUpgrade::HeroUpgradeLevel Level(std::int32_t minStage, std::string icon)
    {
        Services::Data::HeroUpgrade::HeroUpgradeLevel level;
        level.MinStage = minStage;
        level.Icon = std::move(icon);
        return level;
    }
    std::vector<Services::Data::HeroUpgrade::HeroUpgradeItem> items;
};

TEST_F(BattleEndScreensTest, WinScreenShowsTheIconsOfTheUpgradeLevelsTheWonStageUnlocksInOrder)
{
    UpgradeCatalogue catalogue;
    catalogue.items.resize(2);
    // Stage index 2 is the third stage: only levels asking for 3 passed stages and carrying a known icon.
    catalogue.items[0].Levels = {UpgradeCatalogue::Level(2, "Coin"), UpgradeCatalogue::Level(3, "Tick"),
                                 UpgradeCatalogue::Level(3, ""), UpgradeCatalogue::Level(3, "NoSuchSprite")};
    // The stage has to match exactly: a level for 2 was unlocked by an earlier win and one for 4
    // is still to come. The first item is left with Tick and this one with Coin, so the row reads
    // Tick, Coin in catalogue order.
    catalogue.items[1].Levels = {UpgradeCatalogue::Level(3, "Coin"), UpgradeCatalogue::Level(4, "Tick")};
    // SetUp does not provide this service, so the other win tests show the screen without any
    // upgrade catalogue.
    provider->Add<Services::Abstraction::IHeroUpgradeService>(&catalogue);
    stages.chosenStage = 2;
    stages.table[2][0].stagereward = 30;
    auto& screen = Make<WinScreen>(Templates::BattleEndTemplates::WIN_SCREEN);
    screen.OnShow({}, false);

    std::vector<std::string> icons;
    for (UI::Screen::RewardItemWin* item : screen.SpawnedRewards()) {
        icons.push_back(item->ItemImage()->GetSprite()->name);
        // Right after OnShow the icons exist but have no size yet; they grow one after another
        // behind the coins.
        EXPECT_EQ(item->GetTransform().LocalScale(), Engine::Vector3(0.0f)) << "scaled in by the sequence";
    }
    EXPECT_EQ(icons, (std::vector<std::string>{"Tick", "Coin"}));
    ASSERT_NE(screen.SpawnedCoinReward(), nullptr);
    EXPECT_EQ(screen.SpawnedCoinReward()->GetTransform().SiblingIndex(), 0u) << "the coins come first";

    // The wait and four scale-ins take 0.7 + 4 × 0.3 = 1.9 s, and 130 steps give 2.6 s.
    world.Step(130); // 0.7 s wait, coins, two icons, the button: 0.3 s each
    for (UI::Screen::RewardItemWin* item : screen.SpawnedRewards()) {
        EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 1.0f);
    }
    EXPECT_FLOAT_EQ(screen.ContinueButton()->GetTransform().LocalScale().x, WinScreen::PLAY_BUTTON_SCALE);

    screen.OnShow({}, false); // shown again: the icons are laid out anew, not added to
    // The count is right without a step in between, so the old entries are dropped within OnShow
    // itself.
    EXPECT_EQ(screen.SpawnedRewards().size(), 2u);
}

} // namespace

namespace {

// The card screen over a real perk service with a small catalogue and no board (so no empty tile).
class PerkScreenTest : public BattleEndScreensTest
{
protected:
    void SetUp() override
    {
        // The base setup comes first: it fills the provider and starts the screens, and this setup
        // adds to both the provider and the bus listeners.
        BattleEndScreensTest::SetUp();
        using Common::Enums::EPerkType;
        using Common::Enums::EStatType;
        Services::Data::CommonData data;
        data.Value = 4;
        data.Title = "Card";
        data.Description = "gives {value}";
        // Two perks and two stats, all with the same texts and value, so cards differ only by kind
        // and type.
        catalogue.PerkDatas = {{false, EPerkType::HaloArmor, data}, {false, EPerkType::FreezerArrow, data}};
        catalogue.StatDatas = {{EStatType::attack, data}, {EStatType::coin, data}};
        perks.SetCatalogue(&catalogue);
        // The service draws from a generator with a fixed seed, so each run deals the same cards.
        perks.SetRandom(&random);
        provider->Add<Services::Abstraction::IPerkService>(&perks);
        EventExtension::ListenToEvent<EEventType::OnCloseAbilityScreen>(
            events, EventExtension::Handler<EEventType::OnCloseAbilityScreen>([this] { journal.push_back("closed"); }));
        EventExtension::ListenToEvent<EEventType::OnChoosedCardShowed>(
            events, EventExtension::Handler<EEventType::OnChoosedCardShowed>(
                        [this](UI::Screen::PerkScreen*) { journal.push_back("shown"); }));
        // The stat type is written as its number, which lets a test build the expected entry from
        // the card it has tapped.
        EventExtension::ListenToEvent<EEventType::OnChooseStatPerk>(
            events, EventExtension::Handler<EEventType::OnChooseStatPerk>([this](Common::Enums::EStatType type,
                                                                                  std::int32_t value) {
                journal.push_back(fmt::format("stat {0} {1}", static_cast<int>(type), value));
            }));
    }
    void TearDown() override
    {
        // The time scale is global. It is reset here and not in the tests, so a test that fails
        // early cannot leave later ones frozen.
        Engine::Time::SetTimeScale(1.0f);
        BattleEndScreensTest::TearDown();
    }

    // Counts the cards by their active flag, since all MAX_PERK_COUNT places exist whether they
    // are used or not.
    int ShownCards(UI::Screen::PerkScreen& screen) const
    {
        int shown = 0;
        for (std::size_t i = 0; i < UI::Screen::PerkScreen::MAX_PERK_COUNT; ++i) {
            shown += screen.Item(i)->Owner().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    Engine::Random random{4};
    Services::Data::AbilityDataCollection catalogue;
    // The stages and events belong to the base class, so they exist before this service is built.
    // It is declared after the catalogue and the generator and is therefore destroyed before both.
    Services::Core::PerkService perks{&stages, &events, nullptr, nullptr};
};

TEST_F(PerkScreenTest, HomeTileWithNothingToOfferClosesAtOnceAndPlayGoesOn)
{
    // The catalogue has just these two perks. With both taken, the home tile has nothing left to
    // offer.
    perks.ApplyPerk(Common::Enums::EPerkType::HaloArmor);
    perks.ApplyPerk(Common::Enums::EPerkType::FreezerArrow);
    auto& screen = Make<UI::Screen::PerkScreen>(Templates::BattleEndTemplates::PERK_SCREEN);
    Engine::Time::SetTimeScale(0.0f); // the hero pauses before the cards are dealt
    screen.SetData(true);

    EXPECT_EQ(ShownCards(screen), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the battle is not left frozen";
    // The closing happens inside SetData, before the shown event goes out. A listener for that
    // event can therefore be told of a screen that has already closed.
    EXPECT_EQ(journal, (Journal{"closed", "close PerkScreen false", "shown"}));
    EXPECT_TRUE(screen.ShouldShowPerk());
}

TEST_F(PerkScreenTest, AfterAWaveOnAFullBoardTheStatCardsShowTheirValuesAndATapAppliesOne)
{
    stages.passedWaves = 1;
    auto& screen = Make<UI::Screen::PerkScreen>(Templates::BattleEndTemplates::PERK_SCREEN);
    // False asks for the cards after a wave, true for those of the home tile.
    screen.SetData(false);

    ASSERT_EQ(ShownCards(screen), 2) << "two stat entries, no empty tile: two cards";
    EXPECT_EQ(journal, Journal{"shown"});
    UI::Screen::PerkItemUI& card = *screen.Item(0);
    ASSERT_TRUE(card.Slot().stat.has_value());
    // Places are indexed from 0, but the object names count from 1.
    EXPECT_EQ(card.Owner().Name(), "PerkCard1");
    EXPECT_EQ(card.Description()->Text(), fmt::format("gives {0}", card.Value()));
    // Type and value are read before the tap, because the tap uses the card up and closes the
    // screen. The value is taken from the card and not assumed to be the 4 of the catalogue.
    const auto type = static_cast<int>(card.Slot().stat->StatType);
    const auto value = static_cast<std::int32_t>(card.Value());
    journal.clear();
    Tap(card.CardButton());
    // The stat is granted first, then the battle hears that the cards are done, and only then does
    // the screen close.
    EXPECT_EQ(journal, (Journal{fmt::format("stat {0} {1}", type, value), "closed", "close PerkScreen false"}));
}

TEST_F(PerkScreenTest, HomeTilePerkCardGrantsThePerkAndIsNotOfferedAgain)
{
    auto& screen = Make<UI::Screen::PerkScreen>(Templates::BattleEndTemplates::PERK_SCREEN);
    screen.SetData(true);
    ASSERT_EQ(ShownCards(screen), 2);
    UI::Screen::PerkItemUI& card = *screen.Item(1);
    ASSERT_TRUE(card.Slot().perk.has_value());
    const auto type = card.Slot().perk->PerkType;
    // A perk card shows 1 here, not the 4 from its catalogue entry.
    EXPECT_EQ(card.Value(), 1.0f);
    Tap(card.CardButton());
    // Two perks less the granted one leave one, and it has to be of the other type.
    EXPECT_EQ(perks.GetAllowedPerkAbility().size(), 1u);
    EXPECT_NE(perks.GetAllowedPerkAbility().front().PerkType, type);
}

TEST_F(PerkScreenTest, TheCardScreenAnimatesWhileTheHomeTilePausesTheGame)
{
    auto& screen = Make<UI::Screen::PerkScreen>(Templates::BattleEndTemplates::PERK_SCREEN);
    Engine::Animator* animator = screen.ScreenAnimator();
    ASSERT_NE(animator, nullptr);
    // With the scale at 0 an animation on game time would stand still, and the cards would never
    // come in.
    Engine::Time::SetTimeScale(0.0f);
    screen.SetData(true);
    ASSERT_EQ(ShownCards(screen), 2);
    EXPECT_TRUE(animator->IsInState(UI::Screen::PerkScreen::SHOW_STATE));
    world.Step(10);
    // 10 steps of 0.02 s move the animation by 0.2 s although game time stands still. The next 15
    // bring it to 0.5 s, by which time it has finished.
    EXPECT_NEAR(animator->StateTime(), 0.2f, 1e-4f);
    world.Step(15);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the cards are in";
}

} // namespace

#if __has_include(<SDL_ttf.h>)
#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/managements/core/WavesProgressBar.h"
#include "game/services/data/AbilityDataCollection.h"
#include "game/ui/screen/perk/PerkItemUI.h"
#include "support/LayoutFit.h"

namespace {

// The battle's end screens and the card screen as built, with the widest things they show: a win row of
// a coin reward and six upgrade icons, the largest revive price there is, and every card of the shipped
// catalogue. Each is checked at the window's two sizes (see LayoutFit.h).
class ScreensFitTest : public BattleEndScreensTest
{
protected:
    void SetUp() override
    {
        BattleEndScreensTest::SetUp();
        // The font is null when it is not installed. Each test checks this first and skips,
        // because text cannot be measured without it.
        font = Testing::FontForLayout();
    }
    void TearDown() override
    {
        // The screen size is global and Faults leaves it at 1080 × 1920, so it is put back for the
        // tests that follow.
        Engine::Screen::Reset();
        BattleEndScreensTest::TearDown();
    }

    // A screen drawn as the screen canvas draws it: over the whole screen, scaled from the reference size.
    static void OnScreen(Engine::SceneObject& root)
    {
        root.GetComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenOverlay);
        auto& scaler = root.AddComponent<Engine::CanvasScaler>();
        scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
        // The smaller window, 540 × 960, is exactly half of this reference, so both sizes have the
        // same shape and differ only in scale.
        scaler.SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
    }

    template <class Screen>
    Screen& Show(std::string_view name)
    {
        Screen& screen = Make<Screen>(name);
        // The canvas gets its mode and scaler before OnShow, so the content is laid out on the
        // canvas it will be measured on.
        OnScreen(screen.Owner());
        screen.OnShow({}, false);
        return screen;
    }

    // The faults of what is under root at both window sizes.
    std::vector<std::string> Faults(const Engine::SceneObject& root)
    {
        std::vector<std::string> faults;
        for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            Engine::Screen::SetSize(width, height);
            // No world step runs between the change of size and the measuring. Without this call
            // the canvases could still have the layout of the previous size.
            Engine::Canvas::ForceUpdateCanvases();
            for (std::string& fault : Testing::LayoutFaults(root, *font)) {
                faults.push_back(std::move(fault));
            }
        }
        return faults;
    }

    std::unique_ptr<Engine::FontLibrary> font;
};

TEST_F(ScreensFitTest, TheWinRowAndTheLargestRevivePriceFitTheirPanels)
{
    if (font == nullptr) {
        GTEST_SKIP() << "the window's font is not installed";
    }
    UpgradeCatalogue catalogue;
    catalogue.items.resize(2);
    for (auto& item : catalogue.items) {
        // Two items with three matching levels each give the six icons. All of them ask for 3, the
        // stage number of index 2.
        item.Levels.assign(3, UpgradeCatalogue::Level(3, "Coin"));
    }
    provider->Add<Services::Abstraction::IHeroUpgradeService>(&catalogue);
    stages.chosenStage = 2;
    stages.table[2][0].stagereward = 99999;
    auto& win = Show<WinScreen>(Templates::BattleEndTemplates::WIN_SCREEN);
    // The wait, the coins, six icons and the button take 0.7 + 8 × 0.3 = 3.1 s, and 200 steps give
    // 4 s. Measured earlier, parts still at zero scale would tell nothing about the fit.
    world.Step(200); // every reward and the button scaled in
    ASSERT_EQ(win.SpawnedRewards().size(), 6u);
    EXPECT_EQ(Faults(win.Owner()), std::vector<std::string>{});

    // Unlike in the price test, stage 40 gets rows here. With four waves passed the texts and the
    // bar are at their fullest, 5 of 5, next to the longest price.
    stages.table[40] = {Row(), Row(), Row(), Row(), Row()};
    stages.chosenStage = 40;
    stages.passedWaves = 4;
    auto& lose = Show<LoseScreen>(Templates::BattleEndTemplates::LOSE_SCREEN);
    world.Step(60);
    EXPECT_EQ(lose.CostText()->Text(), "2147483647") << "the price past 32 bits shows the largest there is";
    EXPECT_EQ(Faults(lose.Owner()), std::vector<std::string>{});
}

TEST_F(ScreensFitTest, EveryShippedCardFitsItsCardOnTheCardScreen)
{
    if (font == nullptr) {
        GTEST_SKIP() << "the window's font is not installed";
    }
    auto text = Engine::Resources::LoadText("data/AbilityDataCollection.json");
    ASSERT_TRUE(text) << text.ErrorMessage();
    Services::Data::AbilityDataCollection shipped;
    ASSERT_TRUE(Engine::Json::ReadInto(*text, shipped));
    // Each slot gets only one of tile, stat or perk, the way a dealt card carries one kind.
    std::vector<UI::Screen::PerkCardSlot> slots;
    for (const auto& tile : shipped.TileDatas) {
        slots.emplace_back().tile = tile;
    }
    for (const auto& stat : shipped.StatDatas) {
        slots.emplace_back().stat = stat;
    }
    for (const auto& perk : shipped.PerkDatas) {
        slots.emplace_back().perk = perk;
    }
    // The screen is created without Make and no cards are dealt. The perk service would choose
    // only a few at random, while this test has to see each one.
    Engine::SceneObject* screen = Engine::Resources::Instantiate(Templates::BattleEndTemplates::PERK_SCREEN);
    ASSERT_NE(screen, nullptr);
    OnScreen(*screen);
    auto* cards = screen->GetComponent<UI::Screen::PerkScreen>();
    ASSERT_NE(cards, nullptr);
    for (const UI::Screen::PerkCardSlot& slot : slots) {
        // The same card goes into every place, so its texts are measured wherever it could be
        // dealt.
        for (std::size_t i = 0; i < UI::Screen::PerkScreen::MAX_PERK_COUNT; ++i) {
            cards->Item(i)->SetData(slot, 117.0f, nullptr); // three digits, as a stat card can grow to
            cards->Item(i)->Owner().SetActive(true);
        }
        // This is an EXPECT, so one card that does not fit does not hide the next. The title in
        // the message tells which one it was.
        EXPECT_EQ(Faults(*screen), std::vector<std::string>{}) << cards->Item(0)->Title()->Text();
    }
}

TEST_F(ScreensFitTest, TheFiveWavesOfTheLongestStagesStandWholeInTheStrip)
{
    if (font == nullptr) {
        GTEST_SKIP() << "the window's font is not installed";
    }
    Engine::SceneObject& canvas = Templates::BattleEndTemplates::AddWavesProgressBar(world.GetWorld());
    auto* bar = canvas.GetComponentInChildren<Managements::Core::WavesProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    stages.table[9] = {Row(), Row(), Row(), Row(), Row()};
    stages.chosenStage = 9;
    // The bar has to be initialized before the level start is sent, since it gets the event system
    // from this provider. An event sent earlier would pass it by.
    bar->Initialize(provider.get());
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("GameplayScene"));
    // 30 steps give the bar 0.6 s to build its five cells before they are measured.
    world.Step(30);
    EXPECT_EQ(Faults(canvas), std::vector<std::string>{});
}

} // namespace
#endif
