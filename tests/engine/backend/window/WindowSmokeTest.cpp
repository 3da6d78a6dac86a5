// The window end to end: opens a real SDL window, runs the test scene for a few frames, clicks its button
// with the mouse and writes a screenshot, which must be a real picture (many distinct colours), not a
// blank window.
//
// Without a display the test runs itself again under `xvfb-run -a` (a virtual X server); it is skipped,
// saying so, when xvfb-run is not installed. That second run does not check for leaks: the X client and
// D-Bus libraries SDL loads keep memory to the end of the process, which is theirs, not a leak of ours.
#include "WindowTestScene.h"
#include "engine/backend/window/WindowBackend.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFlag = "MORVESSA_WINDOW_SMOKE_CHILD";

struct PictureFacts
{
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
    bool loaded = false;
};

PictureFacts ReadPicture(const fs::path& file)
{
    PictureFacts facts;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        return facts;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return facts;
    }
    facts.loaded = true;
    facts.width = rgba->w;
    facts.height = rgba->h;
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        colours.insert(row, row + rgba->w);
    }
    facts.colours = colours.size();
    SDL_FreeSurface(rgba);
    return facts;
}

bool HaveProgram(const char* name)
{
    const std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

fs::path ShotPath()
{
    return fs::path(::testing::TempDir()) / "morvessa-window-smoke.png";
}

TEST(WindowSmoke, TestSceneScreenshotIsARealPicture)
{
    const fs::path shot = ShotPath();
    std::error_code ignored;
    fs::remove(shot, ignored);

    Engine::WindowOptions options;
    options.title = "Morvessa window test";
    options.fixedFrameSeconds = 0.02;
    options.softwareRenderer = true;
    {
        Engine::World world;
        world.MakeCurrent();
        auto opened = Engine::WindowBackend::Open(world, options);
        if (!opened) {
            ASSERT_EQ(std::getenv(kChildFlag), nullptr)
                << "no display even under xvfb-run: " << opened.ErrorMessage();
            if (!HaveProgram("xvfb-run")) {
                GTEST_SKIP() << "No display and xvfb-run is not installed (install xvfb and xauth): "
                             << opened.ErrorMessage();
            }
            // Run this very test again inside a virtual X server.
            const fs::path self = fs::read_symlink("/proc/self/exe");
            ::setenv(kChildFlag, "1", 1);
            const char* sanitizer = std::getenv("ASAN_OPTIONS");
            const std::string previous = sanitizer != nullptr ? sanitizer : "";
            ::setenv("ASAN_OPTIONS",
                     (previous.empty() ? "" : previous + ":").append("detect_leaks=0").c_str(), 1);
            const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' '" + self.string() +
                                        "' --gtest_filter=WindowSmoke.TestSceneScreenshotIsARealPicture";
            const int status = std::system(command.c_str());
            ::unsetenv(kChildFlag);
            if (sanitizer != nullptr) {
                ::setenv("ASAN_OPTIONS", previous.c_str(), 1);
            } else {
                ::unsetenv("ASAN_OPTIONS");
            }
            ASSERT_EQ(status, 0) << "the test under xvfb-run failed: " << command;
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
        }
    }
    EXPECT_EQ(Engine::Screen::Width(), Engine::Screen::DefaultWidth)
        << "closing the window restores the screen";

    const PictureFacts picture = ReadPicture(shot);
    ASSERT_TRUE(picture.loaded) << "no PNG at " << shot;
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    // Shaded boxes, a sphere, text and a filled bar give hundreds of colours; a blank or one-colour frame
    // gives a handful.
    EXPECT_GE(picture.colours, 100u) << shot;
    std::printf("screenshot: %s (%zu colours)\n", shot.string().c_str(), picture.colours);
}

} // namespace
