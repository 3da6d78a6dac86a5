/*
 * Turns a target's pixel size into a canvas scale factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    _match = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
}

float CanvasScaler::ScaleFactorFor(Vector2 pixels) const
{
    if (_mode == ScaleMode::ConstantPixelSize || _reference.x <= 0.0f || _reference.y <= 0.0f ||
        pixels.x <= 0.0f || pixels.y <= 0.0f) {
        // Sizes of zero or less have no usable logarithm, so they give 1.
        return _mode == ScaleMode::ConstantPixelSize ? _constant : 1.0f;
    }
    // For 2160x1920 against 1080x1920 the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    const float logWidth = std::log2(pixels.x / _reference.x);
    const float logHeight = std::log2(pixels.y / _reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

} // namespace Engine
