/*
 * Follows hero upgrades from sheet rows and asset to the catalogue, purchases, bonuses and saved
 * levels. Make puts the sheet and asset into a fake database and initializes the service from it,
 * while purchases take their coins from a real currency service over its own fake storage. Levels
 * live in the upgrade storage, so a second service made in the same test continues from them.
 * Coins and the passed stage are set between purchases to open or block the next level.
 */
#include "game/services/core/HeroUpgradeService.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "game/services/core/CurrencyService.h"
#include "game/services/core/HeroService.h"
#include "game/services/data/CurrencyDataModel.h"
#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataCollection.h"
#include "support/BattleTestDoubles.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Services::Core::HeroUpgradeService;
using Services::Data::HeroUpgrade::HeroUpgradeConfig;
using Services::Data::HeroUpgrade::HeroUpgradeDataModel;
using Services::Data::HeroUpgrade::HeroUpgradeItem;
using Services::Data::HeroUpgrade::HeroUpgradeLevel;
using Services::Data::HeroUpgrade::HeroUpgradeType;
using Tabulor::Generated::EquipmentlevelupdataCollection;
using Tabulor::Generated::EquipmentlevelupdataRow;

// Builds a priced sheet row. Item, type and level place it in the catalogue; minStage holds it
// back until that stage is passed.
EquipmentlevelupdataRow Row(std::string item, std::string type, int level, int value, int price, int minStage = 0)
{
    EquipmentlevelupdataRow row;
    row.itemid = std::move(item);
    row.upgradetype = std::move(type);
    row.level = level;
    row.value = value;
    row.price = price;
    row.minstage = minStage;
    row.name = "name";
    return row;
}

class HeroUpgradeServiceTest : public ::testing::Test
{
protected:
    HeroUpgradeServiceTest()
    {
        upgradeStorage.makeFresh = [] { return std::make_shared<HeroUpgradeDataModel>(); };
        coinStorage.makeFresh = [] { return std::make_shared<Services::Data::Economy::CurrencyDataModel>(); };
        // The currency service gets pointers to the bus and its storage, both declared before it,
        // so it is destroyed ahead of them.
        currency = std::make_unique<Services::Core::Economy::CurrencyService>(&bus, &coinStorage);
    }

    // A service as start-up makes it; a null sheet or asset is left out of the database.
    std::unique_ptr<HeroUpgradeService> Make(const std::vector<EquipmentlevelupdataRow>* rows,
                                             const HeroUpgradeConfig* asset = nullptr)
    {
        // A null pointer leaves the sheet out of the database, while an empty vector puts in a
        // sheet without rows.
        if (rows != nullptr) {
            sheet.SetItems(*rows);
            database.Put<EquipmentlevelupdataCollection>(std::string(EquipmentlevelupdataCollection::ASSET_NAME),
                                                         &sheet);
        }
        if (asset != nullptr) {
            database.Put<HeroUpgradeConfig>(std::string(HeroUpgradeConfig::ASSET_NAME), asset);
        }
        auto service = std::make_unique<HeroUpgradeService>(&upgradeStorage, currency.get(), &waves);
        service->Initialization(&database);
        return service;
    }
    // Sets an exact balance by adding the difference, which may be negative: going from the first
    // 5 coins to 0 adds -5. Nothing is spent, so no purchase rule applies.
    void SetCoins(int amount)
    {
        currency->AddCurrency(ECurrencyType::Coin, amount - currency->GetCurrency(ECurrencyType::Coin));
    }

    Voskari::EventDomain::Core::EventSystem bus;
    BattleTest::FakeStorage upgradeStorage;
    BattleTest::FakeStorage coinStorage;
    BattleTest::FakeWaveService waves;
    BattleTest::FakeVariableDatabase database;
    EquipmentlevelupdataCollection sheet;
    std::unique_ptr<Services::Core::Economy::CurrencyService> currency;
};

TEST_F(HeroUpgradeServiceTest, TheCatalogueGroupsSortsAndTypesTheRowsAndTakesIconsFromTheAsset)
{
    // Levels of item "a" arrive as 2, 1, 3 and must come out sorted, while items keep the order of
    // their first rows. Type names are read without regard to case, and an item takes the type of
    // its first row, so the later "HP" row leaves "a" an attack item.
    const std::vector<EquipmentlevelupdataRow> rows{Row("a", "attack", 2, 20, 200), Row("b", "Damage", 0, 5, 0),
                                                    Row("a", "ATTACK", 1, 10, 100), Row("a", "HP", 3, 30, 300),
                                                    Row("c", "hp", 0, 1, 0)};
    HeroUpgradeConfig asset;
    HeroUpgradeLevel looks;
    looks.Level = 2;
    looks.Icon = "SwordIcon";
    looks.PhysicalUpgrade = true;
    // The asset calls "a" an HP item, but the sheet's type holds; only the looks of the matching
    // level 2 are taken over.
    asset.UpgradeItems.push_back(HeroUpgradeItem{"a", HeroUpgradeType::HP, {looks}});
    // An asset item that the sheet does not list adds nothing to the catalogue, which stays at
    // three items.
    asset.UpgradeItems.push_back(HeroUpgradeItem{"unknown", HeroUpgradeType::HP, {looks}});

    const auto service = Make(&rows, &asset);
    const std::vector<HeroUpgradeItem> items = service->GetUpgradeItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].ItemID, "a");
    EXPECT_EQ(items[0].UpgradeType, HeroUpgradeType::Attack);
    ASSERT_EQ(items[0].Levels.size(), 3u);
    EXPECT_EQ(items[0].Levels[0].Level, 1);
    EXPECT_EQ(items[0].Levels[1].Level, 2);
    EXPECT_EQ(items[0].Levels[2].Level, 3);
    EXPECT_EQ(items[0].Levels[1].Icon, "SwordIcon");
    EXPECT_TRUE(items[0].Levels[1].PhysicalUpgrade);
    EXPECT_EQ(items[0].Levels[0].Icon, "");
    EXPECT_FALSE(items[0].Levels[0].PhysicalUpgrade);
    EXPECT_EQ(items[1].ItemID, "b");
    // "Damage" is not taken as an attack type here; the item comes out as HP.
    EXPECT_EQ(items[1].UpgradeType, HeroUpgradeType::HP);
    EXPECT_EQ(items[2].UpgradeType, HeroUpgradeType::HP);
}

TEST_F(HeroUpgradeServiceTest, WithoutSheetTheAssetStandsAsItIsAndWithoutBothThereIsNothing)
{
    const auto none = Make(nullptr);
    EXPECT_TRUE(none->GetUpgradeItems().empty());
    EXPECT_EQ(none->GetTotalHpBonus(), 0);
    const auto info = none->GetNextLevelInfo("weapon");
    // An unknown item reports a price of 0 together with IsMaxLevel, so the price alone must not
    // be read as a free level.
    EXPECT_EQ(info.Price, 0);
    EXPECT_TRUE(info.IsMaxLevel);
    EXPECT_FALSE(none->TryUpgrade("weapon"));

    HeroUpgradeConfig asset;
    HeroUpgradeLevel zero;
    HeroUpgradeLevel one;
    one.Level = 1;
    // The level records carry no price; prices come from sheet rows.
    asset.UpgradeItems.push_back(HeroUpgradeItem{"weapon", HeroUpgradeType::HP, {zero, one}});
    const std::vector<EquipmentlevelupdataRow> empty;
    // A sheet without rows counts like no sheet, so the asset's items are used unchanged.
    const auto assetOnly = Make(&empty, &asset);
    ASSERT_EQ(assetOnly->GetUpgradeItems().size(), 1u);
    // With no coins at all, a purchase could only succeed if the missing price were taken as 0.
    SetCoins(0);
    EXPECT_FALSE(assetOnly->TryUpgrade("weapon")) << "a level without a priced row was given away";
    EXPECT_EQ(assetOnly->GetCurrentLevel("weapon"), 0);
    EXPECT_EQ(assetOnly->GetTotalHpBonus(), 0);
}

TEST_F(HeroUpgradeServiceTest, PurchasesTakeTheExactPriceAndStopAtShortCoinsTheLastLevelAndAnUnreachedStage)
{
    // The last row carries a minStage of 1, so level 2 needs a passed stage as well as its 150
    // coins.
    const std::vector<EquipmentlevelupdataRow> rows{Row("weapon", "Attack", 0, 10, 0), Row("weapon", "Attack", 1, 12, 100),
                                                    Row("weapon", "Attack", 2, 15, 150, 1)};
    const auto service = Make(&rows);

    struct Case
    {
        const char* what;
        int coins;
        int passedStage;
        bool bought;
        int coinsAfter;
        int levelAfter;
    };
    // The cases share one service and build on each other: the level bought in the second is the
    // start of the third. Coins and stage are set anew each time, so 500 - 150 leaves 350 in the
    // fourth.
    const Case cases[] = {
        {"one coin short", 99, 0, false, 99, 0},
        {"exactly the price", 100, 0, true, 0, 1},
        {"level 2 waits for stage 1", 500, 0, false, 500, 1},
        {"stage 1 passed", 500, 1, true, 350, 2},
        {"the last level", 5000, 1, false, 5000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCoins(c.coins);
        waves.passedStage = c.passedStage;
        EXPECT_EQ(service->TryUpgrade("weapon"), c.bought);
        EXPECT_EQ(currency->GetCurrency(ECurrencyType::Coin), c.coinsAfter);
        EXPECT_EQ(service->GetCurrentLevel("weapon"), c.levelAfter);
    }
    // At the top there is no next level, so the last level's own price and value are returned with
    // IsMaxLevel set.
    const auto top = service->GetNextLevelInfo("weapon");
    EXPECT_EQ(top.Price, 150);
    EXPECT_EQ(top.Value, 15);
    EXPECT_TRUE(top.IsMaxLevel);
    EXPECT_FALSE(service->TryUpgrade("unknown"));
}

TEST_F(HeroUpgradeServiceTest, BonusesFollowEachLevelBoughtAndTheStagesPassed)
{
    // A row's value is the whole bonus at that level, not a step on top of the one below: weapon
    // level 1 gives 12, not 10 + 12.
    const std::vector<EquipmentlevelupdataRow> rows{Row("weapon", "Attack", 0, 10, 0), Row("weapon", "Attack", 1, 12, 10),
                                                    Row("weapon", "Attack", 2, 15, 20),
                                                    Row("armor", "HP", 1, 20, 10, 1), Row("armor", "HP", 2, 45, 20, 1)};
    const auto service = Make(&rows);
    SetCoins(1000);

    EXPECT_EQ(service->GetTotalAttackBonus(), 10); // level 0 has a row
    EXPECT_EQ(service->GetTotalHpBonus(), 0);       // level 0 has none
    const auto next = service->GetNextLevelInfo("weapon");
    // The weapon stands at level 0, so the price and value shown are those of its level-1 row.
    EXPECT_EQ(next.Price, 10);
    EXPECT_EQ(next.Value, 12);
    EXPECT_FALSE(next.IsMaxLevel);

    const int attackAfter[] = {12, 15};
    for (int expected : attackAfter) {
        ASSERT_TRUE(service->TryUpgrade("weapon"));
        EXPECT_EQ(service->GetTotalAttackBonus(), expected);
    }
    // Both armor rows need stage 1, so it has to be passed before the first armor purchase.
    waves.passedStage = 1;
    const int healthAfter[] = {20, 45};
    for (int expected : healthAfter) {
        ASSERT_TRUE(service->TryUpgrade("armor"));
        EXPECT_EQ(service->GetTotalHpBonus(), expected);
    }
    // The sums are read afresh: a lower stage count (a reset) makes the stage-bound bonus wait again.
    waves.passedStage = 0;
    EXPECT_EQ(service->GetTotalHpBonus(), 0);

    // The hero service adds them to its base values.
    waves.passedStage = 1;
    BattleTest::FakeStorage heroStorage;
    heroStorage.makeFresh = [] { return std::make_shared<Services::Data::Hero::HeroDataModel>(); };
    BattleTest::FakeStorageOperation operations;
    HeroService hero(&heroStorage, &operations, &bus, &waves);
    hero.Initialization(service.get());
    // Attack is 0 + 15 from weapon level 2; health is the base 100 + 45 from armor level 2.
    EXPECT_EQ(hero.BaseAttack(), 15);
    EXPECT_EQ(hero.BaseHealth(), 145);

    // A stored level beyond the records counts as fully upgraded and adds nothing.
    auto model = std::make_shared<HeroUpgradeDataModel>();
    // The sheet ends at weapon level 2, so 3 has no row to take a bonus from. The model is preset
    // before Make, which reads the stored levels.
    model->SetLevel("weapon", 3);
    upgradeStorage.Preset(std::string(HeroUpgradeDataModel::FILE_NAME), model);
    const auto beyond = Make(&rows);
    EXPECT_EQ(beyond->GetTotalAttackBonus(), 0);
    EXPECT_TRUE(beyond->GetNextLevelInfo("weapon").IsMaxLevel);
}

TEST_F(HeroUpgradeServiceTest, BoughtLevelsSurviveARestartThroughTheirSavedText)
{
    const std::vector<EquipmentlevelupdataRow> rows{Row("weapon", "Attack", 0, 10, 0), Row("weapon", "Attack", 1, 12, 10),
                                                    Row("weapon", "Attack", 2, 14, 20), Row("armor", "HP", 1, 20, 10)};
    SetCoins(100);
    {
        // The inner scope ends this service before the levels are read back, so the restarted one
        // can know them only from the stored model.
        const auto service = Make(&rows);
        ASSERT_TRUE(service->TryUpgrade("armor"));
        ASSERT_TRUE(service->TryUpgrade("weapon"));
        ASSERT_TRUE(service->TryUpgrade("weapon"));
    }
    // Refers to the model inside the storage map, so it is used only before the map is cleared
    // below.
    const auto& saved =
        static_cast<const HeroUpgradeDataModel&>(*upgradeStorage.models.at(std::string(HeroUpgradeDataModel::FILE_NAME)));
    // A purchase marks the model as changed.
    EXPECT_TRUE(saved.IsChanged());
    const std::string text = Engine::Json::Write(saved);
    // Entries appear in the order of first purchase, armor before weapon, and buying weapon twice
    // raises its one entry to 2.
    EXPECT_EQ(text, R"({"_upgrades":[{"ItemID":"armor","Level":1},{"ItemID":"weapon","Level":2}]})");

    auto reread = std::make_shared<HeroUpgradeDataModel>();
    ASSERT_TRUE(Engine::Json::ReadInto(text, *reread));
    // Drops the model the purchases changed, leaving the one rebuilt from text as the only source
    // of levels.
    upgradeStorage.models.clear();
    upgradeStorage.Preset(std::string(HeroUpgradeDataModel::FILE_NAME), reread);
    const auto restarted = Make(&rows);
    EXPECT_EQ(restarted->GetCurrentLevel("weapon"), 2);
    EXPECT_EQ(restarted->GetCurrentLevel("armor"), 1);
    EXPECT_EQ(restarted->GetTotalAttackBonus(), 14);
    EXPECT_EQ(restarted->GetTotalHpBonus(), 20);
}

} // namespace

namespace {

// Rows that would give a level away, or pay for it, are refused with the sheet and the row named.
TEST_F(HeroUpgradeServiceTest, SheetRowsThatCouldGiveALevelAwayAreRefused)
{
    // Row numbers in the log count from 1. Row 1 is sound; row 2 repeats its level at price 0, row
    // 3 has a price of -30, row 4 names no item and row 5 has the lowest possible price.
    const std::vector<EquipmentlevelupdataRow> rows{
        Row("weapon", "Attack", 1, 12, 100), Row("weapon", "Attack", 1, 99, 0), Row("armor", "HP", 1, 5, -30),
        Row("", "HP", 1, 5, 10),
        Row("shield", "HP", 1, 5, std::numeric_limits<std::int32_t>::min())};
    // Capturing starts before Make, because the rows are checked while the service initializes.
    Engine::LogCapture log;
    const auto service = Make(&rows);
    EXPECT_TRUE(log.Contains("EquipmentlevelupdataCollection row 2 (weapon level 1) is refused", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("row 3 (armor level 1) is refused: its price -30 is negative", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("row 4 ( level 1) is refused: it names no item", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("row 5 (shield level 1) is refused", Engine::LogLevel::Error));

    // 40 coins are too few for the weapon's 100 but would cover the repeated row's price of 0, so
    // a purchase would show that the wrong row was kept.
    SetCoins(40);
    EXPECT_EQ(service->GetNextLevelInfo("weapon").Price, 100) << "the first row of a level holds";
    // Weapon fails for lack of coins; armor and shield fail because their single rows were refused
    // and left no level to buy.
    for (const char* item : {"weapon", "armor", "shield"}) {
        EXPECT_FALSE(service->TryUpgrade(item)) << item;
        EXPECT_EQ(service->GetCurrentLevel(item), 0) << item;
    }
    // Unchanged also means not raised: paying a price of -30 would have turned 40 into 70.
    EXPECT_EQ(currency->GetCurrency(ECurrencyType::Coin), 40);
}

// The coins and the level are one change: one forced save at its end writes both.
TEST_F(HeroUpgradeServiceTest, APurchaseSavesTheCoinsAndTheLevelTogether)
{
    const std::vector<EquipmentlevelupdataRow> rows{Row("weapon", "Attack", 1, 12, 30)};
    const auto service = Make(&rows);
    BattleTest::FakeStorageOperation operations;
    // Make initializes without a storage operation; this second call hands one in, so that
    // purchases can force a save through it.
    service->Initialization(&database, &operations);
    SetCoins(40);
    // -1 is neither a balance nor a level that could occur here, so it shows that no save took
    // place.
    int coinsAtSave = -1;
    int levelAtSave = -1;
    // Runs during the forced save and notes what that save would find. If it came between taking
    // the coins and raising the level, one of the two would still be old.
    operations.onForcedSave = [&] {
        coinsAtSave = currency->GetCurrency(ECurrencyType::Coin);
        levelAtSave = service->GetCurrentLevel("weapon");
    };
    ASSERT_TRUE(service->TryUpgrade("weapon"));
    EXPECT_EQ(operations.forcedSaves, 1);
    // 40 - 30 = 10 coins, seen at the same moment as level 1.
    EXPECT_EQ(coinsAtSave, 10);
    EXPECT_EQ(levelAtSave, 1);
}

} // namespace
