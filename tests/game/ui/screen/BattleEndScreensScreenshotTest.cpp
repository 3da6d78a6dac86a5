// The win and lose screens in a real window, through the screen stack: the win screen's panel with its
// coin reward and Continue once they have scaled in, and the lose screen's revive button greyed for a
// player short of coins; and the wave bar after the first of three waves has fallen. The pictures are
// checked where the layout puts those parts.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "support/ScreenshotTest.h"

#include "engine/scene/World.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/WavesProgressBar.h"
#include "voskari/event_system/core/EventSystem.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/systems/NewUISystem.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/services/core/PerkService.h"
#include "game/ui/screen/perk/PerkScreen.h"
#include "support/GivenServices.h"
#include "support/ScreensTestScreens.h"
#include "support/StageTestDoubles.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

constexpr const char* kChildFlag = "MORVESSA_BATTLE_END_SHOT_CHILD";

class Coins final : public Services::Abstraction::Economy::ICurrencyService
{
public:
    void AddCurrency(Common::Enums::ECurrencyType, std::int32_t amount) override { coins += amount; }
    std::int32_t GetCurrency(Common::Enums::ECurrencyType) const override { return coins; }
    bool HaveCurrency(Common::Enums::ECurrencyType, std::int32_t amount) const override { return coins >= amount; }
    bool TryRemoveCurrency(Common::Enums::ECurrencyType, std::int32_t) override { return false; }
    std::int32_t coins = 0;
};

TEST(BattleEndScreensScreenshot, TheWinScreenShowsItsPanelRewardAndContinueAndTheLoseScreenAGreyedRevive)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path winShot = Testing::FreshShotPath("morvessa-win-screen.png");
    const fs::path loseShot = Testing::FreshShotPath("morvessa-lose-screen.png");
    {
        Engine::World world;
        world.MakeCurrent();
        auto window = Testing::OpenTestWindow(world, "Morvessa battle end", kChildFlag,
                                              "BattleEndScreensScreenshot.TheWinScreen*");
        if (window == nullptr) {
            return;
        }
        Templates::UiTemplates::Register(world);
        Templates::BattleEndTemplates::Register(world);
        ScreensTest::GivenUIConfig resources(
            ScreensTest::StackConfig({{"WinScreen", "WinScreen"}, {"LoseScreen", "LoseScreen"}}));
        ScreensTest::RecordingHandler handler;
        Voskari::UIDomain::Core::NewUISystem ui(&handler, &resources, nullptr, nullptr);
        BattleEndTest::Stages stages;
        Tabulor::Generated::StagedataRow row;
        row.stagereward = 150;
        stages.table[1] = {row, row, row};
        stages.chosenStage = 1;
        Coins coins;
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&coins);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&ui, provider.get(), nullptr);

        auto& backend = *window;
        ui.ShowScreen("WinScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        backend.Run(90); // the open clip, the 0.7 s wait and both scale-ins
        ASSERT_TRUE(backend.SaveScreenshot(winShot)) << winShot;
        EXPECT_EQ(coins.coins, 150);

        ui.CloseScreen("WinScreen", false);
        stages.passedWaves = 1;
        coins.coins = 20;
        ui.ShowScreen("LoseScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        backend.Run(140); // frames in all: 50 more
        ASSERT_TRUE(backend.SaveScreenshot(loseShot)) << loseShot;
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
    }

    SDL_Surface* win = Testing::LoadPicture(winShot);
    ASSERT_NE(win, nullptr) << "no PNG at " << winShot;
    // The panel (#2B2F45) fills the middle, brighter than the dimmed battle around it; above it the dimming.
    const Testing::Rgb panel = Testing::LayoutPixelAt(win, -380.0f, 420.0f);
    EXPECT_NEAR(panel.r, 0x2B, 12);
    EXPECT_NEAR(panel.g, 0x2F, 12);
    EXPECT_NEAR(panel.b, 0x45, 12);
    const Testing::Rgb outside = Testing::LayoutPixelAt(win, 0.0f, 800.0f);
    EXPECT_LT(outside.b, panel.b - 20) << "the backdrop outside the panel is darker";
    // The coin reward (a light card) in the reward list and the green Continue under it.
    const Testing::Rgb reward = Testing::LayoutPixelAt(win, -100.0f, -80.0f);
    EXPECT_GT(reward.r, 180) << "the coin reward card has scaled in";
    const Testing::Rgb next =
        Testing::LayoutPixelAt(win, -150.0f, -370.0f); // inside the button at its 0.75 scale
    EXPECT_GT(next.g, next.r + 40) << "the continue button has scaled in";
    SDL_FreeSurface(win);

    SDL_Surface* lose = Testing::LoadPicture(loseShot);
    ASSERT_NE(lose, nullptr) << "no PNG at " << loseShot;
    // The revive button at (0, -80) is grey, not green, for 20 coins against a price of 100.
    const Testing::Rgb revive = Testing::LayoutPixelAt(lose, -250.0f, -80.0f);
    EXPECT_LT(std::abs(revive.g - revive.r), 25) << "the revive button is greyed";
    SDL_FreeSurface(lose);
    std::printf("screenshots: %s %s\n", winShot.string().c_str(), loseShot.string().c_str());
#endif
}

TEST(BattleEndScreensScreenshot, TheWaveBarFillsTheFallenWavesCellGreen)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path shot = Testing::FreshShotPath("morvessa-wave-bar.png");
    {
        Engine::World world;
        world.MakeCurrent();
        auto window = Testing::OpenTestWindow(world, "Morvessa wave bar", kChildFlag,
                                              "BattleEndScreensScreenshot.TheWaveBar*");
        if (window == nullptr) {
            return;
        }
        Templates::BattleEndTemplates::Register(world);
        Engine::SceneObject& canvas = Templates::BattleEndTemplates::AddWavesProgressBar(world);
        auto* bar = canvas.GetComponentInChildren<Managements::Core::WavesProgressBar>(true);
        ASSERT_NE(bar, nullptr);
        BattleEndTest::Stages stages;
        stages.table[0] = {Tabulor::Generated::StagedataRow{}, Tabulor::Generated::StagedataRow{},
                           Tabulor::Generated::StagedataRow{}};
        Voskari::EventDomain::Core::EventSystem events;
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        bar->Initialize(provider.get());
        using Common::Extensions::EEventType;
        using Common::Extensions::EventExtension;
        auto& backend = *window;
        EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("GameplayScene"));
        backend.Run(10);
        stages.passedWaves = 1;
        EventExtension::BroadcastEvent<EEventType::OnEnemyDie>(events);
        backend.Run(80); // the fill (0.45 s) and the pause; the bar has grown at the end anchor
        EventExtension::BroadcastEvent<EEventType::OnPerkChosen>(events);
        backend.Run(120); // back at the start anchor
        ASSERT_TRUE(backend.SaveScreenshot(shot)) << shot;
    }
    SDL_Surface* picture = Testing::LoadPicture(shot);
    ASSERT_NE(picture, nullptr) << "no PNG at " << shot;
    // Three cells of 122, 10 apart, side by side in the bar's middle (370 below the top, the row 22 lower):
    // the first cell's strip (54 below its middle) is full and green, the second's still empty (dark).
    const float stripY = 960.0f - 370.0f - 22.0f - 54.0f;
    const Testing::Rgb first = Testing::LayoutPixelAt(picture, -132.0f - 30.0f, stripY);
    const Testing::Rgb second = Testing::LayoutPixelAt(picture, 0.0f - 30.0f, stripY);
    EXPECT_GT(first.g, first.r + 40) << "the fallen wave's strip is green";
    EXPECT_LT(second.g, 80) << "the next wave's strip is still empty";
    SDL_FreeSurface(picture);
    std::printf("screenshot: %s\n", shot.string().c_str());
#endif
}

} // namespace

namespace {

constexpr const char* kCardChildFlag = "MORVESSA_CARD_SCREEN_SHOT_CHILD";

TEST(CardScreenScreenshot, TheCardScreenShowsThreeStatCardsAfterAWave)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path shot = Testing::FreshShotPath("morvessa-card-screen.png");
    {
        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa cards", kCardChildFlag, "CardScreenScreenshot.*");
        if (window == nullptr) {
            return;
        }
        Templates::UiTemplates::Register(world);
        Templates::BattleEndTemplates::Register(world);
        ScreensTest::GivenUIConfig resources(ScreensTest::StackConfig({{"PerkScreen", "PerkScreen"}}));
        ScreensTest::RecordingHandler handler;
        Voskari::UIDomain::Core::NewUISystem ui(&handler, &resources, nullptr, nullptr);
        BattleEndTest::Stages stages;
        Voskari::EventDomain::Core::EventSystem events;
        Services::Data::AbilityDataCollection catalogue;
        for (auto type : {Common::Enums::EStatType::attack, Common::Enums::EStatType::health,
                          Common::Enums::EStatType::coin}) {
            Services::Data::CommonData data;
            data.Value = 4;
            data.Sprite = type == Common::Enums::EStatType::coin ? "Coin" : "StatAttack";
            data.Title = "Stat";
            data.Description = "Raise it by {value}";
            catalogue.StatDatas.push_back({type, data});
        }
        Services::Core::PerkService perks(&stages, &events, nullptr, nullptr);
        perks.SetCatalogue(&catalogue);
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Services::Abstraction::IPerkService>(&perks);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&ui, provider.get(), nullptr);

        auto& backend = *window;
        ui.ShowScreen("PerkScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        backend.Run(2);
        auto* screen = dynamic_cast<UI::Screen::PerkScreen*>(ui.FindScreenItemInStack("PerkScreen"));
        ASSERT_NE(screen, nullptr);
        screen->SetData(false);
        backend.Run(40);
        ASSERT_TRUE(backend.SaveScreenshot(shot)) << shot;
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
    }

    SDL_Surface* picture = Testing::LoadPicture(shot);
    ASSERT_NE(picture, nullptr) << "no PNG at " << shot;
    // Each card's stat background (#3FA34D) near its top left corner, clear of its picture and texts.
    for (const float x : {-480.0f, -130.0f, 220.0f}) {
        const Testing::Rgb card = Testing::LayoutPixelAt(picture, x, 250.0f);
        EXPECT_GT(card.g, card.r + 40) << "no green stat card at x " << x;
        EXPECT_GT(card.g, card.b + 40) << "no green stat card at x " << x;
    }
    SDL_FreeSurface(picture);
    std::printf("screenshot: %s\n", shot.string().c_str());
#endif
}

} // namespace
