// The main menu as a player meets it after the first launch's tutorial, in a real window: the whole first
// scene starts (the splash first), and once the menu's Play is free the picture must show the first stage's card with its picture,
// the green Play button, and the tab bar with the stages tab (on the right) selected.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "support/ScreenshotTest.h"

#include "engine/device/DataFolder.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"
#include "support/TutorialProgress.h"
#include "support/UtilTempFolder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFlag = "MORVESSA_MENU_SHOT_CHILD";

TEST(MainMenuScreenshot, TheMenuShowsTheFirstCardPlayAndTheStagesTabSelected)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path shot = Testing::FreshShotPath("morvessa-main-menu.png");
    TestSupport::TempFolder temp;
    const fs::path previousDataFolder = Engine::DataFolder::Path();
    Engine::DataFolder::SetPath(temp.Path());
    GameTest::AfterTheTutorials(temp.Path());
    Engine::Random::Shared().Seed(3);
    {
        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa main menu", kChildFlag, "MainMenuScreenshot.*");
        if (window == nullptr) {
            Engine::DataFolder::SetPath(previousDataFolder);
            return;
        }
        Scenes::MainSceneBuilder::Register(world);
        world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
        auto& backend = *window;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        backend.Run(std::nullopt, [&world, deadline] {
            return Engine::ScriptedInput::IsReady(world, "PlayButton") ||
                   std::chrono::steady_clock::now() > deadline;
        });
        ASSERT_TRUE(Engine::ScriptedInput::IsReady(world, "PlayButton")) << "the menu's Play never became free";
        backend.Run(10);
        ASSERT_TRUE(backend.SaveScreenshot(shot)) << shot;
        Managements::Core::MainManager::SetServiceProvider(nullptr);
    }
    Engine::DataFolder::SetPath(previousDataFolder);

    SDL_Surface* picture = Testing::LoadPicture(shot);
    ASSERT_NE(picture, nullptr) << "no PNG at " << shot;
    // The pages stand over the 220-high tab bar, so the stage page's centre is at y 110.
    const Testing::Rgb play = Testing::LayoutPixelAt(picture, 300.0f, -450.0f);
    const Testing::Rgb cardFrame = Testing::LayoutPixelAt(picture, -320.0f, 180.0f);
    const Testing::Rgb stagePicture = Testing::LayoutPixelAt(picture, -200.0f, 200.0f);
    const Testing::Rgb stagesTab = Testing::LayoutPixelAt(picture, 420.0f, -900.0f);
    const Testing::Rgb upgradeTab = Testing::LayoutPixelAt(picture, -420.0f, -900.0f);
    EXPECT_GT(play.g, play.r + 40) << "the Play button is green";
    EXPECT_GT(cardFrame.r, 200) << "the first card's light frame";
    EXPECT_GT(cardFrame.g, 200);
    EXPECT_GT(stagePicture.g, stagePicture.r + 40) << "the first stage's green picture";
    EXPECT_GT(stagesTab.b, upgradeTab.b + 20) << "the selected stages tab is lighter than the upgrade tab";
    SDL_FreeSurface(picture);
    std::printf("screenshot: %s\n", shot.string().c_str());
#endif
}

} // namespace
