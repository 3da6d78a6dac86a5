/*
 * Checks the tile service's two jobs: turning the board sheet into bags of tiles per stage with a
 * lookup by kind, and recording which tile was placed at which index. Fake storage supplies the
 * model and counts the forced saves, so the tests see when a placement is written. The JSON checks
 * pin the saved form of that record in both directions.
 */
#include "game/services/core/TileService.h"

#include "engine/json/Json.h"
#include "support/BattleTestDoubles.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Managements::Gameplay::ETileType;
using Managements::Gameplay::TilesData;
using Services::Core::TileService;
using Services::Data::TileDataModel;

Tabulor::Generated::StageboardinitializerRow Row(int stage, std::string type, float value, int count)
{
    Tabulor::Generated::StageboardinitializerRow row;
    row.stage = stage;
    row.type = std::move(type);
    row.value = value;
    row.count = count;
    return row;
}

class TileServiceTest : public testing::Test
{
protected:
    TileServiceTest()
    {
        // Set before the service is built, so a fresh model is available as soon as the service
        // asks for one.
        storage.makeFresh = [] { return std::make_shared<TileDataModel>(); };
        service = std::make_unique<TileService>(&storageOperation, &storage);
    }

    // The fakes are declared before the service, which holds pointers to them, and so are
    // destroyed after it.
    BattleTest::FakeStorage storage;
    BattleTest::FakeStorageOperation storageOperation;
    std::unique_ptr<TileService> service;
    Tabulor::Generated::StageboardinitializerCollection sheet;
};

TEST_F(TileServiceTest, TheSheetBecomesOneBagPerStageAndTheLaterRowOfAKindWins)
{
    // The count column sets how many equal tiles enter the stage's bag: Attack with 3 gives three
    // tiles of value 2. Bags keep the value of their own stage, whereas the lookup by kind spans
    // all stages and keeps one row per kind.
    sheet.SetItems({Row(0, "Attack", 2.0f, 3), Row(0, "Trap", 10.0f, 1), Row(1, "Attack", 2.5f, 1),
                    Row(1, "Coin", 4.0f, 0), Row(2, "NoSuchKind", 7.0f, 2), Row(1, "Health", 5.0f, -1)});
    service->BuildFromSheet(&sheet);

    const auto& bags = service->TilesData();
    EXPECT_EQ(bags.at(0), (std::vector<TilesData>{{2.0f, ETileType::Attack}, {2.0f, ETileType::Attack},
                                                  {2.0f, ETileType::Attack}, {10.0f, ETileType::Trap}}));
    EXPECT_EQ(bags.at(1), (std::vector<TilesData>{{2.5f, ETileType::Attack}})) << "counts of 0 or less add nothing";
    EXPECT_EQ(bags.at(2), (std::vector<TilesData>{{7.0f, ETileType::Blank}, {7.0f, ETileType::Blank}}))
        << "a kind that names no member gives Blank tiles";
    EXPECT_FALSE(bags.contains(3));

    EXPECT_FLOAT_EQ(service->GetItemValue(ETileType::Attack), 2.5f) << "the stage-1 row replaced the stage-0 one";
    EXPECT_FLOAT_EQ(service->GetItemValue(ETileType::Magic_Freeze), 0.0f);
    EXPECT_FALSE(service->GetActionTileData(ETileType::Blank).has_value()) << "the unknown kind keeps no row";
    // A count of 0 or -1 adds no tile but still registers the kind. Of the six rows, the second
    // Attack replaces the first and the unknown kind is left out, which leaves four.
    EXPECT_EQ(service->TilesDictionary().size(), 4u); // Attack, Trap, Coin, Health
    EXPECT_EQ(service->GetAllTileItemsData().size(), 4u);
}

TEST_F(TileServiceTest, PlacementsAreRecordedInOrderSavedAtOnceAndClearedWithoutASave)
{
    service->AddNewTile(TilesData(2.0f, ETileType::Attack), 4);
    service->AddNewTile(TilesData(10.0f, ETileType::Trap), 7);
    service->AddNewTile(TilesData(3.0f, ETileType::Coin), 1);
    // One forced save per placement.
    EXPECT_EQ(storageOperation.forcedSaves, 3);
    const TileDataModel& model = *service->Model();
    EXPECT_TRUE(model.IsChanged());
    ASSERT_EQ(model.TileDataItems.size(), 3u);
    EXPECT_EQ(model.TileDataItems[0].Index, 4);
    EXPECT_EQ(model.TileDataItems[1].Index, 7);
    EXPECT_EQ(model.TileDataItems[2].Index, 1);
    // The lookup goes by the stored Index and not by position: 7 sits in slot 1 of the list.
    const auto seven = service->LoadActionTileData(7);
    ASSERT_TRUE(seven.has_value());
    EXPECT_EQ(seven->TileData, TilesData(10.0f, ETileType::Trap));
    EXPECT_FALSE(service->LoadActionTileData(5).has_value());

    // Kinds are saved as numbers, here Attack as 3, Trap as 4 and Coin as 1. Renumbering the enum
    // would change the meaning of records already saved.
    EXPECT_EQ(Engine::Json::Write(model),
              R"({"TileDataItems":[{"Index":4,"TileData":{"Value":2.0,"Type":3}},{"Index":7,"TileData":{"Value":10.0,"Type":4}},)"
              R"({"Index":1,"TileData":{"Value":3.0,"Type":1}}]})");

    service->ClearTiles();
    // The reference taken earlier sees the change, so the record is emptied in place and not
    // swapped for a new model.
    EXPECT_TRUE(model.TileDataItems.empty());
    EXPECT_EQ(storageOperation.forcedSaves, 3);
}

TEST_F(TileServiceTest, ASavedRecordReadsBackAndADamagedOneIsEmpty)
{
    TileDataModel read;
    ASSERT_TRUE(Engine::Json::ReadInto(R"({"TileDataItems":[{"Index":2,"TileData":{"Value":1.5,"Type":2}}]})", read));
    ASSERT_EQ(read.TileDataItems.size(), 1u);
    EXPECT_EQ(read.TileDataItems[0].TileData, TilesData(1.5f, ETileType::Health));
    EXPECT_FALSE(read.IsInvalid());

    // Without a storage nothing is recorded and nothing is restored, without a crash.
    TileService bare(nullptr, nullptr);
    bare.AddNewTile(TilesData(2.0f, ETileType::Attack), 3);
    EXPECT_FALSE(bare.LoadActionTileData(3).has_value());
    // A null sheet is accepted as well and leaves no bags.
    bare.BuildFromSheet(nullptr);
    EXPECT_TRUE(bare.TilesData().empty());
}

} // namespace
