/*
 * Appends items in call order, which is their drawing order, and drops those that would show
 * nothing.
 */
#include "engine/backend/window/DrawList.h"

namespace Engine {

void DrawList::AddTriangles(std::vector<DrawVertex> triangles)
{
    // Eight vertices become six, so readers can step through in threes.
    triangles.resize(triangles.size() - triangles.size() % 3);
    if (!triangles.empty()) {
        _items.push_back(DrawItem{std::move(triangles), std::nullopt});
    }
}

void DrawList::AddText(std::vector<DrawVertex> triangles, TextKey key)
{
    triangles.resize(triangles.size() - triangles.size() % 3);
    // Text without characters or with a size of zero or less is dropped, along with its triangles.
    if (!triangles.empty() && !key.text.empty() && key.pixelSize > 0) {
        _items.push_back(DrawItem{std::move(triangles), std::move(key)});
    }
}

void DrawList::AddRect(float x, float y, float width, float height, Color color)
{
    const DrawVertex a{{x, y}, color, {0, 0}};
    const DrawVertex b{{x + width, y}, color, {1, 0}};
    const DrawVertex c{{x + width, y + height}, color, {1, 1}};
    const DrawVertex d{{x, y + height}, color, {0, 1}};
    AddTriangles({a, b, c, a, c, d});
}

} // namespace Engine
