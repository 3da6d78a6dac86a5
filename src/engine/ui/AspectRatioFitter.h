// AspectRatioFitter: keeps a rect at a width-to-height ratio.
//
// WidthControlsHeight sets the height from the width; HeightControlsWidth the width from the height;
// FitInParent makes the rect as large as fits inside the parent's rect and EnvelopeParent as small as
// covers it, both centred on the parent (anchors and pivot at the centre). None leaves the rect alone.
// The fit is applied when the ratio or mode changes, and by layout rebuilds when the sizes it depends on
// changed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

class RectTransform;

enum class AspectMode
{
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent,
};

class AspectRatioFitter : public Component
{
public:
    AspectRatioFitter();

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);
    float AspectRatio() const { return _ratio; }
    // Ratios of zero or less are refused (the old ratio stays).
    void SetAspectRatio(float ratio);

    // Fits now, or with force false only when the parent's size or the rect's own size changed since.
    void Apply(bool force = true);

private:
    void Fit(RectTransform& rect, Vector2 parentSize);

    Vector2 _fittedParent{-1.0f};
    Vector2 _fittedSize{-1.0f};
    AspectMode _mode = AspectMode::None;
    float _ratio = 1.0f;
};

} // namespace Engine
