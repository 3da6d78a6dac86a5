/*
 * Gives drawable components their rect, effective colour, owning canvas and hit test. Canvas and
 * group alpha are looked up through the hierarchy on each call rather than cached, so re-parenting
 * needs no update here.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <cassert>

namespace Engine {

Graphic::Graphic()
{
    if (Owner().GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

Color Graphic::Tint() const
{
    Color tint = _color;
    tint.a *= CanvasGroup::EffectiveAlpha(Owner());
    return tint;
}

RectTransform& Graphic::Rect() const
{
    // Callers must know that the rect exists: with assertions compiled out, a missing one is
    // dereferenced as null.
    auto* rect = Owner().GetComponent<RectTransform>();
    assert(rect != nullptr && "Graphic::Rect: the graphic's rect transform has been destroyed");
    return *rect;
}

Canvas* Graphic::GetCanvas() const
{
    for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
        // A disabled canvas is passed over, and the search continues with the canvases above it.
        if (auto* canvas = at->Owner().GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Graphic::IsDrawn() const
{
    return IsActiveAndEnabled() && Owner().GetComponent<RectTransform>() != nullptr && GetCanvas() != nullptr;
}

bool Graphic::HitsScreenPoint(Vector2 screen) const
{
    Canvas* canvas = GetCanvas();
    // These are the conditions of IsDrawn, written out because the canvas is needed for its
    // camera. The rect is checked before Rect() is called below. The raycast flag and canvas
    // groups are left to EventSystem::RaycastAll.
    if (canvas == nullptr || !IsActiveAndEnabled() || Owner().GetComponent<RectTransform>() == nullptr) {
        return false;
    }
    const Camera* camera = canvas->EventCamera();
    return RectPoints::RectangleContainsScreenPoint(Rect(), screen, camera) &&
           RectMask::PassesMasks(Owner(), screen, camera);
}

} // namespace Engine
