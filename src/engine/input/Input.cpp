/*
 * Turns pointer, key and text reports that arrive between frames into one fixed snapshot per
 * frame. The setters collect into pending fields, BeginFrame copies those into the frame fields
 * and resets the edges, and the static Input readers see only the frame fields. A report made
 * after BeginFrame therefore shows up in the next frame.
 */
#include "engine/input/Input.h"

#include "engine/render/Presentation.h"
#include "engine/scene/World.h"

namespace Engine {

void InputState::SetPointer(Vector2 position, bool pressed)
{
    _position = position;
    // Only a change of state marks an edge, so repeated reports of a held pointer add nothing. The
    // flags stay set until BeginFrame: a press and release between frames leaves both true with
    // _held false.
    if (pressed && !_held) {
        _wentDown = true;
    } else if (!pressed && _held) {
        _wentUp = true;
    }
    _held = pressed;
}

void InputState::SetKey(Key key, bool pressed)
{
    KeyState& state = _keys[Index(key)];
    if (pressed && !state.held) {
        state.wentDown = true;
    } else if (!pressed && state.held) {
        state.wentUp = true;
    }
    state.held = pressed;
}

void InputState::QueueTap(Vector2 screen)
{
    _script.push_back(ScriptStep{screen, true});
    _script.push_back(ScriptStep{screen, false});
}

void InputState::BeginFrame()
{
    if (!_script.empty()) {
        const ScriptStep step = _script.front();
        _script.pop_front();
        _framePosition = step.position;
        // Edges compare with the previous frame's held state. For a tap on a released pointer, the
        // first step gives down and held, the second gives up and not held.
        _frameDown = step.pressed && !_frameHeld;
        _frameUp = !step.pressed && _frameHeld;
        _frameHeld = step.pressed;
        _scripted = true;
        // What the backend reported meanwhile is dropped: the script owns the pointer for these frames.
        _wentDown = false;
        _wentUp = false;
    } else {
        if (_scripted) {
            // Hand the pointer back: the backend's held state continues from a released pointer.
            _scripted = false;
            _frameHeld = false;
        }
        _framePosition = _position;
        _frameDown = _wentDown;
        _frameUp = _wentUp;
        _frameHeld = _held;
        _wentDown = false;
        _wentUp = false;
    }
    // Keys are latched in scripted frames too, since the script replaces only the pointer.
    for (KeyState& key : _keys) {
        key.frameDown = key.wentDown;
        key.frameUp = key.wentUp;
        key.frameHeld = key.held;
        key.wentDown = false;
        key.wentUp = false;
    }
    // A moved-from string has unspecified content, hence the explicit clear.
    _frameText = std::move(_pendingText);
    _pendingText.clear();
}

void InputState::AppendText(std::string_view text)
{
    constexpr std::size_t limit = 4096;
    // A chunk is taken whole or not at all, never cut inside a character: with 4090 bytes pending,
    // 6 more fit but 7 are dropped.
    if (_pendingText.size() + text.size() <= limit) {
        _pendingText.append(text);
    }
}

InputState& Input::State()
{
    World& world = World::Current();
    Presentation::Install(world); // whoever feeds input wants the input phase to latch it
    return world.Subsystem<InputState>();
}

namespace {

// Unlike State, this installs nothing and accepts that no world is current; the readers then
// answer false, a zero position or empty text.
const InputState* CurrentState()
{
    World* world = World::CurrentOrNull();
    return world != nullptr ? &world->Subsystem<InputState>() : nullptr;
}

} // namespace

Vector2 Input::PointerPosition()
{
    const InputState* state = CurrentState();
    return state != nullptr ? state->PointerPosition() : Vector2(0.0f);
}

bool Input::Pointer()
{
    const InputState* state = CurrentState();
    return state != nullptr && state->Pointer();
}

bool Input::PointerDown()
{
    const InputState* state = CurrentState();
    return state != nullptr && state->PointerDown();
}

bool Input::PointerUp()
{
    const InputState* state = CurrentState();
    return state != nullptr && state->PointerUp();
}

bool Input::KeyHeld(Key key)
{
    const InputState* state = CurrentState();
    return state != nullptr && state->KeyHeld(key);
}

bool Input::KeyDown(Key key)
{
    const InputState* state = CurrentState();
    return state != nullptr && state->KeyDown(key);
}

bool Input::KeyUp(Key key)
{
    const InputState* state = CurrentState();
    return state != nullptr && state->KeyUp(key);
}

std::string Input::InputText()
{
    const InputState* state = CurrentState();
    return state != nullptr ? state->InputText() : std::string();
}

} // namespace Engine
