#include "game/services/core/StagesService.h"

#include "engine/log/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "support/GameStorageWorld.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Morvessa::Environment::EEnvironmentType;
using Morvessa::Environment::EnvironmentData;
using Morvessa::Environment::StageEnvironment;
using Services::Core::StagesService;
using Tabulor::Generated::StagedataCollection;
using Tabulor::Generated::StagedataRow;
namespace Resource = Voskari::ResourceDomain;

// The data objects a test hands the service, by key; a key it does not hold answers null.
class GivenDatabase final : public Resource::Abstraction::IVariableDatabase
{
public:
    // The result is an untyped pointer, so key and type must both match before an object is handed
    // out. It points into this object's own optionals: the database keeps ownership, and resetting
    // an optional ends the life of what was handed out. An empty optional answers null, which is
    // how a test plays a missing sheet.
    const void* GetDataObject(const std::string& key, const Resource::Data::DataObjectType& type) override
    {
        if (key == "StagedataCollection" && type.type == typeid(StagedataCollection) && stages) {
            return &*stages;
        }
        if (key == "EnvironmentData" && type.type == typeid(EnvironmentData) && environments) {
            return &*environments;
        }
        return nullptr;
    }
    std::optional<Resource::Data::VariableValue> GetVariableValue(const std::string&) const override
    {
        return std::nullopt;
    }

    std::optional<StagedataCollection> stages;
    std::optional<EnvironmentData> environments;
};

// A size or reward of 0 stands for a row that sets none. Health is fixed at 30 so that a row
// passes the health check unless a case overrides it.
StagedataRow Row(std::int32_t stage, std::int32_t wave, std::string enemy, std::int32_t rows = 0,
                 std::int32_t columns = 0, std::int32_t reward = 0)
{
    StagedataRow row;
    row.stage = stage;
    row.wave = wave;
    row.enemyid = std::move(enemy);
    row.row = rows;
    row.column = columns;
    row.stagereward = reward;
    row.hp = 30;
    return row;
}

class StagesServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sheet order mixes the stages; a stage's rows keep their order.
        database.stages = StagedataCollection({
            Row(0, 1, "Goblin_Skinny", 3, 4, 0),
            Row(1, 1, "Wolf", 0, 5, -3),
            Row(0, 2, "Wolf", 0, 0, 0),
            Row(1, 2, "Bear", 4, 5, 60),
            Row(0, 3, "Bear", 5, 5, 40),
            Row(1, 3, "Dragon", 0, 0, 90),
        });
        database.environments = EnvironmentData({
            StageEnvironment("Goblin Woods", EEnvironmentType::Jungle, "StageJungle"),
            StageEnvironment("Dune Gate", EEnvironmentType::Desert, ""),
        });
    }

    // Database contents and saved text are taken as they stand at this call. A second call
    // replaces the service but keeps the same storage, so a test can start over on what was
    // written before.
    void Start()
    {
        service = std::make_unique<StagesService>(&storage.Storage());
        // Loading ends before the initialisation method runs, so a test goes on with both the
        // saved counts and the sheet in place.
        storage.AwaitLoads();
        // The container calls the initialisation method once every service exists.
        (service.get()->*Voskari::DependencyInjection::Core::ServiceAccess::InitMethod<StagesService>())(
            &database, &storage.Storage());
    }

    // The wave file as written at that moment (the service forces every save itself).
    std::string Saved() { return storage.SavedText("WDM.bin").value_or("<missing>"); }

    // Storage and database are declared before the service, so they are destroyed after it; the
    // service is given pointers to both.
    GameTest::StorageWorld storage;
    GivenDatabase database;
    std::unique_ptr<StagesService> service;
};

// The sheet alternates between stages 0 and 1, so a service that grouped just neighbouring rows,
// or sorted by enemy, would fail here.
TEST_F(StagesServiceTest, GroupsTheSheetByStageInSheetOrder)
{
    Start();
    const auto& table = service->StageData();
    ASSERT_EQ(table.size(), 2u);
    std::vector<std::string> stage0;
    for (const StagedataRow& row : table.at(0)) {
        stage0.push_back(row.enemyid);
    }
    EXPECT_EQ(stage0, (std::vector<std::string>{"Goblin_Skinny", "Wolf", "Bear"}));
    EXPECT_EQ(table.at(1).size(), 3u);
}

// Stage 1 shows the skipping: its first row has sizes 0 and 5 and is passed over for the 4 x 5 of
// the next one. Its reward of -3 is passed over too, and 60 wins over the later 90 because it
// comes first.
TEST_F(StagesServiceTest, LooksUpTheChosenStagesBoardEnemiesAndReward)
{
    Start();
    struct Case
    {
        std::int32_t stage;
        std::optional<glm::ivec2> board;
        std::vector<std::optional<std::string>> enemies; // for wave indices -1, 0, 1, 2, 3
        std::int32_t reward;
    };
    const Case cases[] = {
        // The first row with both sizes gives the board; the first positive reward is the stage's.
        {0, glm::ivec2(3, 4), {std::nullopt, "Goblin_Skinny", "Wolf", "Bear", std::nullopt}, 40},
        {1, glm::ivec2(4, 5), {std::nullopt, "Wolf", "Bear", "Dragon", std::nullopt}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        service->SetChoosedStage(c.stage);
        EXPECT_EQ(service->GetSizeOfBoard(), c.board);
        // Enemy lookups count from 0 although the sheet numbers its waves from 1. The loop goes
        // one index past both ends of the three waves, and wave + 1 turns index -1 into slot 0 of
        // the expected list.
        for (std::int32_t wave = -1; wave <= 3; ++wave) {
            EXPECT_EQ(service->GetEnemyId(wave), c.enemies[static_cast<std::size_t>(wave + 1)]) << wave;
        }
        EXPECT_EQ(service->GetCurrentStageReward(), c.reward);
    }
}

TEST_F(StagesServiceTest, AChosenStageWithoutRowsAnswersNothingAndLogsAnError)
{
    Start();
    // An unknown stage is accepted here without complaint; it is the queries that report it, so
    // the capture may open after this call.
    service->SetChoosedStage(7);
    Engine::LogCapture log;
    EXPECT_EQ(service->GetSizeOfBoard(), std::nullopt);
    EXPECT_EQ(service->GetEnemyId(0), std::nullopt);
    EXPECT_EQ(service->GetCurrentStageReward(), 0);
    // No rows means no further wave, so the answer is true rather than an endless stage.
    EXPECT_TRUE(service->IsLastWave());
    EXPECT_TRUE(log.Contains("[StagesService] Stage 7 has no rows", Engine::LogLevel::Error));
}

TEST_F(StagesServiceTest, AMissingSheetLogsAndLeavesNoStages)
{
    database.stages.reset();
    // The capture opens before Start because the error is logged while the service initialises.
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Cant Load Data Please Fix It", Engine::LogLevel::Error));
    EXPECT_TRUE(service->StageData().empty());
}

// CurrentWave is the passed count plus one. Stage 0 has three waves, so after two passed waves the
// current one is 3 and also the last. The saved text is read without a ForceSave in the test,
// which proves that the service saves by itself.
TEST_F(StagesServiceTest, EveryWaveAndStageChangeIsWrittenAtOnce)
{
    Start();
    EXPECT_EQ(service->CurrentWave(), 1);
    EXPECT_FALSE(service->IsLastWave());

    service->AddWave();
    EXPECT_EQ(Saved(), R"({"_passedWaveCount":1,"_stage":0})");
    service->AddWave();
    EXPECT_EQ(Saved(), R"({"_passedWaveCount":2,"_stage":0})");
    EXPECT_EQ(service->CurrentWave(), 3);
    EXPECT_TRUE(service->IsLastWave());

    // Passing a stage raises the count to the chosen stage plus one and never lowers it. With
    // stage 0 chosen the first call gives 1 and a repeat leaves 1; choosing stage 1 gives 2, and
    // going back to stage 0 leaves 2.
    service->AddPassedStages();
    EXPECT_EQ(Saved(), R"({"_passedWaveCount":2,"_stage":1})");
    service->AddPassedStages(); // stage 0 again
    EXPECT_EQ(service->PassedStage(), 1);

    Engine::LogCapture log;
    // The wave reached, 2 + 1 = 3, is remembered as the last defeated one before the count drops
    // to 0. That memory is not among the two saved fields.
    service->ResetWaves();
    EXPECT_EQ(Saved(), R"({"_passedWaveCount":0,"_stage":1})");
    EXPECT_EQ(service->LastDefeatedWave(), 3);
    EXPECT_EQ(service->PassedWavesCount(), 0);
    EXPECT_TRUE(
        log.Contains("[StagesService] ResetWaves called - Before: PassedWavesCount=2, CurrentWave=3"));
    EXPECT_TRUE(log.Contains("[StagesService] ResetWaves completed - After: PassedWavesCount=0, "
                             "CurrentWave=1, LastDefeatedWave=3"));

    service->SetChoosedStage(1);
    service->AddPassedStages();
    EXPECT_EQ(Saved(), R"({"_passedWaveCount":0,"_stage":2})");
    service->SetChoosedStage(0); // replaying an earlier stage
    service->AddPassedStages();
    EXPECT_EQ(service->PassedStage(), 2);

    // The next container reads the counts back; the chosen stage starts at 0.
    service.reset();
    storage.Restart();
    Start();
    EXPECT_EQ(service->PassedStage(), 2);
    EXPECT_EQ(service->ChoosedStage(), 0);
}

// Both the current wave and the passed stage are a count plus one, and adding one to the largest
// int32 would overflow, which is undefined for signed integers. The service has to hold the value
// at the limit instead.
TEST_F(StagesServiceTest, CountsStopAtTheLargestValue)
{
    storage.WriteSaved("WDM.bin", R"({"_passedWaveCount":2147483647,"_stage":5})");
    Start();
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    service->AddWave();
    EXPECT_EQ(service->PassedWavesCount(), MAX);
    EXPECT_EQ(service->CurrentWave(), MAX);
    service->SetChoosedStage(MAX);
    service->AddPassedStages();
    EXPECT_EQ(service->PassedStage(), MAX);
    service->ResetWaves();
    EXPECT_EQ(service->LastDefeatedWave(), MAX);
}

// The stage number is the index into the environment entries, independent of the stage sheet. With
// two entries, -1 and 2 lie just outside, where name and type are empty and the sprite is null.
TEST_F(StagesServiceTest, StagePresentationComesFromTheEnvironmentEntries)
{
    Start();
    EXPECT_EQ(service->GetStageName(0), "Goblin Woods");
    EXPECT_EQ(service->GetStageEnvironmentType(1), EEnvironmentType::Desert);
    EXPECT_EQ(service->GetStageSprite(0), Engine::SpriteLibrary::Shared().Find("StageJungle"));
    // Needed beside the equality above: if the library did not know the picture, both sides would
    // be null and still compare equal.
    EXPECT_NE(service->GetStageSprite(0), nullptr);
    EXPECT_EQ(service->GetStageSprite(1), nullptr) << "an entry without a picture";
    for (std::int32_t outside : {-1, 2}) {
        EXPECT_EQ(service->GetStageName(outside), std::nullopt);
        EXPECT_EQ(service->GetStageEnvironmentType(outside), std::nullopt);
        EXPECT_EQ(service->GetStageSprite(outside), nullptr);
    }
}

} // namespace

namespace {

// A stage the sheet cannot play is refused as a whole, naming the sheet, the stage and the row, and the
// stages that are sound stay playable.
TEST_F(StagesServiceTest, StagesWithRowsThatCannotBePlayedAreRefused)
{
    // The bad row together with the part of the message that must point to it.
    struct Case
    {
        StagedataRow row;
        std::string named;
    };
    auto withHp = [](StagedataRow row, std::int32_t hp) {
        row.hp = hp;
        return row;
    };
    // Messages count from 1: the bad row is second in the sheet, hence "row 2", and its stage 1 is
    // reported as "stage 2". The (2) in the last case is likewise a row number, as that stage has
    // a single row. Sides of 1 and 21 are refused while the 3 x 3 of the sound stage passes; an
    // unset size of 0 is refused when no row of the stage supplies a board.
    const std::vector<Case> cases = {
        {Row(1, 1, "Wolf", 2147483647, 4), "row 2 sets a board of 2147483647 x 4"},
        {Row(1, 1, "Wolf", -3, 4), "row 2 sets a board of -3 x 4"},
        {Row(1, 1, "Wolf", 3, 1), "row 2 sets a board of 3 x 1"},
        {Row(1, 1, "Wolf", 3, 21), "row 2 sets a board of 3 x 21"},
        {withHp(Row(1, 1, "Wolf", 3, 3), 0), "row 2 (wave 1) gives its enemy a health of 0"},
        {withHp(Row(1, 1, "Wolf", 3, 3), -5), "row 2 (wave 1) gives its enemy a health of -5"},
        {Row(1, 1, "Wolf", 0, 0), "none of its rows (2) sets a board size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // The sound stage 0 comes first. It puts the bad row at position 2 and shows that one
        // refused stage does not take the others with it.
        database.stages = StagedataCollection({Row(0, 1, "Goblin_Skinny", 3, 3), c.row});
        // A new capture for each case keeps a message of an earlier case from satisfying this one.
        Engine::LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains("StagedataCollection: stage 2 is refused", Engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.named, Engine::LogLevel::Error));
        EXPECT_FALSE(service->StageData().contains(1));
        EXPECT_TRUE(service->StageData().contains(0));
    }
    // A sheet without a single sound stage says so.
    database.stages = StagedataCollection(std::vector<StagedataRow>{});
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(
        log.Contains("StagedataCollection holds no stage that can be played", Engine::LogLevel::Error));
}

// The sheet has two stages, so a passed count may be 0 to 2. A negative count becomes 0, but one
// above the range becomes 1, the index of the last stage, although 2 itself is kept. Negative
// waves become 0.
TEST_F(StagesServiceTest, SavedCountsOutsideTheirRangeAreClampedWithAWarning)
{
    struct Case
    {
        std::string saved;
        std::int32_t passed;
        std::int32_t waves;
    };
    const std::vector<Case> cases = {
        {R"({"_passedWaveCount":0,"_stage":-1000000})", 0, 0},
        {R"({"_passedWaveCount":0,"_stage":2147483647})", 1, 0},
        {R"({"_passedWaveCount":-4,"_stage":1})", 1, 0},
        {R"({"_passedWaveCount":0,"_stage":2})", 2, 0}, // every stage passed: sound, kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The text is written before the restart so that the service built next reads it as its
        // saved state.
        storage.WriteSaved("WDM.bin", c.saved);
        storage.Restart();
        Engine::LogCapture log;
        Start();
        EXPECT_EQ(service->PassedStage(), c.passed);
        EXPECT_EQ(service->PassedWavesCount(), c.waves);
        // Compares two booleans: a warning must appear for the damaged texts and must be absent
        // for the sound one.
        EXPECT_EQ(log.Contains("is outside 0 to 2", Engine::LogLevel::Warning) ||
                      log.Contains("is below 0", Engine::LogLevel::Warning),
                  c.saved != R"({"_passedWaveCount":0,"_stage":2})");
    }
}

} // namespace
