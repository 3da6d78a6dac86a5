// Rich text: labels may colour, size and embolden parts of their text with tags:
//   <color=#RRGGBB> ... </color>   (also #RRGGBBAA, #RGB and the colour names of ColorText.h)
//   <size=45> ... </size>          (an absolute size; "<size=150%>" is relative to the size around it)
//   <b> ... </b>, <i> ... </i>
// Tags nest; a closing tag ends the innermost open tag of its kind; a closing tag with nothing open is
// ignored. Anything else between angle brackets, and a tag whose value cannot be read, is plain text.
#pragma once

#include "engine/scene/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextRun
{
    std::string text;
    Color color;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun&) const = default;
};

// The text cut into runs of one style; adjacent runs of the same style are merged, empty runs dropped.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize);
// The text without its tags.
std::string StripRichText(std::string_view text);

} // namespace Engine
