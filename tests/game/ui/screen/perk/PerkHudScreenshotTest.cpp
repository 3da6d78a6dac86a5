// The perk icons of the battle HUD in a real window: with every perk granted the six icons stand one under
// the other down the left edge below the attack box, and a chosen card's icon is on its way from the middle
// of the screen. The picture is checked where the layout puts the first and the last icon.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "support/ScreenshotTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/core/PerkService.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/ui/gameplay/GameplayCanvas.h"
#include "game/ui/gameplay/GameplayHudBuilder.h"
#include "support/BattleTestDoubles.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Common::Enums::EPerkType;

constexpr const char* kChildFlag = "MORVESSA_PERK_HUD_SHOT_CHILD";

TEST(PerkHudScreenshot, EveryActivePerkShowsItsIconDownTheLeftEdge)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path shot = Testing::FreshShotPath("morvessa-perk-hud.png");
    {
        // The services first, so that the world (and the HUD's listeners on them) goes before them.
        Voskari::EventDomain::Core::EventSystem bus;
        BattleTest::FakeWaveService waves;
        BattleTest::FakeHeroService heroes;
        Services::Data::AbilityDataCollection catalogue;
        Services::Data::PerkAbilityData halo;
        halo.PerkType = EPerkType::HaloArmor;
        halo.data.Sprite = "PerkHalo";
        catalogue.PerkDatas.push_back(halo);
        Services::Core::PerkService perks(&waves, &bus, &heroes, nullptr);
        perks.SetCatalogue(&catalogue);
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider->Add<Services::Abstraction::IPerkService>(&perks);
        provider->Add<Services::Abstraction::IHeroService>(&heroes);
        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa perk icons", kChildFlag, "PerkHudScreenshot.*");
        if (window == nullptr) {
            return;
        }
        Templates::BattleEndTemplates::Register(world);

        Engine::SceneObject& root = world.CreateObject("BattleCanvas");
        root.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenOverlay);
        auto& scaler = root.AddComponent<Engine::CanvasScaler>();
        scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
        Engine::SceneObject& button = Engine::SceneObject::Create("RollButton", &root.GetTransform());
        button.AddComponent<Engine::RectTransform>();
        UI::Gameplay::GameplayHudBuilder::AddTo(root, button.AddComponent<Engine::Button>()).Initialize(provider.get());

        for (EPerkType perk : {EPerkType::ExtraDiceStage, EPerkType::DoubleShootStage, EPerkType::UnseenArrowStage,
                               EPerkType::HaloArmor, EPerkType::MaxHp, EPerkType::HpRegen}) {
            perks.ApplyPerk(perk);
        }
        Common::Extensions::EventExtension::BroadcastEvent<Common::Extensions::EEventType::OnPerkAbilityChoosed>(
            bus, EPerkType::HaloArmor);
        auto& backend = *window;
        backend.Run(30); // the flying icon has popped and is on its way
        ASSERT_TRUE(backend.SaveScreenshot(shot)) << shot;
    }
    SDL_Surface* picture = Testing::LoadPicture(shot);
    ASSERT_NE(picture, nullptr) << "no PNG at " << shot;
    // The icons' column: 70 from the left, its top 390 below the top of the 1080 x 1920 layout; the first
    // (the extra dice, #F28C28) 55 below that, the last (regeneration, #3FA34D) 5 icons of 110 further.
    const auto at = [picture](float y) { return Testing::PixelAt(picture, 70.0f / 1080.0f, y / 1920.0f); };
    const Testing::Rgb dice = at(390.0f + 55.0f + 30.0f);
    EXPECT_GT(dice.r, 200);
    EXPECT_LT(dice.b, 90) << "the extra-dice icon";
    const Testing::Rgb regen = at(390.0f + 55.0f + 550.0f + 30.0f);
    EXPECT_GT(regen.g, regen.r + 60) << "the regeneration icon";
    SDL_FreeSurface(picture);
    std::printf("screenshot: %s\n", shot.string().c_str());
#endif
}

} // namespace
