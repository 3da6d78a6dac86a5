// EventSystem: turns the pointer's state into pointer events for the interface, once a frame in the input
// phase (after the backend's input is read), and answers UI raycasts.
//
// RaycastAll returns every graphic under a screen point that the pointer can hit (see Graphic and
// UiRaycaster), topmost first: the reverse of the draw order, so a later sibling, a child, a canvas with a
// higher sorting order or an overlay comes before what it covers. The pointer's events go to the topmost
// hit (see PointerEvent.h for who hears which event).
//
// Current() is the world's first enabled event system; without one there are no pointer events and
// nothing counts as over the interface.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvent.h"

#include <vector>

namespace Engine {

class EventSystem : public Component
{
public:
    static EventSystem* Current();

    static std::vector<UiRaycastHit> RaycastAll(Vector2 screen);
    // Whether any hittable graphic lies under the pointer now.
    bool IsPointerOverUi() const;

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // The pointer state of one frame; called by the input phase.
    void Process();

    // The object that took the current press (null when none).
    SceneObject* PressTarget() const { return _pressTarget.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Release(PointerEvent& event);
    void DropDeadPressHit();
    void Reset();

    float _dragThreshold = 10.0f;
    bool _pressed = false;
    PointerEvent _event;
    Ref<SceneObject> _pressHit; // the press's hit object; its hit is cleared once the object is gone
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragTarget;
    Vector2 _lastPosition{0.0f};
};

} // namespace Engine
