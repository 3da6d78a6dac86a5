// The settings screen and the exit confirmation in a real window, through the screen stack, with the
// switches as a player who turned the music off would see them. The pictures must show the switches'
// on and off faces where the layout puts them, and the exit confirmation, opened by the home button,
// above the settings.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "support/ScreenshotTest.h"

#include "engine/scene/World.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/systems/NewUISystem.h"
#include "game/templates/MetaTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/ui/screen/SettingScreen.h"
#include "support/GivenServices.h"
#include "support/ScreensTestScreens.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

constexpr const char* kChildFlag = "MORVESSA_SETTING_SHOT_CHILD";

class GivenSettings final : public Services::Abstraction::Setting::ISettingService
{
public:
    bool IsMusicOn() const override { return false; }
    bool IsSfxOn() const override { return true; }
    bool IsVibrateOn() const override { return true; }
    void SetMusicValue(bool) override {}
    void SetSfxValue(bool) override {}
    void SetVibrateValue(bool) override {}
};

TEST(SettingScreensScreenshot, TheSwitchesShowTheirStatesAndTheExitConfirmationComesOnTop)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path settingsShot = Testing::FreshShotPath("morvessa-settings.png");
    const fs::path exitShot = Testing::FreshShotPath("morvessa-exit-to-menu.png");
    {
        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa settings", kChildFlag, "SettingScreensScreenshot.*");
        if (window == nullptr) {
            return;
        }
        Templates::UiTemplates::Register(world);
        Templates::MetaTemplates::Register(world);
        ScreensTest::GivenUIConfig resources(ScreensTest::StackConfig(
            {{"SettingScreen", "SettingScreen"}, {"ExitToMenuScreen", "ExitToMenuScreen"}}));
        ScreensTest::RecordingHandler handler;
        Voskari::UIDomain::Core::NewUISystem ui(&handler, &resources, nullptr, nullptr);
        GivenSettings settings;
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Services::Abstraction::Setting::ISettingService>(&settings);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&ui, provider.get(), nullptr);

        auto& backend = *window;
        ui.ShowScreen("SettingScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        backend.Run(30);
        ASSERT_TRUE(backend.SaveScreenshot(settingsShot)) << settingsShot;
        // The home button opens the confirmation through the stack.
        auto* settingScreen = ui.FindScreenInStack<UI::Screen::SettingScreen>("SettingScreen");
        ASSERT_NE(settingScreen, nullptr);
        ASSERT_NE(settingScreen->HomeButton(), nullptr);
        settingScreen->HomeButton()->OnClick().Invoke();
        backend.Run(60);
        ASSERT_EQ(ui.OpenScreenCount(), 2);
        ASSERT_TRUE(backend.SaveScreenshot(exitShot)) << exitShot;
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
    }

    SDL_Surface* settings = Testing::LoadPicture(settingsShot);
    ASSERT_NE(settings, nullptr) << "no PNG at " << settingsShot;
    // The switches sit at x 230 of the panel (centre y 40), rows 140 apart from y 340; away from the knob
    // each shows its face: music off (grey), sound and vibration on (green).
    const Testing::Rgb music = Testing::LayoutPixelAt(settings, 300.0f, 380.0f);
    const Testing::Rgb sound = Testing::LayoutPixelAt(settings, 160.0f, 240.0f);
    const Testing::Rgb vibration = Testing::LayoutPixelAt(settings, 160.0f, 100.0f);
    EXPECT_GT(sound.g, sound.r + 40) << "the sound switch shows its on face";
    EXPECT_GT(vibration.g, vibration.r + 40) << "the vibration switch shows its on face";
    EXPECT_LT(music.g, music.r + 40) << "the music switch does not show its on face";
    SDL_FreeSurface(settings);

    SDL_Surface* exit = Testing::LoadPicture(exitShot);
    ASSERT_NE(exit, nullptr) << "no PNG at " << exitShot;
    // The exit button (red) at (200, -170) lies over where the settings' switches were.
    const Testing::Rgb exitButton = Testing::LayoutPixelAt(exit, 260.0f, -200.0f);
    EXPECT_GT(exitButton.r, exitButton.g + 40) << "the exit button is on top";
    SDL_FreeSurface(exit);
    std::printf("screenshots: %s %s\n", settingsShot.string().c_str(), exitShot.string().c_str());
#endif
}

} // namespace
