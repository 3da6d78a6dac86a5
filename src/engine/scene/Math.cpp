#include "engine/scene/Math.h"

#include <cmath>

namespace Engine::Math {
namespace {

float Wrap360(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Values within rounding of a full turn read as 0.
    if (wrapped >= 360.0f - 1e-4f) {
        wrapped = 0.0f;
    }
    return wrapped;
}

} // namespace

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const float length = glm::length(axis);
    if (length <= 0.0f) {
        return Identity();
    }
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quaternion FromEuler(Vector3 degrees)
{
    // Z first, then X, then Y: q = qy * qx * qz.
    const Quaternion qx = glm::angleAxis(glm::radians(degrees.x), Right);
    const Quaternion qy = glm::angleAxis(glm::radians(degrees.y), Up);
    const Quaternion qz = glm::angleAxis(glm::radians(degrees.z), Forward);
    return glm::normalize(qy * qx * qz);
}

Vector3 ToEuler(Quaternion rotation)
{
    // For R = Ry * Rx * Rz: m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x, m10 = cos x sin z,
    // m11 = cos x cos z (row, column). glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const float length = glm::length(forward);
    if (length <= 1e-12f) {
        return Identity();
    }
    const Vector3 f = forward / length;
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) <= 1e-6f) {
        // Up is parallel to forward: pick any right-angle axis.
        r = glm::cross(std::abs(f.y) < 0.9f ? Up : Right, f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f); // columns: local X, Y, Z in world space
    return glm::normalize(glm::quat_cast(basis));
}

Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace Engine::Math
