/*
 * Resizes a rect to keep a width-to-height ratio. The setters force a fit through Apply, which
 * reads the parent's size and passes it to Fit, then records both sizes so that an unforced call
 * can return early while they still match.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

AspectRatioFitter::AspectRatioFitter()
{
    if (Owner().GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

void AspectRatioFitter::SetMode(AspectMode mode)
{
    _mode = mode;
    NoteLayoutChange();
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    if (std::isfinite(ratio) && ratio > 0.0f) {
        _ratio = ratio;
        NoteLayoutChange();
        Apply();
    }
}

void AspectRatioFitter::Apply(bool force)
{
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || !IsEnabled()) {
        return;
    }
    const RectTransform* parentRect = rect->ParentRect();
    const Vector2 parentSize = parentRect != nullptr ? parentRect->Size() : Vector2(0.0f);
    if (!force && parentSize == _fittedParent && rect->Size() == _fittedSize) {
        return;
    }
    Fit(*rect, parentSize);
    _fittedParent = parentSize;
    // Read back after Fit, so the fitter's own resize is not taken for an outside change on the
    // next unforced call.
    _fittedSize = rect->Size();
}

void AspectRatioFitter::Fit(RectTransform& rect, Vector2 space)
{
    switch (_mode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rect.SetSizeWithCurrentAnchors(Axis::Vertical, rect.Size().x / _ratio);
        return;
    case AspectMode::HeightControlsWidth:
        rect.SetSizeWithCurrentAnchors(Axis::Horizontal, rect.Size().y * _ratio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        if (rect.ParentRect() == nullptr || space.x <= 0.0f || space.y <= 0.0f) {
            return;
        }
        // With ratio 2 in a 300x100 parent, 3 > 2 makes the parent wider: FitInParent takes the
        // height and gives 200x100, EnvelopeParent takes the width and gives 300x150.
        const bool wider = space.x / space.y > _ratio;
        const bool heightLeads = _mode == AspectMode::FitInParent ? wider : !wider;
        const Vector2 size =
            heightLeads ? Vector2(space.y * _ratio, space.y) : Vector2(space.x, space.x / _ratio);
        rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rect.SetPivot(Vector2(0.5f));
        rect.SetAnchoredPosition(Vector2(0.0f));
        rect.SetSizeDelta(size);
        return;
    }
    }
}

} // namespace Engine
