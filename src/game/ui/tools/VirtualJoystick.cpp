/*
 * Turns a touch into a vector of length at most 1, shared by all joysticks through the static
 * _inputVector. A press sets _held, places the background and runs OnDrag, which does the
 * arithmetic; Release clears the input, whether the pointer was lifted or OnDisable cut the touch
 * short. FindParts and Awake may come in either order, since the later one runs Prepare with the
 * parts in place.
 */
#include "game/ui/tools/VirtualJoystick.h"

#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace Duskhollow::UI {

void VirtualJoystick::FindParts()
{
    _canvas = Engine::Ref<Engine::Canvas>(GetComponentInParent<Engine::Canvas>(true));
    Engine::Transform& transform = GetTransform();
    Engine::Image* background = nullptr;
    if (transform.ChildCount() > 0) {
        background = transform.Child(0).Owner().GetComponent<Engine::Image>();
    }
    _joystickBg = Engine::Ref<Engine::Image>(background);
    Engine::Image* knob = nullptr;
    // The knob is reached only through the background's Image, so a first child without one leaves
    // both handles empty.
    if (background != nullptr && background->GetTransform().ChildCount() > 0) {
        knob = background->GetTransform().Child(0).Owner().GetComponent<Engine::Image>();
    }
    _knob = Engine::Ref<Engine::Image>(knob);
    if (_awake) {
        Prepare();
    }
}

void VirtualJoystick::Awake()
{
    _awake = true;
    Prepare();
}

void VirtualJoystick::Prepare()
{
    SetShown(false);
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetRenderMode(Engine::RenderMode::ScreenCamera);
        if (canvas->WorldCamera() == nullptr) {
            canvas->SetWorldCamera(Engine::Camera::Main());
        }
    }
}

void VirtualJoystick::OnDisable()
{
    // _inputVector is static, so a joystick that is not held must not clear what another one is
    // writing.
    if (_held) {
        Release();
    }
}

const Engine::Camera* VirtualJoystick::EventCamera() const
{
    Engine::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr || canvas->EffectiveRenderMode() == Engine::RenderMode::ScreenOverlay) {
        return nullptr;
    }
    return canvas->WorldCamera();
}

void VirtualJoystick::SetShown(bool shown)
{
    if (Engine::Image* background = _joystickBg.Get()) {
        background->Owner().SetActive(shown);
    }
    if (Engine::Image* knob = _knob.Get()) {
        knob->Owner().SetActive(shown);
    }
}

void VirtualJoystick::OnPointerDown(Engine::PointerEvent& event)
{
    // Must come before the OnDrag call below, which ignores the event while _held is false.
    _held = true;
    SetShown(true);
    Engine::Image* background = _joystickBg.Get();
    // The background stands under the pointer: its point in the rectangle the background is placed in
    // (the canvas's, or the touch area's stretched over it).
    if (background != nullptr) {
        Engine::Transform* parent = background->GetTransform().Parent();
        const Engine::RectTransform* area =
            parent != nullptr ? parent->Owner().GetComponent<Engine::RectTransform>() : nullptr;
        if (area == nullptr && _canvas.Get() != nullptr) {
            area = &_canvas.Get()->Rect();
        }
        Engine::Vector2 local(0.0f);
        if (area != nullptr && Engine::RectPoints::ScreenPointToLocalPointInRectangle(*area, event.position,
                                                                                      EventCamera(), local)) {
            // Only x and y follow the pointer; z keeps the background at its depth. If the
            // conversion fails, the background stays where it last stood.
            const Engine::Vector3 at(local.x, local.y, background->GetTransform().LocalPosition().z);
            background->GetTransform().SetLocalPosition(at);
        }
    }
    OnDrag(event);
}

void VirtualJoystick::OnDrag(Engine::PointerEvent& event)
{
    Engine::Image* background = _joystickBg.Get();
    if (background == nullptr || !_held) {
        return;
    }
    Engine::Vector2 point(0.0f);
    // A failed conversion leaves the last input and knob position in force.
    if (!Engine::RectPoints::ScreenPointToLocalPointInRectangle(background->Rect(), event.position,
                                                                EventCamera(), point)) {
        return;
    }
    // A radius of zero or less falls back to 100, which also keeps the division by radius below
    // from dividing by zero.
    const float radius = _knobMoveRadius > 0.0f ? _knobMoveRadius : DEFAULT_KNOB_MOVE_RADIUS;
    const float distance = glm::length(point);
    // With radius 100, a point at (150, 200) is 250 away and is scaled by 0.4 to (60, 80); the
    // input becomes (0.6, 0.8) and the knob stands at (60, 80). A point at (30, 40) is left alone
    // and gives (0.3, 0.4).
    if (distance > radius) {
        point = point * (radius / distance);
    }
    _localInput = point / radius;
    if (Engine::Image* knob = _knob.Get()) {
        knob->Rect().SetAnchoredPosition(_localInput * radius);
    }
    _inputVector = _localInput;
}

void VirtualJoystick::OnPointerUp(Engine::PointerEvent&)
{
    Release();
}

void VirtualJoystick::Release()
{
    _held = false;
    _localInput = Engine::Vector2(0.0f);
    if (Engine::Image* knob = _knob.Get()) {
        knob->Rect().SetAnchoredPosition(Engine::Vector2(0.0f));
    }
    SetShown(false);
    _inputVector = Engine::Vector2(0.0f);
}

} // namespace Duskhollow::UI
