/*
 * Translates SDL's mouse, keyboard and text events into calls on InputState. Handle sorts the
 * events, ToScreen maps positions with the scale and height last given to SetGeometry, and _held
 * carries the left button's state over to the moves that follow.
 */
#include "engine/backend/window/WindowInput.h"

namespace Engine {

// The ranges add an offset to their first enumerator, so Key must list A to Z, Digit0 to Digit9
// and F1 to F12 in order without gaps. SDLK_d lies 3 past SDLK_a and gives the value 3 past
// Key::A.
std::optional<Key> WindowInput::KeyFromSdl(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_LALT:
        return Key::LeftAlt;
    case SDLK_RALT:
        return Key::RightAlt;
    default:
        return std::nullopt;
    }
}

void WindowInput::SetGeometry(Vector2 pixelsPerPoint, int outputHeight)
{
    // Zero, negative and NaN scales become 1, so positions never collapse onto one point.
    _scale = Vector2(pixelsPerPoint.x > 0.0f ? pixelsPerPoint.x : 1.0f,
                     pixelsPerPoint.y > 0.0f ? pixelsPerPoint.y : 1.0f);
    _outputHeight = outputHeight > 0 ? outputHeight : 1;
}

Vector2 WindowInput::ToScreen(int windowX, int windowY) const
{
    // The centre of the pixel under the mouse, flipped to y up.
    const float x = (static_cast<float>(windowX) + 0.5f) * _scale.x;
    // With a scale of 2 and an output 1920 high, the mouse at (10, 20) gives x = 21 and y = 1920 -
    // 41 = 1879.
    const float y = (static_cast<float>(windowY) + 0.5f) * _scale.y;
    return Vector2(x, static_cast<float>(_outputHeight) - y);
}

bool WindowInput::Handle(const SDL_Event& event, InputState& input)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        _held = event.type == SDL_MOUSEBUTTONDOWN;
        input.SetPointer(ToScreen(event.button.x, event.button.y), _held);
        return true;
    case SDL_MOUSEMOTION:
        input.SetPointer(ToScreen(event.motion.x, event.motion.y), _held);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats count as handled but are not passed on, so holding a key sets it down once.
        if (event.key.repeat != 0) {
            return true;
        }
        const std::optional<Key> key = KeyFromSdl(event.key.keysym.sym);
        if (!key) {
            return false;
        }
        input.SetKey(*key, event.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_TEXTINPUT:
        // Typed text comes from here, not from key codes, so the keyboard layout and Shift are
        // already applied.
        input.AppendText(event.text.text);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return true; // taken through the mouse events SDL makes from them
    default:
        return false;
    }
}

} // namespace Engine
