// The window end to end: opens a real SDL window, runs the test scene for a few frames, clicks its button
// with the mouse and writes a screenshot, which must be a real picture (many distinct colours), not a
// blank window.
//
// Without a display the test runs itself again under `xvfb-run -a` (support/WindowTestDisplay.h).
#include "WindowTestScene.h"
#include "engine/backend/window/WindowBackend.h"
#include "engine/render/Screen.h"
#include "support/WindowTestDisplay.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFlag = "MORVESSA_WINDOW_SMOKE_CHILD";

TEST(WindowSmoke, TestSceneScreenshotIsARealPicture)
{
    const fs::path shot = Testing::FreshShotPath("morvessa-window-smoke.png");
    const Engine::WindowOptions options = Testing::TestWindowOptions("Morvessa window test");
    {
        Engine::World world;
        world.MakeCurrent();
        auto opened = Engine::WindowBackend::Open(world, options);
        if (!opened) {
            // Run this very test again inside a virtual X server.
            ASSERT_NO_FATAL_FAILURE(Testing::RunAgainUnderVirtualDisplay(
                kChildFlag, "WindowSmoke.TestSceneScreenshotIsARealPicture", opened.ErrorMessage()));
            if (::testing::Test::IsSkipped()) {
                return;
            }
        } else {
            WindowTest::SceneParts parts = WindowTest::BuildScene(world);
            auto& backend = *opened.Value();
            backend.Run(5);
            // The button's centre: 220 reference units above the bottom, at half scale.
            SDL_Event press{};
            press.type = SDL_MOUSEBUTTONDOWN;
            press.button.button = SDL_BUTTON_LEFT;
            press.button.x = 270;
            press.button.y = 960 - 110;
            SDL_PushEvent(&press);
            backend.StepFrame();
            SDL_Event release = press;
            release.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&release);
            backend.Run(10);
            EXPECT_EQ(*parts.clicks, 1) << "a click of the mouse is a tap on the button";
            EXPECT_EQ(backend.FramesRun(), 10);
            EXPECT_EQ(Engine::Screen::Width(), 540);
            EXPECT_EQ(Engine::Screen::Height(), 960);
            EXPECT_TRUE(backend.HasFont()) << "DejaVuSans.ttf was not found";
            ASSERT_TRUE(backend.SaveScreenshot(shot)) << shot;

            // Halved, the window keeps the portrait layout at a quarter of the reference size, and the
            // mouse still lands on the button where it now is.
            SDL_Window* window = nullptr;
            for (Uint32 id = 1; id < 16 && window == nullptr; ++id) {
                window = SDL_GetWindowFromID(id);
            }
            ASSERT_NE(window, nullptr);
            SDL_SetWindowSize(window, 270, 480);
            backend.Run(12);
            EXPECT_EQ(backend.OutputSize(), Engine::Vector2(270.0f, 480.0f));
            EXPECT_EQ(Engine::Screen::Width(), 270);
            EXPECT_EQ(Engine::Screen::Height(), 480);
            press.button.x = 135;
            press.button.y = 480 - 55;
            SDL_PushEvent(&press);
            backend.StepFrame();
            release = press;
            release.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&release);
            backend.Run(14);
            EXPECT_EQ(*parts.clicks, 2) << "after the resize the click still reaches the button";
        }
    }
    EXPECT_EQ(Engine::Screen::Width(), Engine::Screen::DefaultWidth)
        << "closing the window restores the screen";

    const Testing::PictureFacts picture = Testing::ReadPicture(shot);
    ASSERT_TRUE(picture.loaded) << "no PNG at " << shot;
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    // Shaded boxes, a sphere, text and a filled bar give hundreds of colours; a blank or one-colour frame
    // gives a handful.
    EXPECT_GE(picture.colours, 100u) << shot;
    std::printf("screenshot: %s (%zu colours)\n", shot.string().c_str(), picture.colours);
}

} // namespace
