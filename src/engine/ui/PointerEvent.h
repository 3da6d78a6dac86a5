// Pointer events: what the event system tells interface objects about the pointer (the touch, or the
// mouse in the window), and the interfaces a component implements to hear them.
//
// A component hears an event by deriving from the matching handler interface as well as from its
// component base. The event system delivers each event to the nearest object, from the one hit up
// through its parents, that has an enabled component implementing that interface, and there to every
// such component. So a button inside a scroll view takes clicks while the scroll view takes drags.
//
//   down        the pointer went down over the object
//   up          the pointer that went down over the object was released (anywhere)
//   click       released over the same click handler it went down on, without a drag starting on
//               another object in between
//   begin drag  the pointer moved at least the drag threshold (10 pixels) away from where it went down;
//   drag        then once per frame in which it moved;
//   end drag    when it is released.
// When a drag starts on another object than the one pressed, the pressed one gets its up at once and no
// click follows.
#pragma once

#include "engine/scene/Math.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

// One graphic under a screen point. The pointers are valid during the frame the hit was made in.
struct UiRaycastHit
{
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};
    int depth = 0; // draw order: higher draws later (on top)
};

struct PointerEvent
{
    Vector2 position{0.0f};      // screen pixels, origin bottom-left
    Vector2 delta{0.0f};         // movement since the previous frame
    Vector2 pressPosition{0.0f}; // where it went down
    UiRaycastHit pressHit;       // the topmost hit when it went down
    UiRaycastHit currentHit;     // the topmost hit now
    bool dragging = false;
    bool eligibleForClick = true;
};

class PointerDownHandler
{
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

class PointerUpHandler
{
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler
{
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class BeginDragHandler
{
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

class DragHandler
{
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

class EndDragHandler
{
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

} // namespace Engine
