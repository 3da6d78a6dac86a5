#include "engine/clients/StandInAnalyticsClient.h"
#include "engine/clients/StandInSocialClient.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "quillon/core/AnalyticsManager.h"
#include "quillon/core/GameAnalyticHandler.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Clients::AnalyticsClient;
using Engine::Clients::SocialClient;
using Engine::Clients::StandInAnalyticsClient;
using Engine::Clients::StandInSocialClient;
using Quillon::Core::Internal::AnalyticsManager;

class AnalyticsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Install(true); }
    // The current clients and the time scale outlive a single test, so they are put back here; a
    // scale left at 0 would leave later tests paused.
    void TearDown() override
    {
        SocialClient::SetCurrent(nullptr);
        AnalyticsClient::SetCurrent(nullptr);
        Engine::Time::SetTimeScale(1.0f);
    }

    void Install(bool socialSucceeds)
    {
        // The plain pointer is taken before the move, which empties the local unique_ptr. It is
        // good only until another client is made current.
        auto social = std::make_unique<StandInSocialClient>(socialSucceeds);
        this->social = social.get();
        SocialClient::SetCurrent(std::move(social));
        auto analytics = std::make_unique<StandInAnalyticsClient>();
        this->analytics = analytics.get();
        AnalyticsClient::SetCurrent(std::move(analytics));
    }

    StandInSocialClient* social = nullptr;
    StandInAnalyticsClient* analytics = nullptr;
};

TEST_F(AnalyticsManagerTest, FirstStartUpInitialisesBothClientsAndActivatesTheApp)
{
    LogCapture capture;
    AnalyticsManager::InitializeGameAnalyticsAndFacebook();

    EXPECT_TRUE(analytics->IsInitialized());
    EXPECT_TRUE(Quillon::Core::Internal::GameAnalyticHandler::IsInitialized());
    EXPECT_TRUE(social->IsInitialized());
    EXPECT_EQ(social->ActivationCount(), 1);
    EXPECT_TRUE(capture.Contains("<color=#00FF00>[Analytics]</color> Is Facebook Initialized: False",
                                 LogLevel::Info));
    EXPECT_TRUE(
        capture.Contains("<color=#00FF00>[Analytics]</color> Initialized the Facebook SDK", LogLevel::Info));
}

TEST_F(AnalyticsManagerTest, LaterStartUpsOnlyActivateTheApp)
{
    AnalyticsManager::InitializeGameAnalyticsAndFacebook();
    // Opened after the first start-up, so that its messages cannot satisfy or spoil the checks on
    // the second.
    LogCapture capture;
    AnalyticsManager::InitializeGameAnalyticsAndFacebook();

    EXPECT_EQ(social->ActivationCount(), 2);
    // The analytics client is initialised on both start-ups; it is the social client that is
    // initialised once.
    EXPECT_EQ(analytics->InitializeCount(), 2);
    EXPECT_TRUE(capture.Contains("Is Facebook Initialized: True"));
    EXPECT_FALSE(capture.Contains("Initialized the Facebook SDK"));
}

TEST_F(AnalyticsManagerTest, AFailedSocialInitialisationIsLoggedAndActivatesNothing)
{
    // Replaces the pair from SetUp with one whose social client fails to initialise.
    Install(false);
    LogCapture capture;
    AnalyticsManager::InitializeGameAnalyticsAndFacebook();
    EXPECT_EQ(social->ActivationCount(), 0);
    EXPECT_TRUE(capture.Contains("<color=#00FF00>[Analytics]</color> Failed to Initialize the Facebook SDK",
                                 LogLevel::Error));
}

TEST_F(AnalyticsManagerTest, TheGameIsPausedWhileTheSocialClientCoversIt)
{
    AnalyticsManager::InitializeGameAnalyticsAndFacebook();
    Engine::Time::SetTimeScale(0.5f);
    social->SetGameShown(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    social->SetGameShown(true);
    // Showing the game again sets the scale to 1; the 0.5 from before the pause is not restored.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
