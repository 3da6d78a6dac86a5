// ECanvasType: which of the two interface canvases a screen is placed on. Callers keep the values in code.
#pragma once

namespace Voskari::UIDomain::Abstraction {

enum class ECanvasType
{
    MainCanvas = 0,
    ScreenCanvas = 1,
};

} // namespace Voskari::UIDomain::Abstraction
