// The mouse as the touch and the keys, from SDL events made by hand (no display needed).
#include "engine/backend/window/WindowInput.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Hand-made SDL events go through WindowInput::Handle into an InputState, and the tests then ask
// that state what a game would see. Handle only records; BeginFrame has to follow before the
// presses, releases and positions are checked, and each further BeginFrame ends the one-frame
// "down" state. The three helpers zero the whole event first, so fields a test does not set have a
// known value.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

TEST(WindowInput, LeftButtonIsTheTouchInBottomUpPixels)
{
    WindowInput window;
    window.SetGeometry(Vector2(2.0f), 960); // a high-density window: 2 pixels per point
    InputState input;

    EXPECT_FALSE(window.Handle(Button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), input));
    EXPECT_TRUE(window.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20), input));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.Pointer());
    // A point maps to the middle of its pixels: (10 + 0.5) * 2 = 21 across and (20 + 0.5) * 2 = 41
    // down, and the height is then subtracted from to count from the bottom.
    EXPECT_EQ(input.PointerPosition(), Vector2(21.0f, 960.0f - 41.0f));

    window.Handle(Motion(100, 0), input);
    input.BeginFrame();
    EXPECT_TRUE(input.Pointer()) << "dragging keeps the touch held";
    EXPECT_FALSE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), Vector2(201.0f, 959.0f));

    // Both events arrive before one BeginFrame, so the release must survive a later movement in
    // the same frame.
    window.Handle(Button(SDL_MOUSEBUTTONUP, 100, 0), input);
    window.Handle(Motion(50, 50), input);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.Pointer()) << "moving after the release does not press again";
}

TEST(WindowInput, KeysMapAndRepeatsAreIgnored)
{
    struct Case
    {
        SDL_Keycode sdl;
        Key key;
    };
    const Case cases[] = {
        {SDLK_a, Key::A},      {SDLK_z, Key::Z},     {SDLK_0, Key::Digit0},        {SDLK_9, Key::Digit9},
        {SDLK_F12, Key::F12},  {SDLK_TAB, Key::Tab}, {SDLK_KP_ENTER, Key::Return}, {SDLK_RALT, Key::RightAlt},
        {SDLK_LEFT, Key::Left}};
    for (const Case& c : cases) {
        EXPECT_EQ(WindowInput::KeyFromSdl(c.sdl), c.key) << c.sdl;
    }
    // A key without a counterpart gives an empty optional, not some default key.
    EXPECT_EQ(WindowInput::KeyFromSdl(SDLK_CAPSLOCK), std::nullopt);

    WindowInput window;
    InputState input;
    window.Handle(KeyEvent(SDL_KEYDOWN, SDLK_TAB), input);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Tab));
    // The repeat flag is set here, as SDL does while a key stays down; the key must remain held
    // without counting as pressed again.
    window.Handle(KeyEvent(SDL_KEYDOWN, SDLK_TAB, 1), input);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyDown(Key::Tab)) << "a held key's repeats are not new presses";
    EXPECT_TRUE(input.KeyHeld(Key::Tab));
    window.Handle(KeyEvent(SDL_KEYUP, SDLK_TAB), input);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyUp(Key::Tab));
}

} // namespace
