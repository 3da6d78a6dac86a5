// Pixels from a draw list, through SDL's software renderer on a plain surface (no display needed), and
// the system font.
#include "engine/backend/window/SdlPainter.h"

#include "engine/backend/window/FontLibrary.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Every painter test draws into a 40x30 RGBA surface held in memory, through a software renderer
// bound to that surface, and then reads single pixels back to judge the result. Draw lists count y
// from the bottom, while Pixel counts rows from the top, so a list height y ends up near row 29 -
// y. A test clears the target first and hands Draw the surface height, which it needs to turn the
// picture over. The font test at the end needs no renderer.
class SdlPainterTest : public ::testing::Test
{
protected:
    SdlPainterTest()
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    // The renderer draws into the surface, so it has to go first; freeing the surface earlier
    // would leave it with a dangling target.
    ~SdlPainterTest() override
    {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    }

    // The pitch is in bytes, so the row is found with a byte pointer and only then read as 32-bit
    // pixels, which the fixture's format guarantees. There is no bounds check: x must stay below
    // 40 and y below 30.
    SDL_Color Pixel(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_Color c;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    void Clear()
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlPainterTest, BottomUpScreenPixelsLandTheRightWayUpWithAlpha)
{
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SdlPainter painter(*renderer, nullptr);
    DrawList list;
    // List heights 0 to 10 become surface rows 20 to 29, which is why row 25 is expected to be red
    // and row 5 blue.
    list.AddRect(0, 0, 40, 10, Color(1, 0, 0));        // the bottom third
    list.AddRect(0, 20, 40, 10, Color(0, 0, 1, 0.5f)); // the top third, half transparent over black
    list.AddText({DrawVertex{}, DrawVertex{}, DrawVertex{}}, TextKey{"x", 10}); // no fonts: skipped
    Clear();
    painter.Draw(list, surface->h);

    const SDL_Color bottom = Pixel(20, 25);
    EXPECT_EQ(bottom.r, 255);
    EXPECT_EQ(bottom.b, 0);
    const SDL_Color middle = Pixel(20, 15);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);
    const SDL_Color top = Pixel(20, 5);
    // Half of 255 over black is about 128; the margin of 2 allows for rounding in the blend.
    EXPECT_NEAR(top.b, 128, 2);
    EXPECT_EQ(top.r, 0);
}

TEST_F(SdlPainterTest, TextIsRenderedWithTheSystemFontAndTinted)
{
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    auto path = FontLibrary::FindFont();
    if (!path) {
        GTEST_SKIP() << path.ErrorMessage();
    }
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        auto fonts = FontLibrary::Open(*path);
        ASSERT_TRUE(fonts) << fonts.ErrorMessage();
        const TextMetrics m = (*fonts)->Measure("WW", 20, false, false);
        EXPECT_GT(m.width, 10.0f);
        EXPECT_GT(m.height, 20.0f);
        EXPECT_GT((*fonts)->Measure("WW", 20, true, false).width, m.width * 0.99f) << "bold is not narrower";

        SdlPainter painter(*renderer, fonts->get());
        DrawList list;
        const Color green(0, 1, 0);
        // Two triangles cover the whole surface. The texture's v is 1 at the bottom and 0 at the
        // top, because the text image has its first row at the top while list positions grow
        // upwards.
        list.AddText({{{0, 0}, green, {0, 1}},
                      {{40, 0}, green, {1, 1}},
                      {{40, 30}, green, {1, 0}},
                      {{0, 0}, green, {0, 1}},
                      {{40, 30}, green, {1, 0}},
                      {{0, 30}, green, {0, 0}}},
                     TextKey{"WW", 24});
        Clear();
        painter.Draw(list, surface->h);
        int inked = 0;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                const SDL_Color c = Pixel(x, y);
                EXPECT_EQ(c.r, 0);
                inked += c.g > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 40) << "the glyphs should cover part of the quad, in green";
        EXPECT_EQ(painter.CachedTextures(), 1u);
        // Nothing draws the text during these frames, so its cached texture must be dropped within
        // 200 of them.
        for (int i = 0; i < 200; ++i) {
            painter.EndFrame();
        }
        EXPECT_EQ(painter.CachedTextures(), 0u) << "unused text is released";
    }
    TTF_Quit();
}

TEST(FontLibrary, AMissingFontSaysHowToGetOne)
{
    ::setenv("MORVESSA_FONT", "/nonexistent/Font.ttf", 1);
    const auto named = FontLibrary::FindFont();
    ::unsetenv("MORVESSA_FONT");
    ASSERT_FALSE(named);
    EXPECT_NE(named.ErrorMessage().find("/nonexistent/Font.ttf"), std::string::npos);
    EXPECT_NE(named.ErrorMessage().find("MORVESSA_FONT"), std::string::npos);
}

} // namespace
