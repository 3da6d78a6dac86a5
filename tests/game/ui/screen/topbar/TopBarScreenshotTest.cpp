// The battle's top bar in a real window, as the gameplay screen shows it through the screen stack: the coin
// counter at the top right with its coin and the balance, the settings button left of it. The picture must
// show the coin's gold and the settings button's slate where the layout puts them.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "support/ScreenshotTest.h"

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/systems/NewUISystem.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/TopBarTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/ui/screen/GameplayScreen.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/topbar/HUDItem.h"
#include "support/BattleTestDoubles.h"
#include "support/GivenServices.h"
#include "support/ScreensTestScreens.h"
#include "voskari/event_system/core/EventSystem.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

constexpr const char* kChildFlag = "MORVESSA_TOP_BAR_SHOT_CHILD";

TEST(TopBarScreenshot, TheGameplayScreenShowsTheCoinCounterAndTheSettingsButtonAtTheTop)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path shot = Testing::FreshShotPath("morvessa-top-bar.png");
    {
        // Before the world, so that the top bar's objects let go of them before they go.
        Voskari::EventDomain::Core::EventSystem bus;
        BattleTest::FakeCurrencyService currency;
        currency.balances[Common::Enums::ECurrencyType::Coin] = 1250;
        Engine::World world;
        world.MakeCurrent();
        auto window = Testing::OpenTestWindow(world, "Morvessa top bar", kChildFlag, "TopBarScreenshot.*");
        if (window == nullptr) {
            return;
        }
        Templates::UiTemplates::Register(world);
        Templates::HeroTemplates::Register(world);
        Templates::TopBarTemplates::Register(world);
        ScreensTest::GivenUIConfig resources(
            ScreensTest::StackConfig({{"GameplayScreen", "GameplayScreen"}}));
        ScreensTest::RecordingHandler handler;
        Voskari::UIDomain::Core::NewUISystem ui(&handler, &resources, nullptr, nullptr);
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&currency);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&ui, provider.get(), nullptr);

        auto& backend = *window;
        ui.ShowScreen("GameplayScreen", ECanvasType::MainCanvas, EPreviousScreenAct::None);
        backend.Run(20);
        auto* screen = ui.FindScreenInStack<UI::Screen::GameplayScreen>("GameplayScreen");
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->HUD(), nullptr);
        EXPECT_EQ(screen->HUD()->CoinHud()->CurrentValue(), 1250.0f) << "initialised by the screen";
        ASSERT_TRUE(backend.SaveScreenshot(shot)) << shot;
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
    }

    SDL_Surface* picture = Testing::LoadPicture(shot);
    ASSERT_NE(picture, nullptr) << "no PNG at " << shot;
    // The bar's middle is 95 below the top (y 865): the coin at x 245 (gold), away from its "$" glyph;
    // the settings button at x 110 (slate grey-blue).
    const Testing::Rgb coin = Testing::LayoutPixelAt(picture, 225.0f, 885.0f);
    EXPECT_GT(coin.r, 180) << "the coin's gold";
    EXPECT_GT(coin.g, 140);
    EXPECT_LT(coin.b, 100);
    const Testing::Rgb setting = Testing::LayoutPixelAt(picture, 80.0f, 890.0f);
    EXPECT_GT(setting.b, setting.r) << "the settings button";
    EXPECT_GT(setting.b, 90);
    SDL_FreeSurface(picture);
    std::printf("screenshot: %s\n", shot.string().c_str());
#endif
}

} // namespace
