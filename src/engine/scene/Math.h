// The engine's vector, quaternion, matrix and colour types, and the few conversions the scene graph uses.
//
// Space is left-handed with +Y up and +Z forward (a camera at the origin looks down +Z, +X is right).
// Vectors, quaternions and matrices are glm's (Quaternion's constructor takes w first: Quaternion(w, x,
// y, z)). Euler angles are in degrees and apply about Z first, then X, then Y; angles read back from a
// rotation lie in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// An RGBA colour with components in [0, 1] (values outside are kept, not clamped).
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    constexpr bool operator==(const Color&) const = default;
};

namespace Math {

inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};

inline Quaternion Identity()
{
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quaternion FromEuler(Vector3 degrees);
// Euler angles in degrees, each in [0, 360), that FromEuler turns back into the same rotation.
Vector3 ToEuler(Quaternion rotation);
// The rotation whose +Z looks along forward with +Y as close to up as possible; identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
// Rotation of degrees about an axis (the axis need not be normalised).
Quaternion AngleAxis(float degrees, Vector3 axis);

Color Lerp(Color a, Color b, float t);

} // namespace Math
} // namespace Engine
