/*
 * Tracks whether the widget is held down, letting a press count only while interaction is allowed,
 * and falls back to the owner's own graphic when no target is set.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Selectable::Selectable()
{
    if (Owner().GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

bool Selectable::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(Owner());
}

Graphic* Selectable::TargetGraphic() const
{
    if (Graphic* graphic = _target.Get()) {
        return graphic;
    }
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _target = graphic;
}

void Selectable::OnPointerDown(PointerEvent& /*event*/)
{
    // Decided once, at the press: a widget that becomes interactable under a held pointer stays
    // unpressed.
    _pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEvent& /*event*/)
{
    _pressed = false;
}

} // namespace Engine
