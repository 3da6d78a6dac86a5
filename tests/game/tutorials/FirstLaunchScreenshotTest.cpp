// A first launch in a real window, followed as a player would: the splash gives way to the first battle under
// the tutorial's opening text; its tap brings the roll button lifted above the overlay with the hand on it;
// the roll brings the hole over the tile the hero walks to, with the pressing hand. Each is written to a
// picture (the test prints where), and the roll button's place must show the button's green, not the overlay.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "engine/device/DataFolder.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/tutorials/TutorialUi.h"
#include "support/ScreenshotTest.h"
#include "support/TutorialProgress.h"
#include "support/UtilTempFolder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFlag = "MORVESSA_TUTORIAL_SHOT_CHILD";

TEST(FirstLaunchScreenshot, TheTutorialLeadsFromTheOpeningTextToTheRollAndTheTargetTile)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path text = Testing::FreshShotPath("morvessa-tutorial-text.png");
    const fs::path roll = Testing::FreshShotPath("morvessa-tutorial-roll.png");
    const fs::path tile = Testing::FreshShotPath("morvessa-tutorial-tile.png");
    TestSupport::TempFolder temp;
    const fs::path previousDataFolder = Engine::DataFolder::Path();
    Engine::DataFolder::SetPath(temp.Path());
    GameTest::FirstLaunch();
    Engine::Random::Shared().Seed(3);
    {
        Engine::World world;
        world.MakeCurrent();
        auto window =
            Testing::OpenTestWindow(world, "Morvessa tutorial", kChildFlag, "FirstLaunchScreenshot.*");
        if (window == nullptr) {
            Engine::DataFolder::SetPath(previousDataFolder);
            return;
        }
        Scenes::MainSceneBuilder::Register(world);
        world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
        auto& backend = *window;
        // Run counts frames in all: n more frames.
        const auto runMore = [&backend](std::int64_t frames) { backend.Run(backend.FramesRun() + frames); };
        const auto runUntil = [&backend](const std::function<bool()>& done) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            backend.Run(std::nullopt,
                        [&done, deadline] { return done() || std::chrono::steady_clock::now() > deadline; });
            return done();
        };
        ASSERT_TRUE(runUntil([&world] { return Engine::ScriptedInput::IsReady(world, "TutorialTapButton"); }))
            << "the opening text never came";
        runMore(60);
        UI::Tutorial::TutorialUi* overlay = UI::Tutorial::TutorialUi::TUTORIAL_UI();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->IsTextShown());
        ASSERT_TRUE(backend.SaveScreenshot(text)) << text;

        ASSERT_TRUE(Engine::ScriptedInput::Press(world, "TutorialTapButton"));
        ASSERT_TRUE(runUntil([&world] { return Engine::ScriptedInput::IsReady(world, "RollButton"); }))
            << "the roll button was never offered above the overlay";
        runMore(30);
        EXPECT_TRUE(overlay->IsHandShown());
        ASSERT_NE(overlay->FocusTarget(), nullptr);
        EXPECT_EQ(overlay->FocusTarget()->Name(), "RollButton");
        ASSERT_TRUE(backend.SaveScreenshot(roll)) << roll;

        ASSERT_TRUE(Engine::ScriptedInput::Press(world, "RollButton"));
        ASSERT_TRUE(runUntil([overlay] {
            return overlay->HoleCount() > 0 && overlay->IsPressingHandShown();
        })) << "no hole over the target tile";
        ASSERT_TRUE(backend.SaveScreenshot(tile)) << tile;
        Managements::Core::MainManager::SetServiceProvider(nullptr);
    }
    Engine::DataFolder::SetPath(previousDataFolder);
    GameTest::FirstLaunch();

    SDL_Surface* picture = Testing::LoadPicture(roll);
    ASSERT_NE(picture, nullptr) << "no PNG at " << roll;
    // The roll button stands 170 above the bottom edge: layout y -960 + 170.
    const Testing::Rgb button = Testing::LayoutPixelAt(picture, -150.0f, -790.0f);
    EXPECT_GT(button.g, button.r + 40) << "the lifted roll button shows its green over the overlay";
    SDL_FreeSurface(picture);
    std::printf("screenshots: %s %s %s\n", text.string().c_str(), roll.string().c_str(),
                tile.string().c_str());
#endif
}

} // namespace
