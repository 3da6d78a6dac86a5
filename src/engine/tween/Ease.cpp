/*
 * Shapes clamped progress with closed-form curves and converts curve values to and from their
 * names. The power curves share three helpers that differ in the exponent, while the sine,
 * exponential and back curves are written out in the switch. A new curve needs a case there and an
 * entry in the name table.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

constexpr float Overshoot = 1.70158f;
constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;
constexpr float Pi = std::numbers::pi_v<float>;

// Both lookups scan this table, so a curve left out of it would be reported as "Linear" and could
// not be found by name.
constexpr std::array<std::pair<Ease, std::string_view>, 19> Names{{
    {Ease::Linear, "Linear"},         {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InSine, "InSine"},   {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InExpo, "InExpo"},   {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

float Power(float t, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float InPower(float t, int n)
{
    return Power(t, n);
}
float OutPower(float t, int n)
{
    return 1.0f - Power(1.0f - t, n);
}
// Each half is a half-size curve, meeting at 0.5. With n = 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and
// t = 0.75 gives 1 - 0.5^2 / 2 = 0.875.
float InOutPower(float t, int n)
{
    if (t < 0.5f) {
        return Power(2.0f * t, n) / 2.0f;
    }
    return 1.0f - Power(2.0f - 2.0f * t, n) / 2.0f;
}

} // namespace

float EaseValue(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InExpo:
        // The formula alone gives 2^-10, about 0.001, at t = 0, so the start is returned exactly.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        // Both ends are exact for the same reason as in the one-sided curves.
        if (t <= 0.0f || t >= 1.0f) {
            return t;
        }
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
        // Negative for small t: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
        return t * t * ((Overshoot + 1.0f) * t - Overshoot);
    case Ease::OutBack: {
        // u runs from -1 to 0, which mirrors the in-back curve: t = 0.5 gives about 1.088.
        const float u = t - 1.0f;
        return 1.0f + u * u * ((Overshoot + 1.0f) * u + Overshoot);
    }
    case Ease::InOutBack: {
        const float s = Overshoot * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    }
    // Reached for a value outside the enum, which then behaves as linear.
    return t;
}

std::string_view EaseName(Ease ease)
{
    for (const auto& [value, name] : Names) {
        if (value == ease) {
            return name;
        }
    }
    return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name)
{
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
