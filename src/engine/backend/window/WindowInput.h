// WindowInput: the window's mouse and keyboard as the engine's input. The left mouse button is the touch:
// pressing, moving and releasing it set the pointer (screen pixels, origin bottom-left, y up), so the
// world's input phase and the event system see taps and drags exactly as from a phone. Moving the mouse
// without the button moves the pointer without pressing it. Touches that SDL reports as mouse events are
// taken like the mouse; its separate finger events are ignored so a touch does not count twice.
//
// Keys map to Engine::Key (letters, digits, Tab, Escape, Return, Space, Backspace, Delete, the arrows,
// Shift, Control, Alt, F1-F12); key repeats and other keys are ignored.
//
// Window coordinates are SDL's (y down, in window points); the scale turns points into drawable pixels
// for windows whose drawable is larger than their size (high-density screens).
#pragma once

#include "engine/input/Input.h"

#include <SDL.h>
#include <optional>

namespace Engine {

class WindowInput
{
public:
    static std::optional<Key> KeyFromSdl(SDL_Keycode key);

    // Pixels per window point on each axis, and the drawable's height in pixels.
    void SetGeometry(Vector2 pixelsPerPoint, int outputHeight);
    Vector2 ToScreen(int windowX, int windowY) const;

    // Feeds one event to the input state; true when the event was an input event it took.
    bool Handle(const SDL_Event& event, InputState& input);

private:
    Vector2 _scale{1.0f};
    int _outputHeight = 1;
    bool _held = false;
};

} // namespace Engine
