// TextLayout: places a label's styled runs in its rect: lines broken at newlines and, with word wrap, at
// spaces so that no line is wider than the rect (a single word wider than the rect keeps a line of its
// own and overflows); runs on one line share a baseline; the block is aligned in the rect as the label's
// alignment says. Text that does not fit in height overflows the rect, as it does on the device.
//
// Sizes are in the label's own (rect) units; `pixelsPerUnit` says how many screen pixels one unit is, and
// text is measured and rendered at the pixel size that gives (at least 1, at most MaxPixelSize).
#pragma once

#include "engine/backend/window/DrawList.h"
#include "engine/backend/window/TextMeasurer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace Engine {

struct PlacedText
{
    TextKey key; // what to render, at its pixel size
    Rect box;    // where it goes, in rect units (lower-left corner and size)
    Color color;
};

class TextLayout
{
public:
    static constexpr int MaxPixelSize = 400;

    static int PixelSize(float size, float pixelsPerUnit);

    static std::vector<PlacedText> Place(const std::vector<TextRun>& runs, Rect rect, TextAlignment alignment,
                                         bool wordWrap, float pixelsPerUnit, TextMeasurer& measurer);
};

} // namespace Engine
