// What the window tests share: getting a display for a real SDL window, and reading back the screenshot.
//
// Without a display a window test runs itself again under `xvfb-run -a` (a virtual X server) with its
// child flag set in the environment, and passes or fails with that run; it is skipped, saying so, when
// xvfb-run is not installed. The run under xvfb-run does not check for leaks: the X client and D-Bus
// libraries SDL loads keep memory to the end of the process, which is theirs, not a leak of ours.
#pragma once

#include "engine/backend/window/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace Testing {

// A window test's options: stepped by a fixed 0.02 s a frame and drawn on the CPU, so that its pictures
// are the same on every machine, and silent (sound has tests of its own, on SDL's dummy audio driver).
inline Engine::WindowOptions TestWindowOptions(std::string title)
{
    Engine::WindowOptions options;
    options.title = std::move(title);
    options.fixedFrameSeconds = 0.02;
    options.softwareRenderer = true;
    options.sound = false;
    return options;
}

// Where a test writes its screenshot: in a folder of the test temporary folder named after this test
// program's own path, so that two builds (two checkouts) testing at once never read each other's pictures.
// A picture left there by an earlier run is removed.
inline std::filesystem::path FreshShotPath(const std::string& fileName)
{
    std::error_code ignored;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("morvessa-shots-" + std::to_string(std::hash<std::string>{}(program)));
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::path shot = folder / fileName;
    std::filesystem::remove(shot, ignored);
    return shot;
}

inline bool HaveProgram(const char* name)
{
    const std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Runs the tests of this binary that match filter again under xvfb-run, with childFlag=1 and
// detect_leaks=0 added to ASAN_OPTIONS (both put back afterwards), for a test whose window did not open
// (whyNot says why). Fails when this already is that run, so there is no display even under xvfb-run, and
// when that run fails; skips when xvfb-run is not installed. The caller then leaves on either:
//   ASSERT_NO_FATAL_FAILURE(Testing::RunAgainUnderVirtualDisplay(...));
//   if (::testing::Test::IsSkipped()) { return; }
inline void RunAgainUnderVirtualDisplay(const char* childFlag, const std::string& filter,
                                        const std::string& whyNot)
{
    ASSERT_EQ(std::getenv(childFlag), nullptr) << "no display even under xvfb-run: " << whyNot;
    if (!HaveProgram("xvfb-run")) {
        GTEST_SKIP() << "No display and xvfb-run is not installed (install xvfb and xauth): " << whyNot;
    }
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    ::setenv(childFlag, "1", 1);
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string previous = sanitizer != nullptr ? sanitizer : "";
    ::setenv("ASAN_OPTIONS", (previous.empty() ? "" : previous + ":").append("detect_leaks=0").c_str(), 1);
    const std::string command =
        "xvfb-run -a -s '-screen 0 1280x1024x24' '" + self.string() + "' --gtest_filter=" + filter;
    const int status = std::system(command.c_str());
    ::unsetenv(childFlag);
    if (sanitizer != nullptr) {
        ::setenv("ASAN_OPTIONS", previous.c_str(), 1);
    } else {
        ::unsetenv("ASAN_OPTIONS");
    }
    ASSERT_EQ(status, 0) << "the test under xvfb-run failed: " << command;
}

// Opens a test window (TestWindowOptions(title)) over world. When it does not open, runs the tests of
// this binary that match filter again under xvfb-run (see RunAgainUnderVirtualDisplay) and gives back
// nullptr: the caller then returns, its test passed, failed or skipped with that run:
//   auto window = Testing::OpenTestWindow(world, "title", kChildFlag, "Suite.*");
//   if (window == nullptr) { return; }
inline std::unique_ptr<Engine::WindowBackend> OpenTestWindow(Engine::World& world, std::string title,
                                                             const char* childFlag, const std::string& filter)
{
    auto opened = Engine::WindowBackend::Open(world, TestWindowOptions(std::move(title)));
    if (!opened) {
        RunAgainUnderVirtualDisplay(childFlag, filter, opened.ErrorMessage());
        return nullptr;
    }
    return std::move(opened).Value();
}

struct PictureFacts
{
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
    bool loaded = false;
};

// The size and number of distinct colours of a picture file; loaded is false when it cannot be read.
inline PictureFacts ReadPicture(const std::filesystem::path& file)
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

struct Rgb
{
    int r = 0, g = 0, b = 0;
};

// The colour at a point of a 32-bit surface given in fractions of its size (origin top left).
inline Rgb PixelAt(SDL_Surface* surface, float fx, float fy)
{
    const int x = static_cast<int>(fx * static_cast<float>(surface->w - 1));
    const int y = static_cast<int>(fy * static_cast<float>(surface->h - 1));
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {r, g, b};
}

// A screenshot file as a 32-bit RGBA surface, to read with PixelAt and free with SDL_FreeSurface; nullptr
// when it cannot be read.
inline SDL_Surface* LoadPicture(const std::filesystem::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return picture;
}

// The colour at a point of the game's 1080 x 1920 reference layout (origin at the centre, y up) in a
// screenshot of the whole window.
inline Rgb LayoutPixelAt(SDL_Surface* picture, float x, float y)
{
    return PixelAt(picture, 0.5f + x / 1080.0f, 0.5f - y / 1920.0f);
}

} // namespace Testing
