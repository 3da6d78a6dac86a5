// The daily calendar in a real window, in German, as a player two days into the week sees it: the two
// claimed cards tinted green, the current one clear and the rest dark, under the German title; and the
// settings in French beside it, to look at the longest texts in their boxes.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "engine/prefs/Preferences.h"
#include "engine/scene/World.h"
#include "game/managements/core/MainManager.h"
#include "game/systems/NewUISystem.h"
#include "game/systems/localization/LocalizationSystem.h"
#include "game/templates/DailyRewardTemplates.h"
#include "game/templates/MetaTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/ui/screen/daily_reward/DailyRewardScreen.h"
#include "support/GivenServices.h"
#include "support/ScreensTestScreens.h"
#include "support/ScreenshotTest.h"
#include "voskari/event_system/core/EventSystem.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Common::Enums::ELanguage;
using Systems::DailyReward::RewardItem;
using Systems::Localization::LocalizationSystem;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

constexpr const char* kChildFlag = "MORVESSA_DAILY_SHOT_CHILD";

class TwoDaysIn final : public Systems::DailyReward::IDailyRewardService
{
public:
    TwoDaysIn()
    {
        for (const int amount : {20, 30, 40, 50, 75, 100, 150}) {
            _rewards.push_back(RewardItem{.id = "Coin", .icon = "Coin", .amount = amount});
        }
    }
    const RewardItem* CurrentReward() const override { return &_rewards[2]; }
    bool CanClaim() const override { return false; }
    Duration GetRemainingTime() const override { return 13h + 4min + 5s; }
    bool Claim() override { return false; }
    const std::vector<RewardItem>& GetConfigRewards() const override { return _rewards; }
    std::int32_t GetClaimedCount() const override { return 2; }
    std::int32_t GetCycleIndex() const override { return 2; }

private:
    std::vector<RewardItem> _rewards;
};

TEST(DailyRewardScreenshot, TheGermanCalendarMarksClaimedCurrentAndLockedDays)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path dailyShot = Testing::FreshShotPath("morvessa-daily-de.png");
    const fs::path settingsShot = Testing::FreshShotPath("morvessa-settings-fr.png");
    {
        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa daily rewards", kChildFlag, "DailyRewardScreenshot.*");
        if (window == nullptr) {
            return;
        }
        Templates::UiTemplates::Register(world);
        Templates::MetaTemplates::Register(world);
        Templates::DailyRewardTemplates::Register(world);
        ScreensTest::GivenUIConfig resources(ScreensTest::StackConfig(
            {{"DailyRewardScreen", "DailyRewardScreen"}, {"SettingScreen", "SettingScreen"}}));
        ScreensTest::RecordingHandler handler;
        Voskari::UIDomain::Core::NewUISystem ui(&handler, &resources, nullptr, nullptr);
        Engine::Preferences::Shared().SetInt(LocalizationSystem::LANGUAGE_PREFERENCE, 1);
        Voskari::EventDomain::Core::EventSystem events;
        LocalizationSystem localization(&events);
        TwoDaysIn calendar;
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Systems::DailyReward::IDailyRewardService>(&calendar);
        provider->Add<Systems::Localization::ILocalization>(&localization);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        Managements::Core::MainManager::SetServiceProvider(provider);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&ui, provider.get(), nullptr);

        auto& backend = *window;
        ui.ShowScreen("DailyRewardScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        backend.Run(30);
        ASSERT_TRUE(backend.SaveScreenshot(dailyShot)) << dailyShot;
        localization.ChangeLanguage(ELanguage::French);
        ui.ShowScreen("SettingScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        backend.Run(60);
        ASSERT_TRUE(backend.SaveScreenshot(settingsShot)) << settingsShot;
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
        Managements::Core::MainManager::SetServiceProvider(nullptr);
        Engine::Preferences::Shared().DeleteKey(LocalizationSystem::LANGUAGE_PREFERENCE);
    }

    SDL_Surface* daily = Testing::LoadPicture(dailyShot);
    ASSERT_NE(daily, nullptr) << "no PNG at " << dailyShot;
    // The first row of four cards sits at y 290 (the panel's centre is at 40), x -330, -110, 110, 330; a
    // point near each card's left edge, between its texts, shows the overlay.
    const Testing::Rgb claimed = Testing::LayoutPixelAt(daily, -330.0f - 85.0f, 290.0f + 30.0f);
    const Testing::Rgb current = Testing::LayoutPixelAt(daily, 110.0f - 85.0f, 290.0f + 30.0f);
    const Testing::Rgb locked = Testing::LayoutPixelAt(daily, 330.0f - 85.0f, 290.0f + 30.0f);
    EXPECT_GT(claimed.g, claimed.r + 40) << "day 1 is tinted green";
    EXPECT_GT(current.r, 200) << "day 3 is clear";
    EXPECT_LT(locked.r, 150) << "day 4 is dark";
    SDL_FreeSurface(daily);
    std::printf("screenshots: %s %s\n", dailyShot.string().c_str(), settingsShot.string().c_str());
#endif
}

} // namespace
