// Ray: a half line from an origin along a direction, used by camera picking and physics raycasts. The
// direction is kept unit length (a zero direction stays zero and hits nothing).
#pragma once

#include "engine/scene/Math.h"

namespace Engine {

struct Ray
{
    Ray() = default;
    Ray(Vector3 from, Vector3 along) : origin(from), direction(Normalised(along)) {}

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 Point(float distance) const { return origin + direction * distance; }

private:
    static Vector3 Normalised(Vector3 v)
    {
        const float length = glm::length(v);
        return length > 1e-12f ? v / length : Vector3(0.0f);
    }
};

} // namespace Engine
