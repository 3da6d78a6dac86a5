// Sprite: a named picture. The game ships no art, so a sprite is a description (a shape, a fill colour and
// a glyph drawn on it) that the window backend paints; the headless backend only keeps the data. Sprites
// come from the sprite library (SpriteLibrary), which owns them for the whole run, so a `const Sprite*` may
// be kept anywhere. Width and height are the native size in pixels.
#pragma once

#include "engine/scene/Math.h"

#include <string>

namespace Engine {

enum class SpriteShape
{
    Rect,
    RoundRect,
    Circle,
    Ring,
    Diamond,
    Triangle,
    Star,
};

struct Sprite
{
    std::string name;
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::White();
    std::string glyph; // UTF-8, may be empty
    Color glyphColor = Color::White();
    float width = 100.0f;
    float height = 100.0f;
    float pixelsPerUnit = 100.0f;
};

} // namespace Engine
