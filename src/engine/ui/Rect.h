// Rect: an axis-aligned rectangle given by its lower-left corner (x, y) and its size. Interface layout
// works in these: a rect transform's rect is expressed in its own local space with the pivot at the
// origin, so x = -pivot.x * width and y = -pivot.y * height. A width or height below zero is allowed
// (an empty or inverted rect contains no point).
#pragma once

namespace Engine {

struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    float CenterX() const { return x + width / 2.0f; }
    float CenterY() const { return y + height / 2.0f; }

    // Edges count as inside, so a point on the border of two touching rects hits both.
    bool Contains(float px, float py) const
    {
        return width >= 0.0f && height >= 0.0f && px >= x && px <= x + width && py >= y && py <= y + height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
