// ETextPanelPosition: where a tutorial text panel stands on the screen (the overlay's four anchors).
#pragma once

#include <cstdint>

namespace Tutorials {

enum class ETextPanelPosition : std::int32_t
{
    MiddleTop = 0,
    Down = 1,
    Middle = 2,
    Top = 3,
};

} // namespace Tutorials
