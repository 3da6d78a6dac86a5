#include "engine/clients/StandInAnalyticsClient.h"
#include "engine/clients/StandInSocialClient.h"
#include "engine/device/DataFolder.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "support/UtilTempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Engine::Clients;

// Each line is parsed as a document of its own. A file that cannot be opened gives an empty list,
// as the first read fails.
std::vector<Engine::Json::Value> ReadLines(const std::filesystem::path& path)
{
    std::vector<Engine::Json::Value> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(*Engine::Json::Parse(line));
    return lines;
}

class DataFolderTest : public ::testing::Test
{
protected:
    // The subfolder does not exist yet, so recording an event also depends on the client creating
    // it.
    void SetUp() override { Engine::DataFolder::SetPath(folder / "data"); }
    // The path is process-wide, so the override is cleared here, while the temporary folder still
    // exists, and does not reach later tests.
    void TearDown() override { Engine::DataFolder::SetPath({}); }
    TestSupport::TempFolder folder;
};

using StandInAnalytics = DataFolderTest;

TEST_F(StandInAnalytics, AppendsEventsAsJsonLines)
{
    StandInAnalyticsClient client;
    client.Initialize();
    // A second call is counted and leaves the client initialised.
    client.Initialize();
    EXPECT_TRUE(client.IsInitialized());
    EXPECT_EQ(client.InitializeCount(), 2);

    client.DesignEvent("missionDone:3");
    client.ProgressionEvent(ProgressionStatus::Start, "1", "3");
    // An empty part before the colon is kept as it is.
    client.DesignEvent(":default");

    const auto lines = ReadLines(folder / "data" / StandInAnalyticsClient::FileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["type"], "design");
    EXPECT_EQ(lines[0]["id"], "missionDone:3");
    EXPECT_EQ(lines[1]["type"], "progression");
    EXPECT_EQ(lines[1]["status"], "Start");
    EXPECT_EQ(lines[1]["level1"], "1");
    EXPECT_EQ(lines[1]["level2"], "3");
    EXPECT_EQ(lines[2]["id"], ":default");
    const std::string time = lines[0]["time"];
    // 24 characters is the length of a UTC time with milliseconds, such as
    // 2001-02-03T04:05:06.789Z.
    EXPECT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.back(), 'Z');
}

TEST_F(StandInAnalytics, EventsBeforeInitialisationAreDropped)
{
    StandInAnalyticsClient client;
    Engine::LogCapture log;
    client.DesignEvent("early");
    client.ProgressionEvent(ProgressionStatus::Fail, "1", "1");
    EXPECT_TRUE(log.Contains("not initialised", Engine::LogLevel::Warning));
    // Dropped means that the file is not even created, neither by the events nor by the
    // constructor.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / StandInAnalyticsClient::FileName));
}

TEST_F(StandInAnalytics, UnwritableFolderCostsOnlyAWarning)
{
    // The temporary stream closes at the end of the statement and leaves a plain file called data,
    // so no folder can be made under that name.
    std::ofstream(folder / "data") << "a file where the folder should be";
    StandInAnalyticsClient client;
    client.Initialize();
    // Capturing starts after initialisation, so the warning found must come from the event.
    Engine::LogCapture log;
    client.DesignEvent("lost");
    EXPECT_TRUE(log.Contains("not recorded", Engine::LogLevel::Warning));
}

TEST(StandInSocial, InitialisesActivatesAndHides)
{
    StandInSocialClient client;
    EXPECT_FALSE(client.IsInitialized());
    std::vector<bool> shown;
    bool completed = false;
    // The callback reads the state itself: the client must be marked as initialised before the
    // callback runs, and it must run before Initialize returns.
    client.Initialize([&] { completed = client.IsInitialized(); },
                      [&](bool isShown) { shown.push_back(isShown); });
    EXPECT_TRUE(completed);
    client.ActivateApp();
    EXPECT_EQ(client.ActivationCount(), 1);
    client.SetGameShown(false);
    client.SetGameShown(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    // A client built with false fails to initialise but still calls back, so callers have to ask
    // IsInitialized rather than take the callback as success.
    StandInSocialClient failing(false);
    bool called = false;
    failing.Initialize([&] { called = true; }, nullptr);
    EXPECT_TRUE(called);
    EXPECT_FALSE(failing.IsInitialized());
    failing.SetGameShown(false); // no hide callback: nothing happens
}

TEST(ClientSlots, CurrentFallsBackToStandIns)
{
    AnalyticsClient::SetCurrent(nullptr);
    SocialClient::SetCurrent(nullptr);
    // The cast of a pointer gives null for another type, so this checks which class fills the
    // slot.
    EXPECT_NE(dynamic_cast<StandInAnalyticsClient*>(&AnalyticsClient::Current()), nullptr);
    EXPECT_NE(dynamic_cast<StandInSocialClient*>(&SocialClient::Current()), nullptr);
    EXPECT_STREQ(ToString(ProgressionStatus::Complete), "Complete");
}

} // namespace
