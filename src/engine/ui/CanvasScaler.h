// CanvasScaler: how big interface units are on the screen, on a root canvas's object.
//
// ConstantPixelSize keeps a fixed scale factor. ScaleWithScreenSize scales a layout made for a reference
// resolution (the game's is portrait 1080x1920) to the actual screen: the factor is the weighted
// geometric mean of width/referenceWidth and height/referenceHeight, the weight being the match: 0 scales
// by width alone, 1 by height alone. World canvases ignore the scaler.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

class Canvas;

enum class ScaleMode
{
    ConstantPixelSize,
    ScaleWithScreenSize,
};

class CanvasScaler : public Component
{
public:
    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 resolution) { _reference = resolution; }
    // In [0, 1]; values outside are clamped.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return _constant; }
    void SetConstantScaleFactor(float factor) { _constant = factor; }

    // The factor for a target of this many pixels.
    float ScaleFactorFor(Vector2 pixels) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _reference{1080.0f, 1920.0f};
    float _match = 0.0f;
    float _constant = 1.0f;
};

} // namespace Engine
