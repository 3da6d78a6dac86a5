// The hero upgrade page in a real window, on a menu canvas, with 10 coins and no stage passed: the weapon's
// button shows its badge, the armour's its lock, the preview shows the hero drawn by the preview camera,
// and the weapon's popup, opened by a tap, lies over the page with its green upgrade button.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "support/ScreenshotTest.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/templates/UpgradeTemplates.h"
#include "game/ui/screen/upgrade/UpgradeHeroScreen.h"
#include "support/UpgradeTestServices.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFlag = "MORVESSA_UPGRADE_SHOT_CHILD";

#ifdef MORVESSA_SCREENSHOT_TEST
// Whether some pixel of the box (reference units, sampled every 6 units) passes the test.
template <class Test>
bool AnyPixel(SDL_Surface* picture, float x0, float y0, float x1, float y1, Test test)
{
    for (float y = y0; y <= y1; y += 6.0f) {
        for (float x = x0; x <= x1; x += 6.0f) {
            if (test(Testing::LayoutPixelAt(picture, x, y))) {
                return true;
            }
        }
    }
    return false;
}
#endif

TEST(UpgradeHeroPageScreenshot, ThePageShowsBadgeLockAndHeroAndThePopupComesOnTop)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path pageShot = Testing::FreshShotPath("morvessa-upgrade-page.png");
    const fs::path popupShot = Testing::FreshShotPath("morvessa-upgrade-popup.png");
    {
        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa upgrades", kChildFlag, "UpgradeHeroPageScreenshot.*");
        if (window == nullptr) {
            return;
        }
        Templates::UiTemplates::Register(world);
        Templates::HeroTemplates::Register(world);
        UpgradeTest::Services services;
        services.SetCoins(10);
        Engine::SceneObject* canvas = Engine::Resources::Instantiate(Templates::UiTemplates::MAIN_CANVAS);
        ASSERT_NE(canvas, nullptr);
        Engine::SceneObject& page = Templates::UpgradeTemplates::AddUpgradeHeroPage(*canvas);
        auto* screen = Templates::UpgradeTemplates::Screen(page);
        ASSERT_NE(screen, nullptr);
        page.SetActive(true);
        screen->OnInitialized();
        screen->OnShow({}, false);

        auto& backend = *window;
        backend.Run(20);
        ASSERT_TRUE(backend.SaveScreenshot(pageShot)) << pageShot;
        screen->Entries().at(0).Button.Get()->OnClick().Invoke();
        backend.Run(40); // frames counted from the start
        ASSERT_TRUE(screen->Popup()->PopupRoot()->ActiveSelf());
        ASSERT_TRUE(backend.SaveScreenshot(popupShot)) << popupShot;
        // The page (and then its preview rig) goes before the services it listens to.
        world.Destroy(*canvas);
        backend.Run(42);
    }

    SDL_Surface* shot = Testing::LoadPicture(pageShot);
    ASSERT_NE(shot, nullptr) << "no PNG at " << pageShot;
    // The buttons stand 300 above the bottom edge, 220 either side of the middle: the weapon's light frame
    // carries the red badge at its top right; the armour's is dimmed (its button is dead) with the grey
    // lock over its icon.
    const float bottom = -960.0f;
    const Testing::Rgb badge =
        Testing::LayoutPixelAt(shot, -220.0f + 160.0f + 30.0f, bottom + 300.0f + 180.0f);
    EXPECT_GT(badge.r, badge.g + 80) << "the weapon's badge";
    const Testing::Rgb weaponFrame = Testing::LayoutPixelAt(shot, -220.0f - 170.0f, bottom + 300.0f - 200.0f);
    const Testing::Rgb armorFrame = Testing::LayoutPixelAt(shot, 220.0f + 170.0f, bottom + 300.0f - 200.0f);
    EXPECT_GT(weaponFrame.r, 200) << "the weapon's frame is light";
    EXPECT_LT(armorFrame.r, 150) << "the locked armour's frame is dimmed";
    const Testing::Rgb lock = Testing::LayoutPixelAt(shot, 220.0f + 50.0f, bottom + 300.0f + 20.0f);
    EXPECT_LT(std::abs(lock.r - lock.b), 30) << "the armour's grey lock over its icon";
    EXPECT_LT(lock.r, 150);
    // The preview: the hero's blue body, drawn by the preview camera into the page's picture.
    EXPECT_TRUE(AnyPixel(shot, -200.0f, -150.0f, 200.0f, 330.0f,
                         [](Testing::Rgb p) { return p.b > p.r + 80 && p.b > 120; }))
        << "the hero's body in the preview";
    SDL_FreeSurface(shot);

    SDL_Surface* popup = Testing::LoadPicture(popupShot);
    ASSERT_NE(popup, nullptr) << "no PNG at " << popupShot;
    const Testing::Rgb action = Testing::LayoutPixelAt(popup, 180.0f, 40.0f - 380.0f);
    EXPECT_GT(action.g, action.r + 40) << "the popup's green upgrade button";
    const Testing::Rgb dimmed = Testing::LayoutPixelAt(popup, -220.0f - 170.0f, bottom + 300.0f - 200.0f);
    EXPECT_LT(dimmed.r, 140) << "the page under the popup is dimmed";
    SDL_FreeSurface(popup);
    std::printf("screenshots: %s %s\n", pageShot.string().c_str(), popupShot.string().c_str());
#endif
}

} // namespace
