#include "engine/clients/StandInAnalyticsClient.h"
#include "engine/device/DataFolder.h"
#include "engine/json/Json.h"
#include "quillon/core/GameAnalyticHandler.h"
#include "support/UtilTempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Clients::AnalyticsClient;
using Engine::Clients::StandInAnalyticsClient;
using Quillon::Core::Internal::GameAnalyticHandler;

// The facade's design events as the stand-in client records them.
TEST(GameAnalyticHandlerTest, CustomEventFormsSendTheNameWithItsValueOrFields)
{
    TestSupport::TempFolder folder;
    Engine::DataFolder::SetPath(folder / "data");
    AnalyticsClient::SetCurrent(std::make_unique<StandInAnalyticsClient>());
    GameAnalyticHandler().Setup();

    GameAnalyticHandler::CustomEvent("opened");
    GameAnalyticHandler::CustomEvent("spent", 0.1f);
    GameAnalyticHandler::CustomEvent("chose", {{"tile", "Fire"}, {"count", "3"}});

    std::vector<Engine::Json::Value> lines;
    std::ifstream in(folder / "data" / StandInAnalyticsClient::FileName);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(*Engine::Json::Parse(line));
    }
    // The shared client and folder are reset before the first ASSERT, which would leave the test
    // at once on failure and skip them.
    AnalyticsClient::SetCurrent(nullptr);
    Engine::DataFolder::SetPath({});

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["id"], "opened");
    EXPECT_FALSE(lines[0].contains("value"));
    EXPECT_FALSE(lines[0].contains("fields"));
    EXPECT_EQ(lines[1]["type"], "design");
    EXPECT_EQ(lines[1]["id"], "spent");
    // Compared as text, because 0.1f merely widened to double would print as 0.10000000149011612.
    EXPECT_EQ(Engine::Json::Dump(lines[1]["value"]), "0.1");
    EXPECT_EQ(lines[2]["id"], "chose");
    EXPECT_EQ(Engine::Json::Dump(lines[2]["fields"]), R"({"tile":"Fire","count":"3"})");
}

} // namespace
