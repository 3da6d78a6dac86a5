// Input: the pointer (a touch, or the mouse in the window) and the keyboard as game code reads them.
//
// The backend feeds the state as it happens (SetPointer, SetKey), any time between frames; the world's
// input phase latches it, so during the rest of a frame every reader sees the same answers:
//   Pointer()      held now
//   PointerDown()  went down since the previous frame's input phase
//   PointerUp()    went up since then (a press and release between two frames gives both in one frame)
//   KeyDown/KeyUp  the same for a key; Key() held now
//   InputText()    the text typed since the previous frame's input phase (UTF-8, as the keyboard made it)
// Scripted taps (the headless script) are queued: a queued tap presses at its point in the next input
// phase and releases in the one after, overriding the backend's pointer for those two frames.
//
// InputState is the per-world state (World::Subsystem<InputState>()); Input is its static face on the
// current world. Positions are screen pixels, origin bottom-left, y up.
#pragma once

#include "engine/scene/Math.h"

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace Engine {

enum class Key
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Tab,
    Escape,
    Return,
    Space,
    Backspace,
    Delete,
    Up,
    Down,
    Left,
    Right,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

class InputState
{
public:
    // ---- fed by the backend ----
    void SetPointer(Vector2 position, bool pressed);
    void SetPointerPosition(Vector2 position) { _position = position; }
    void SetKey(Key key, bool pressed);
    // Text typed (UTF-8), read by the next input phase. Pending text beyond 4 KiB is dropped.
    void AppendText(std::string_view text);
    // Press at the point in the next input phase, release in the one after.
    void QueueTap(Vector2 screen);
    bool HasQueuedTaps() const { return !_script.empty(); }

    // ---- the input phase ----
    void BeginFrame();

    // ---- read during the frame ----
    Vector2 PointerPosition() const { return _framePosition; }
    bool Pointer() const { return _frameHeld; }
    bool PointerDown() const { return _frameDown; }
    bool PointerUp() const { return _frameUp; }
    bool KeyHeld(Key key) const { return _keys[Index(key)].frameHeld; }
    bool KeyDown(Key key) const { return _keys[Index(key)].frameDown; }
    bool KeyUp(Key key) const { return _keys[Index(key)].frameUp; }
    const std::string& InputText() const { return _frameText; }

private:
    struct KeyState
    {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
        bool frameHeld = false;
        bool frameDown = false;
        bool frameUp = false;
    };
    struct ScriptStep
    {
        Vector2 position;
        bool pressed;
    };

    static std::size_t Index(Key key)
    {
        return static_cast<std::size_t>(key) % static_cast<std::size_t>(Key::Count);
    }

    Vector2 _position{0.0f};
    bool _held = false;
    bool _wentDown = false;
    bool _wentUp = false;
    Vector2 _framePosition{0.0f};
    bool _frameHeld = false;
    bool _frameDown = false;
    bool _frameUp = false;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> _keys{};
    std::string _pendingText;
    std::string _frameText;
    std::deque<ScriptStep> _script;
    bool _scripted = false; // the script pressed in the last frame
};

class Input
{
public:
    static Vector2 PointerPosition();
    static bool Pointer();
    static bool PointerDown();
    static bool PointerUp();
    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    static std::string InputText();

    // The current world's state, for backends and tests to feed (installs the presentation hooks).
    static InputState& State();
};

} // namespace Engine
