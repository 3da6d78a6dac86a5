/*
 * Converts the line's points to world space when they are stored locally, and derives the bounding
 * box from the converted points. The box follows the points alone and does not include the line's
 * width.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace Engine {

void LineRenderer::SetPosition(std::size_t index, Vector3 point)
{
    if (index < _points.size()) {
        _points[index] = point;
    }
}

std::vector<Vector3> LineRenderer::WorldPoints() const
{
    if (_worldSpace) {
        return _points;
    }
    std::vector<Vector3> world;
    world.reserve(_points.size());
    for (const Vector3& point : _points) {
        world.push_back(GetTransform().TransformPoint(point));
    }
    return world;
}

Bounds LineRenderer::WorldBounds() const
{
    const auto points = WorldPoints();
    if (points.empty()) {
        // Without points the infinities below would combine into NaN, so a zero-size box at the
        // object's position is returned.
        return Bounds{GetTransform().Position(), Vector3(0.0f)};
    }
    Vector3 low(INFINITY);
    Vector3 high(-INFINITY);
    for (const Vector3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds{(low + high) / 2.0f, (high - low) / 2.0f};
}

} // namespace Engine
