// The screens no game path opens, and the developer panel that opens them, in a real window through the
// screen stack: the pair-dice cards (the heal green, the multiplier red), the item upgrades with the tile
// service's placeholder answers (one lit star, an empty slot beside it), the area menu of a stage with a
// wave cleared (a done gate above the current one) and the panel itself.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/MainManager.h"
#include "game/services/core/PerkService.h"
#include "game/systems/NewUISystem.h"
#include "game/templates/PeripheryTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/ui/screen/mainmenu/AreaMenuScreen.h"
#include "game/ui/screen/mainmenu/MenuTestDoubles.h"
#include "game/ui/screen/periphery/PeripheryTestDoubles.h"
#include "game/ui/tools/UiTestOpener.h"
#include "support/BattleTestDoubles.h"
#include "support/GivenServices.h"
#include "support/ScreensTestScreens.h"
#include "support/ScreenshotTest.h"
#include "voskari/event_system/core/EventSystem.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

constexpr const char* kChildFlag = "MORVESSA_PERIPHERY_SHOT_CHILD";

TEST(PeripheryScreenshot, PairDiceItemUpgradesAreaMenuAndTheDeveloperPanel)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path pairShot = Testing::FreshShotPath("morvessa-pair-dice.png");
    const fs::path itemShot = Testing::FreshShotPath("morvessa-item-upgrades.png");
    const fs::path areaShot = Testing::FreshShotPath("morvessa-area-menu.png");
    const fs::path panelShot = Testing::FreshShotPath("morvessa-developer-panel.png");
    {
        MenuTest::Stages stages;
        stages.Fill(2);
        stages.table[0].resize(4);
        stages.passedWaves = 1;
        MenuTest::Wallet wallet;
        MenuTest::TemplatePool pool;
        BattleTest::FakeHeroService heroes;
        PeripheryTest::ItemTiles tiles;
        tiles.rows = {PeripheryTest::Row("Attack", "Attack x2"), PeripheryTest::Row("Health", "Heal +10"),
                      PeripheryTest::Row("Coin", "Coins +5"), PeripheryTest::Row("Trap", "Trap -5")};
        PeripheryTest::RecordingToast toast;
        Voskari::EventDomain::Core::EventSystem bus;
        Services::Core::PerkService perks{&stages, &bus, &heroes, nullptr};
        auto provider = GameTest::GivenServices::Make();

        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa periphery", kChildFlag, "PeripheryScreenshot.*");
        if (window == nullptr) {
            return;
        }
        Templates::UiTemplates::Register(world);
        Templates::PeripheryTemplates::Register(world);
        world.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        ScreensTest::GivenUIConfig resources(
            ScreensTest::StackConfig({{"DoubleScreen", "DoubleScreen"},
                                      {"UpgradeItemScreen", "UpgradeItemScreen"},
                                      {"AreaMenuScreen", "AreaMenuScreen"}}));
        ScreensTest::RecordingHandler handler;
        Voskari::UIDomain::Core::NewUISystem ui(&handler, &resources, nullptr, nullptr);
        provider->Add<Services::Abstraction::IPerkService>(&perks);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider->Add<Services::Abstraction::ITileService>(&tiles);
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&wallet);
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        provider->Add<Voskari::UIDomain::Abstraction::IToast>(&toast);
        provider->Add<Voskari::UIDomain::Abstraction::IScreenStack>(&ui);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&ui, provider.get(), &toast);
        Managements::Core::MainManager::SetServiceProvider(provider);

        auto& backend = *window;
        // Run(n) runs until the window has shown n frames in all.
        auto runMore = [&backend](std::int64_t frames) { backend.Run(backend.FramesRun() + frames); };
        runMore(2);
        ui.ShowScreen("DoubleScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        runMore(30);
        ASSERT_TRUE(backend.SaveScreenshot(pairShot)) << pairShot;
        ui.CloseScreen("DoubleScreen", true);

        ui.ShowScreen("UpgradeItemScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        runMore(30);
        ASSERT_TRUE(backend.SaveScreenshot(itemShot)) << itemShot;
        ui.CloseScreen("UpgradeItemScreen", true);
        runMore(30);

        auto& opener = world.CreateObject("UiTestOpener").AddComponent<UI::Tools::UiTestOpener>();
        opener.Toggle();
        runMore(10);
        ASSERT_TRUE(backend.SaveScreenshot(panelShot)) << panelShot;
        ASSERT_TRUE(Engine::ScriptedInput::Press(world, "UiTestAreaMenu"));
        runMore(40);
        ASSERT_TRUE(ui.IsScreenInList("AreaMenuScreen"));
        ASSERT_TRUE(backend.SaveScreenshot(areaShot)) << areaShot;

        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
        Managements::Core::MainManager::SetServiceProvider(nullptr);
    }

    SDL_Surface* pair = Testing::LoadPicture(pairShot);
    ASSERT_NE(pair, nullptr) << "no PNG at " << pairShot;
    // The cards' icons at (-220, 30) and (220, 30): the heal green, the multiplier red.
    const Testing::Rgb heal = Testing::LayoutPixelAt(pair, -260.0f, 30.0f);
    const Testing::Rgb attack = Testing::LayoutPixelAt(pair, 180.0f, 30.0f);
    EXPECT_GT(heal.g, heal.r + 40) << "the heal card is green";
    EXPECT_GT(attack.r, attack.g + 40) << "the attack card is red";
    SDL_FreeSurface(pair);

    SDL_Surface* items = Testing::LoadPicture(itemShot);
    ASSERT_NE(items, nullptr) << "no PNG at " << itemShot;
    // The first item's star is lit; the slot beside it is not shown (the card shows through).
    const Testing::Rgb star = Testing::LayoutPixelAt(items, -244.0f, 418.0f);
    const Testing::Rgb besideStar = Testing::LayoutPixelAt(items, -188.0f, 418.0f);
    EXPECT_TRUE(star.r > 180 && star.g > 140 && star.b < 120) << "the first star is lit";
    EXPECT_GT(besideStar.b, 150) << "no second star slot";
    SDL_FreeSurface(items);

    SDL_Surface* panel = Testing::LoadPicture(panelShot);
    ASSERT_NE(panel, nullptr) << "no PNG at " << panelShot;
    const Testing::Rgb toastButton = Testing::LayoutPixelAt(panel, -300.0f, -240.0f);
    EXPECT_GT(toastButton.b, toastButton.r + 60) << "the panel's buttons stand in the lower half";
    SDL_FreeSurface(panel);

    SDL_Surface* area = Testing::LoadPicture(areaShot);
    ASSERT_NE(area, nullptr) << "no PNG at " << areaShot;
    // One wave cleared: the first gate done (green), the second current (amber), the others unreached.
    const Testing::Rgb done = Testing::LayoutPixelAt(area, -365.0f, 395.0f);
    const Testing::Rgb current = Testing::LayoutPixelAt(area, -365.0f, 235.0f);
    const Testing::Rgb unreached = Testing::LayoutPixelAt(area, -365.0f, 75.0f);
    EXPECT_GT(done.g, done.r + 40) << "the cleared gate is done";
    EXPECT_TRUE(current.r > 180 && current.b < 100) << "the current gate is active";
    EXPECT_LT(unreached.r, 110) << "the next gates are unreached";
    SDL_FreeSurface(area);
    std::printf("screenshots: %s %s %s %s\n", pairShot.string().c_str(), itemShot.string().c_str(),
                areaShot.string().c_str(), panelShot.string().c_str());
#endif
}

} // namespace
