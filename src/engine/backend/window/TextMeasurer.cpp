#include "engine/backend/window/TextMeasurer.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

TextMetrics EstimatedTextMeasurer::Measure(std::string_view text, int pixelSize, bool /*bold*/,
                                           bool /*italic*/)
{
    // UTF-8 code points: continuation bytes are not counted.
    const auto glyphs = std::count_if(text.begin(), text.end(),
                                      [](char c) { return (static_cast<std::uint8_t>(c) & 0xC0u) != 0x80u; });
    const float size = static_cast<float>(pixelSize);
    return TextMetrics{static_cast<float>(glyphs) * size * 0.55f, size * 1.2f, size * 0.95f};
}

} // namespace Engine
