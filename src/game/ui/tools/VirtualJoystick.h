// VirtualJoystick: an on-screen joystick that publishes its input in the static InputVector, each
// component in -1 .. 1 and zero while it is not touched. Nothing in the game reads it.
//
// The joystick's own object is the touch area (it carries a graphic that takes raycasts); the background
// is an image under it that appears where the pointer goes down, the knob an image under the background.
// FindParts takes the canvas among the parents, the background from the first child and the knob from
// the background's first child (a joystick already awake is then prepared again with them).
//   Awake         hides background and knob; the canvas goes into screen-space camera mode and gets the
//                 main camera when it has none.
//   Pointer down  shows background and knob, moves the background under the pointer, then handles it as
//                 a drag.
//   Drag          the pointer's point in the background's rectangle, put back onto the circle of
//                 _knobMoveRadius when it lies farther out, divided by the radius is the input; the knob
//                 stands at radius x input; InputVector is the input.
//   Pointer up    input and knob back to zero, background and knob hidden, InputVector zero.
// A joystick that is disabled or destroyed while held resets InputVector too, so the vector never sticks.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

namespace Duskhollow::UI {

class VirtualJoystick final : public Engine::Component,
                              public Engine::PointerDownHandler,
                              public Engine::DragHandler,
                              public Engine::PointerUpHandler
{
public:
    static constexpr float DEFAULT_KNOB_MOVE_RADIUS = 100.0f;

    static Engine::Vector2 InputVector() { return _inputVector; }

    // Scene set-up.
    void FindParts();
    void SetKnobMoveRadius(float radius) { _knobMoveRadius = radius; }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

    Engine::Vector2 LocalInput() const { return _localInput; }
    Engine::Image* Background() const { return _joystickBg.Get(); }
    Engine::Image* Knob() const { return _knob.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Hides background and knob and sets the canvas up (what Awake does).
    void Prepare();
    const Engine::Camera* EventCamera() const;
    void SetShown(bool shown);
    void Release();

    static inline Engine::Vector2 _inputVector{0.0f};

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _joystickBg;
    Engine::Ref<Engine::Image> _knob;
    float _knobMoveRadius = DEFAULT_KNOB_MOVE_RADIUS;
    Engine::Vector2 _localInput{0.0f};
    bool _held = false;
    bool _awake = false;
};

} // namespace Duskhollow::UI
