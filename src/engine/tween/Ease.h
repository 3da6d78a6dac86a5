// Ease curves: how a tween's progress (0 at its start, 1 at its end) is shaped in between.
//
// Every curve maps 0 to 0 and 1 to 1. The back curves overshoot (an out-back ease passes its end value
// and settles back; an in-back ease first pulls back below its start) by the standard 1.70158 overshoot,
// scaled by 1.525 for the in-out form. Progress outside [0, 1] is clamped before the curve is applied.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress for linear progress t.
float EaseValue(Ease ease, float t);

// The curve's name as written here ("OutBack"), for logs and data files.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace Engine
