#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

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
    return *Owner().GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const
{
    for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->Owner().GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Graphic::IsDrawn() const
{
    return IsActiveAndEnabled() && GetCanvas() != nullptr;
}

bool Graphic::HitsScreenPoint(Vector2 screen) const
{
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !IsActiveAndEnabled()) {
        return false;
    }
    const Camera* camera = canvas->EventCamera();
    return RectPoints::RectangleContainsScreenPoint(Rect(), screen, camera) &&
           RectMask::PassesMasks(Owner(), screen, camera);
}

} // namespace Engine
