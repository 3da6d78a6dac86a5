// Colours written as text, as sprite files and rich-text tags use them: "#RRGGBB" or "#RRGGBBAA"
// (hex digits in either case), "#RGB", or one of the names black, white, red, green, blue, yellow, cyan,
// magenta, orange, lime, grey/gray, clear. Anything else is not a colour.
#pragma once

#include "engine/scene/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::optional<Color> ParseColor(std::string_view text);
// "#RRGGBBAA", components rounded to 8 bits.
std::string FormatColor(Color color);

} // namespace Engine
