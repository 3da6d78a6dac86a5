/*
 * Fills a typed table from JSON text or from a packaged file and checks its rows, its defaults and
 * its error messages. A read either replaces the rows or fails with a message and leaves the old
 * ones in place. The tests use a small row type whose defaults are easy to tell from values that
 * were read.
 */
#include "engine/assets/Resources.h"
#include "quillon/tabulor/DataCollection.h"
#include "support/UtilTempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using Quillon::Core::Tabulor::Data::DataCollection;

struct StageRow
{
    int Stage = -1;
    std::string EnemyId = "none";
    float Health = 0.0f;

    // Names the members that are read from JSON under the same keys.
    MORVESSA_JSON_FIELDS(Stage, EnemyId, Health)
};

class StageCollection final : public DataCollection<StageRow>
{};

TEST(DataCollectionTest, ATableNeverFilledCountsZero)
{
    StageCollection table;
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.GetItems().empty());
}

TEST(DataCollectionTest, ReadsRowsInFileOrderAndHandsOutTheListItself)
{
    StageCollection table;
    // The second row has no Health and has an unknown key, Extra; neither makes the read fail.
    ASSERT_TRUE(table.ReadJson(
        R"({"Items":[{"Stage":0,"EnemyId":"Slime","Health":12.5},{"Stage":1,"EnemyId":"Bat","Extra":true}]})"));
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Items()[0].EnemyId, "Slime");
    EXPECT_EQ(table.Items()[0].Health, 12.5f);
    EXPECT_EQ(table.Items()[1].Stage, 1);
    EXPECT_EQ(table.Items()[1].Health, 0.0f); // missing field keeps the row default
    // Equal addresses show that both accessors give the same list and not a copy.
    EXPECT_EQ(&table.Items(), &table.GetItems());
}

TEST(DataCollectionTest, ADamagedTableFailsWithAMessageAndKeepsItsRows)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Rows are counted from zero, so the 7 in the last case is row 1. The sound row before it is
    // not kept either.
    const Case cases[] = {
        {R"({"Items":[{"Stage":)", "not JSON"},
        {R"([1,2])", "not a JSON object"},
        {R"({"Items":{"Stage":1}})", "\"Items\" is not an array"},
        {R"({"Items":[{"Stage":1},7]})", "row 1 is not an object"},
    };
    for (const Case& c : cases) {
        StageCollection table;
        table.SetItems({StageRow{5, "Kept", 1.0f}});
        const Engine::Status status = table.ReadJson(c.text);
        EXPECT_FALSE(status) << c.text;
        EXPECT_NE(status.ErrorMessage().find(c.message), std::string::npos) << status.ErrorMessage();
        ASSERT_EQ(table.Count(), 1) << c.text;
        EXPECT_EQ(table.Items()[0].EnemyId, "Kept");
    }
}

TEST(DataCollectionTest, AFileWithoutItemsIsAnEmptyTable)
{
    StageCollection table;
    table.SetItems({StageRow{}});
    // A missing Items key is a success with no rows, and it clears the row set above.
    ASSERT_TRUE(table.ReadJson("{}"));
    EXPECT_EQ(table.Count(), 0);
}

TEST(DataCollectionTest, LoadsThePackagedTableByObjectNameOrSaysWhichIsMissing)
{
    const TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder / "tables");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(folder / "tables" / "StageCollection.json") << R"({"Items":[{"Stage":3}]})";
    Engine::Resources::SetAssetFolder(folder.Path());

    StageCollection table;
    EXPECT_TRUE(table.Load("StageCollection"));
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.Items()[0].Stage, 3);

    const Engine::Status missing = table.Load("NoSuchCollection");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("table NoSuchCollection"), std::string::npos);
    EXPECT_EQ(table.Count(), 1);

    // The asset folder is shared by the whole process and must not go on pointing at the temporary
    // one.
    Engine::Resources::ResetAssetFolder();
}

} // namespace
