// TextMeasurer: how large a piece of text comes out in the window's font, in pixels. The font library
// answers for the real font; EstimatedTextMeasurer stands in when there is no font (and in tests): every
// glyph 0.55 of the size wide, lines 1.2 of it tall, the baseline 0.95 of it below the top, as the
// labels' own size estimate assumes. Text is one line of UTF-8.
#pragma once

#include <string_view>

namespace Engine {

struct TextMetrics
{
    float width = 0.0f;
    float height = 0.0f; // the font's line height at that size
    float ascent = 0.0f; // from the top of the line to the baseline
};

class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual TextMetrics Measure(std::string_view text, int pixelSize, bool bold, bool italic) = 0;
};

class EstimatedTextMeasurer final : public TextMeasurer
{
public:
    TextMetrics Measure(std::string_view text, int pixelSize, bool bold, bool italic) override;
};

} // namespace Engine
