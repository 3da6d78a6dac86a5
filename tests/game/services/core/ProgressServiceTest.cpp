/*
 * Checks how accumulated points turn into a level, the progress inside it, a title and a reward.
 * The service tests share one sequence: build the service over a storage world, let the loads
 * finish, hand over the level config, then add points and query. Two variations leave out the
 * config or the storage and pin the neutral answers given instead. The last test needs no service:
 * it parses the packaged JSON into the same config type and checks its rows one by one.
 */
#include "game/services/core/ProgressService.h"

#include "engine/assets/Resources.h"
#include "support/GameStorageWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using Services::Core::ProgressService;
using Services::Data::Progress::LevelInfo;
using Services::Data::Progress::ProgressDataConfig;

// Levels of 100, 50 and 150 points: thresholds 100, 150, 300.
ProgressDataConfig ThreeLevels()
{
    ProgressDataConfig config;
    // The numbers per level are its own points, not running sums; the service has to add them up.
    // Rewards of 10, 20 and 30 let a test recognise the row from the count alone.
    config.SetLevels(
        {{"First", 100, {"Coin", 10}}, {"Second", 50, {"Coin", 20}}, {"Third", 150, {"Coin", 30}}});
    return config;
}

// A total equal to a threshold already belongs to the next level: 99 is level 1 with 99 of 100,
// while 100 is level 2 with 0 of 50. Past the last threshold the level stays 3 but its progress
// keeps growing: 5000 - 150 = 4850 of 150.
TEST(ProgressServiceTest, TheLevelFollowsTheCumulativeThresholdsAndStaysLastPastTheTop)
{
    struct Case
    {
        std::int32_t total;
        std::int32_t level;
        std::int32_t progress;
        std::int32_t needed;
        // The running total at which the level ends, so 100 + 50 = 150 for level 2, whereas needed
        // holds just that level's 50.
        std::int32_t levelTotal;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, 0, 100, 100, "First"},       {99, 1, 99, 100, 100, "First"},
        {100, 2, 0, 50, 150, "Second"},     {120, 2, 20, 50, 150, "Second"},
        {299, 3, 149, 150, 300, "Third"},   {300, 3, 150, 150, 300, "Third"},
        {5000, 3, 4850, 150, 300, "Third"},
    };
    const ProgressDataConfig config = ThreeLevels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // A new world for each case starts the total at 0; with a shared one the totals of earlier
        // cases would add up.
        GameTest::StorageWorld storage;
        ProgressService service(nullptr, &storage.Storage());
        storage.AwaitLoads();
        service.SetConfig(&config);
        service.AddProgress(c.total);
        EXPECT_EQ(service.TotalProgress(), c.total);
        EXPECT_EQ(service.CurrentLevel(), c.level);
        EXPECT_EQ(service.CurrentProgress(), c.progress);
        EXPECT_EQ(service.CurrentLevelProgressNeeded(), c.needed);
        EXPECT_EQ(service.CurrentLevelProgressTotal(), c.levelTotal);
        EXPECT_EQ(service.CurrentLevelTitle(), c.title);
        EXPECT_EQ(service.GetReward().RewardCount, c.level * 10);
        EXPECT_EQ(service.MaxLevel(), 3);
    }
}

TEST(ProgressServiceTest, TheTotalSurvivesARestartWithItsLevelAndClearingStartsAtTheFirstLevel)
{
    const ProgressDataConfig config = ThreeLevels();
    GameTest::StorageWorld storage;
    auto service = std::make_unique<ProgressService>(nullptr, &storage.Storage());
    storage.AwaitLoads();
    service->SetConfig(&config);
    EXPECT_EQ(service->CurrentLevel(), 1);
    service->AddProgress(250);
    // 250 + 150 = 400, which is 100 beyond the last threshold of 300.
    service->AddProgress(150); // past the top
    storage.Storage().ForceSave();
    // Just the total moves in the saved record. The level fields stay 0 although level 3 is
    // reached, so after a restart the level has to be worked out from the total and the config.
    EXPECT_EQ(storage.SavedText("XPMo.bin"),
              R"({"_totalProgress":400,"_progressPoint":0,"_lastReachedLevel":0})");

    // The old service holds a pointer into the storage, so it goes before the storage restarts.
    service.reset();
    storage.Restart();
    service = std::make_unique<ProgressService>(nullptr, &storage.Storage());
    storage.AwaitLoads();
    service->SetConfig(&config);
    EXPECT_EQ(service->TotalProgress(), 400);
    EXPECT_EQ(service->CurrentLevel(), 3); // the top level, not the first, after a restart
    EXPECT_EQ(service->CurrentLevelTitle(), "Third");

    // Clearing keeps the config: the first title is answered without a second SetConfig.
    service->ClearData();
    EXPECT_EQ(service->TotalProgress(), 0);
    EXPECT_EQ(service->CurrentLevel(), 1);
    EXPECT_EQ(service->CurrentLevelTitle(), "First");
}

TEST(ProgressServiceTest, WithoutLevelsOrStorageEveryQueryAnswersNothing)
{
    GameTest::StorageWorld storage;
    ProgressService noLevels(nullptr, &storage.Storage());
    storage.AwaitLoads();
    // Points still count without levels. All 70 read as progress inside level 1, while MaxLevel is
    // 0.
    noLevels.SetConfig(nullptr);
    noLevels.AddProgress(70);
    EXPECT_EQ(noLevels.TotalProgress(), 70);
    EXPECT_EQ(noLevels.CurrentProgress(), 70);
    EXPECT_EQ(noLevels.CurrentLevel(), 1);
    EXPECT_EQ(noLevels.MaxLevel(), 0);
    EXPECT_EQ(noLevels.CurrentLevelProgressNeeded(), 0);
    EXPECT_EQ(noLevels.CurrentLevelProgressTotal(), 0);
    EXPECT_EQ(noLevels.CurrentLevelTitle(), "");
    EXPECT_EQ(noLevels.GetReward().Resource, "");
    EXPECT_EQ(noLevels.GetReward().RewardCount, 0);

    const ProgressDataConfig config = ThreeLevels();
    ProgressService noStorage(nullptr, nullptr);
    noStorage.SetConfig(&config);
    // With storage, 500 points would reach level 3; without it they are dropped and the total
    // stays 0.
    noStorage.AddProgress(500);
    EXPECT_EQ(noStorage.TotalProgress(), 0);
    EXPECT_EQ(noStorage.CurrentLevel(), 1);
}

TEST(ProgressContentTest, EveryPackagedLevelHasATitlePointsAndARewardWithATitleOfItsOwn)
{
    auto text = Engine::Resources::LoadText("data/ProgressDataConfig.json");
    ASSERT_TRUE(text) << text.ErrorMessage();
    ProgressDataConfig config;
    ASSERT_TRUE(Engine::Json::ReadInto(text.Value(), config));
    ASSERT_FALSE(config.LevelInfo().empty()) << "ProgressDataConfig has no levels";
    std::set<std::string> titles;
    for (std::size_t row = 0; row < config.LevelInfo().size(); ++row) {
        const LevelInfo& level = config.LevelInfo()[row];
        SCOPED_TRACE("ProgressDataConfig row " + std::to_string(row));
        EXPECT_FALSE(level.levelTitle.empty());
        EXPECT_TRUE(titles.insert(level.levelTitle).second) << "a title used twice";
        EXPECT_GT(level.progressNeeded, 0) << "a level of no points is passed before it starts";
        EXPECT_FALSE(level.RewardInfo.Resource.empty());
        // A reward count of 0 is accepted, but the resource must still be named.
        EXPECT_GE(level.RewardInfo.RewardCount, 0);
    }
}

} // namespace
