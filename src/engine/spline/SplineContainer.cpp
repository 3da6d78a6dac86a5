/*
 * Turns the spline's local results into world space; Sample walks the curve through
 * EvaluatePosition.
 */
#include "engine/spline/SplineContainer.h"

#include <algorithm>

namespace Engine {

Vector3 SplineContainer::EvaluatePosition(float t) const
{
    return GetTransform().TransformPoint(_spline.Evaluate(t));
}

Vector3 SplineContainer::EvaluateTangent(float t) const
{
    const Vector3 direction = GetTransform().TransformVector(_spline.EvaluateTangent(t));
    // A near-zero length has no usable direction, so it gives zero instead of a division.
    const float length = glm::length(direction);
    return length > 1e-6f ? direction / length : Vector3(0.0f);
}

std::vector<Vector3> SplineContainer::Sample(int count) const
{
    // A count of 0 or less becomes 1, which keeps the division defined and yields both ends.
    count = std::max(count, 1);
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        points.push_back(EvaluatePosition(static_cast<float>(i) / static_cast<float>(count)));
    }
    return points;
}

} // namespace Engine
