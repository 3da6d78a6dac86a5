/*
 * Puts a recording client in the place of the current analytics client and checks what
 * GameAnalyticService passes on to it. The service initializes the client while it is built, so
 * the client, and any failure it should show, has to be set up before the service. Events end up
 * as plain strings in the client's list, and failures end up as error lines in the log.
 */
#include "engine/log/Log.h"
#include "game/services/core/GameAnalyticService.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Clients::AnalyticsClient;
using Engine::Clients::ProgressionStatus;

// Records what reaches the client; can be made to fail.
class RecordingClient final : public AnalyticsClient
{
public:
    void Initialize() override
    {
        // Throws before the flag is set, so a failed start leaves the client uninitialized.
        if (failInitialize)
            throw std::runtime_error("no network");
        initialized = true;
    }
    bool IsInitialized() const override { return initialized; }
    void DesignEvent(std::string_view eventId) override { events.emplace_back(eventId); }
    void ProgressionEvent(ProgressionStatus status, std::string_view level1, std::string_view level2) override
    {
        // A failing call records nothing.
        if (failProgression)
            throw std::runtime_error("queue full");
        events.push_back(std::string(Engine::Clients::ToString(status)) + " " + std::string(level1) + " " +
                         std::string(level2));
    }

    bool initialized = false;
    bool failInitialize = false;
    bool failProgression = false;
    std::vector<std::string> events;
};

class GameAnalyticServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<RecordingClient>();
        // The raw pointer is taken before ownership moves to the client slot; it is good until
        // TearDown replaces the client.
        client = owned.get();
        AnalyticsClient::SetCurrent(std::move(owned));
    }
    // The slot is static and would otherwise carry this client into the next test.
    void TearDown() override { AnalyticsClient::SetCurrent(nullptr); }

    RecordingClient* client = nullptr;
};

TEST_F(GameAnalyticServiceTest, OnlyTheTwoNameDesignEventIsSent)
{
    GameAnalyticService service;
    EXPECT_TRUE(client->initialized);

    // Two names are joined by a colon, and an empty first name keeps its place, giving ":default".
    // The other overloads, with one, three or four names or with a value, send nothing.
    service.CustomEvent("ChoosePerk", "HaloArmor");
    service.CustomEvent("", "default");
    service.CustomEvent("a");
    service.CustomEvent("a", "b", "c");
    service.CustomEvent("a", "b", "c", "d");
    service.CustomEvent("a", 1.0f);
    service.CustomEvent("a", "b", 1.0f);
    service.CustomEvent("a", "b", "c", 1.0f);
    service.CustomEvent("a", "b", "c", "d", 1.0f);

    EXPECT_EQ(client->events, (std::vector<std::string>{"ChoosePerk:HaloArmor", ":default"}));
}

TEST_F(GameAnalyticServiceTest, ProgressionCountsStageAndWaveFromOne)
{
    GameAnalyticService service;
    // Both indexes count from zero and are sent one higher: stage 0, wave 2 becomes "1 3".
    service.NewProgressionEvent(ProgressionStatus::Start, 0, 2);
    service.NewProgressionEvent(ProgressionStatus::Fail, 4, 0);
    EXPECT_EQ(client->events, (std::vector<std::string>{"Start 1 3", "Fail 5 1"}));
}

TEST_F(GameAnalyticServiceTest, FailuresAreLoggedAndNeverReachTheGame)
{
    // Set before the service is built, because its constructor already calls Initialize.
    client->failInitialize = true;
    client->failProgression = true;
    LogCapture capture;
    GameAnalyticService service;
    // The event is still tried after the failed initialization, which is why the "queue full" line
    // is expected too.
    EXPECT_NO_THROW(service.NewProgressionEvent(ProgressionStatus::Complete, 0, 0));
    EXPECT_TRUE(capture.Contains("GameAnalytics initialization failed: no network", LogLevel::Error));
    EXPECT_TRUE(
        capture.Contains("Failed to send GameAnalytics progression event: queue full", LogLevel::Error));
}

} // namespace
