// DrawList: one frame's picture as plain data, back to front. The painters (WorldPainter, CanvasPainter)
// read the scene and append to it; SdlPainter turns it into pixels. Nothing here knows SDL, so what a frame
// shows can be checked without a display.
//
// Positions are screen pixels with the origin at the bottom-left corner and y up, as Screen and Camera
// use them. Every item is a list of triangles (three vertices each). An item with a text key is textured
// with that text rendered white at that pixel size: its uv coordinates run over the rendered text (0..1)
// and the vertex colours tint it. Items without a text key are flat colour.
#pragma once

#include "engine/scene/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct DrawVertex
{
    Vector2 position{0.0f};
    Color color;
    Vector2 uv{0.0f};
};

struct TextKey
{
    std::string text; // UTF-8, one line
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextKey&) const = default;
};

struct DrawItem
{
    std::vector<DrawVertex> triangles;
    std::optional<TextKey> text;
};

class DrawList
{
public:
    const std::vector<DrawItem>& Items() const { return _items; }
    bool IsEmpty() const { return _items.empty(); }
    void Clear() { _items.clear(); }

    // Flat triangles; a trailing partial triangle is dropped. Nothing is added for an empty list.
    void AddTriangles(std::vector<DrawVertex> triangles);
    void AddText(std::vector<DrawVertex> triangles, TextKey key);
    // Two triangles covering the axis-aligned rect (a camera's clear, a backdrop).
    void AddRect(float x, float y, float width, float height, Color color);

private:
    std::vector<DrawItem> _items;
};

} // namespace Engine
