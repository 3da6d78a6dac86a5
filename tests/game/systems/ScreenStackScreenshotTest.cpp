// The screen stack in a real window: a battle view on the main canvas and a dimming settings screen shown
// over it on the screen canvas. The screenshot must show the panel over a darkened battle view.
//
// Without a display the test runs itself again under `xvfb-run -a`; it is skipped, saying so, when
// xvfb-run is not installed or the window backend is not built.
#include "support/ScreenshotTest.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/systems/NewUISystem.h"
#include "game/templates/UiTemplates.h"
#include "support/ScreensTestScreens.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace ScreensTest;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

// Handed to the rerun helper together with the test filter when no window can be opened here.
constexpr const char* kChildFlag = "MORVESSA_SCREEN_SHOT_CHILD";
// Both the battle view's background and the pixel checks at the end read this colour, so a new
// value moves the expected shades with it. It has to stay well away from black, or the dimmed and
// undimmed fields would fall inside the same tolerance.
const Engine::Color kBattleColour{0.20f, 0.55f, 0.35f, 1.0f};

// Reuses a RectTransform the object already has and adds one only when there is none, so it works
// for template roots as well as for objects just created. Anchors 0 and 1 with a zero size stretch
// the object over its parent; both anchors at 0.5 make the position an offset from the parent's
// centre.
Engine::RectTransform& Place(Engine::SceneObject& object, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size)
{
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<Engine::RectTransform>();
    }
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

// The new object becomes a child of the parent and is placed from the parent's centre. A null
// sprite leaves the image without one, so only the colour is set.
Engine::Image& AddImage(Engine::SceneObject& parent, const char* name, const char* sprite,
                        Engine::Color colour, Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name, &parent.GetTransform());
    auto& image = object.AddComponent<Engine::Image>();
    if (sprite != nullptr) {
        image.SetSprite(sprite);
    }
    image.SetColor(colour);
    Place(object, Engine::Vector2(0.5f), Engine::Vector2(0.5f), position, size);
    return image;
}

// The text doubles as the object's name. The box is 1.6 times the font size high, so a 64 point
// label gets 102.4 units and a 96 point one 153.6.
void AddLabel(Engine::SceneObject& parent, const char* text, float size, Engine::Vector2 position)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(text, &parent.GetTransform());
    auto& label = object.AddComponent<Engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(Engine::TextAlignment::MiddleCenter);
    Place(object, Engine::Vector2(0.5f), Engine::Vector2(0.5f), position,
          Engine::Vector2(900.0f, size * 1.6f));
}

// The battle view: a full-screen field, a top bar and a row of tiles.
void BuildBattle(Engine::SceneObject& root)
{
    TestScreen& screen = root.AddComponent<TestScreen>();
    screen.name = "DemoBattle";
    screen.dims = false;
    Place(root, Engine::Vector2(0.0f), Engine::Vector2(1.0f), Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    auto& field = root.AddComponent<Engine::Image>();
    field.SetColor(kBattleColour);
    AddImage(root, "TopBar", "Panel", Engine::Color::White(), Engine::Vector2(0.0f, 860.0f),
             Engine::Vector2(1080.0f, 200.0f));
    AddLabel(root, "Stage 1 - Wave 2", 64.0f, Engine::Vector2(0.0f, 860.0f));
    const char* tiles[] = {"Coin", "Attack", "Health", "Trap", "Home"};
    for (int i = 0; i < 5; ++i) {
        // Tile centres run from -400 for i = 0 to 400 for i = 4 in steps of 200. At 170 wide they
        // leave gaps of 30 and span -485 to 485. The same string names the object and picks its
        // sprite.
        AddImage(root, tiles[i], tiles[i], Engine::Color::White(),
                 Engine::Vector2(-400.0f + 200.0f * i, -600.0f), Engine::Vector2(170.0f, 170.0f));
    }
    AddImage(root, "Roll", "RollButton", Engine::Color::White(), Engine::Vector2(0.0f, -820.0f),
             Engine::Vector2(240.0f, 240.0f));
}

// The settings screen: a panel with a title and two buttons; it dims what lies below.
void BuildSettings(Engine::SceneObject& root)
{
    TestScreen& screen = root.AddComponent<TestScreen>();
    screen.name = "DemoSettings";
    // This flag is what sets the two screens apart: the battle view has it off, and the test
    // expects an active black panel once this screen is shown.
    screen.dims = true;
    Place(root, Engine::Vector2(0.0f), Engine::Vector2(1.0f), Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    Engine::Image& panel = AddImage(root, "Panel", "PanelLight", Engine::Color::White(),
                                    Engine::Vector2(0.0f), Engine::Vector2(800.0f, 900.0f));
    // From here on the parent is the panel, not the root, so offsets count from the panel's
    // centre. The title's box reaches 330 + 76.8 = 406.8, inside the panel's half height of 450.
    AddLabel(panel.Owner(), "Settings", 96.0f, Engine::Vector2(0.0f, 330.0f));
    AddImage(panel.Owner(), "Music", "ButtonGreen", Engine::Color::White(), Engine::Vector2(0.0f, 80.0f),
             Engine::Vector2(560.0f, 150.0f));
    AddLabel(panel.Owner(), "Music: on", 60.0f, Engine::Vector2(0.0f, 80.0f));
    AddImage(panel.Owner(), "Close", "ButtonRed", Engine::Color::White(), Engine::Vector2(0.0f, -160.0f),
             Engine::Vector2(560.0f, 150.0f));
    AddLabel(panel.Owner(), "Close", 60.0f, Engine::Vector2(0.0f, -160.0f));
}

TEST(ScreenStackScreenshot, ADimmingScreenAppearsOverTheCanvasWithItsPanel)
{
#ifndef MORVESSA_SCREENSHOT_TEST
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path shot = Testing::FreshShotPath("morvessa-screen-stack.png");
    const Engine::WindowOptions options = Testing::TestWindowOptions("Morvessa screen stack");
    {
        // The world, the window and the UI live only in this block. The picture is read back after
        // they are gone, so the colour checks rest on the saved file alone.
        Engine::World world;
        world.MakeCurrent();
        auto opened = Engine::WindowBackend::Open(world, options);
        // Without a window the helper takes over and this run ends here. A fatal failure inside
        // the helper also ends the test, through the surrounding assertion.
        if (!opened) {
            ASSERT_NO_FATAL_FAILURE(Testing::RunAgainUnderVirtualDisplay(
                kChildFlag, "ScreenStackScreenshot.*", opened.ErrorMessage()));
            return;
        }
        Templates::UiTemplates::Register(world);
        // The template name, the entry in the screens data and the name given to ShowScreen must
        // agree; a new demo screen has to be added in all three places.
        world.Templates().Register("DemoBattle", &BuildBattle);
        world.Templates().Register("DemoSettings", &BuildSettings);
        Voskari::UIDomain::Data::UIMainConfig config;
        config.SetScreensData({{"DemoBattle", "DemoBattle"}, {"DemoSettings", "DemoSettings"}});
        config.SetCanvasData(std::string(Templates::UiTemplates::MAIN_CANVAS),
                             std::string(Templates::UiTemplates::SCREEN_CANVAS));
        config.SetPanelData(std::string(Templates::UiTemplates::BLACK_PANEL),
                            std::string(Templates::UiTemplates::LOCK_PANEL));
        GivenUIConfig resources(config);
        RecordingHandler handler;
        // The UI system holds pointers to the handler and the resources. Being declared after
        // them, it is destroyed before them.
        Voskari::UIDomain::Core::NewUISystem ui(&handler, &resources, nullptr, nullptr);

        auto& backend = *opened.Value();
        // The battle view opens first and the settings screen second, with no act on the previous
        // screen, so both must remain open; the count of 2 below checks that.
        ui.ShowScreen("DemoBattle", ECanvasType::MainCanvas, EPreviousScreenAct::None);
        ui.ShowScreen("DemoSettings", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        backend.Run(20);
        ASSERT_EQ(ui.OpenScreenCount(), 2);
        ASSERT_NE(ui.BlackPanel(), nullptr);
        EXPECT_TRUE(ui.BlackPanel()->Activation());
        // The pixel checks depend on this alpha: 0.75 black leaves 1 - 0.75 = 0.25 of the colour
        // beneath.
        EXPECT_FLOAT_EQ(ui.BlackPanel()->Alpha(), 0.75f);
        ASSERT_TRUE(backend.SaveScreenshot(shot)) << shot;
    }

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << "no PNG at " << shot;
    // Conversion gives the pixel reader one known layout whatever format the PNG loaded as. The
    // loaded surface is freed before the result is checked, so it is released even when the
    // conversion fails.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    // Beside the panel the battle field shows through the panel's 0.75 black: a quarter of its colour.
    const Testing::Rgb dimmed = Testing::PixelAt(picture, 0.05f, 0.35f);
    // Green should be 0.55 * 255 * 0.25, about 35, give or take 12. An undimmed field would show
    // about 140 and fail.
    EXPECT_NEAR(dimmed.g, kBattleColour.g * 255.0f * 0.25f, 12.0) << "the field beside the panel is dimmed";
    EXPECT_NEAR(dimmed.r, kBattleColour.r * 255.0f * 0.25f, 12.0);
    // The panel itself is drawn above the dimming, bright.
    const Testing::Rgb panel = Testing::PixelAt(picture, 0.2f, 0.45f);
    // The sum must pass 450, an average of 150 per channel. Even a pure white panel under the 0.75
    // black would reach only about 64 per channel, so this fails if the dimming is drawn over the
    // panel. The dimmed field itself sums to about 70.
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 150) << "the settings panel is above the dimming";
    SDL_FreeSurface(picture);
    std::printf("screenshot: %s\n", shot.string().c_str());
#endif
}

} // namespace
