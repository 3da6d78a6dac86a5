// Selectable: the base of what the player presses (buttons, toggles, sliders). A widget is
// interactable when its own flag is on and no canvas group above it turns interaction off; a widget that
// is not interactable ignores the pointer (the pointer still stops at it: a disabled button swallows the
// tap rather than passing it to what lies below).
//
// The target graphic is the graphic that shows the widget (by default the one on the same object). What
// a renderer reads: IsInteractable (to dim a widget that is not) and IsPressed (to darken a held one).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Its flag, the canvas groups above, and enabled on an active object.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // Null when none is set and the object has none.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    Selectable();
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _target;
};

} // namespace Engine
