#include "game/common/Numeric.h"

#include <cmath>
#include <limits>

namespace Common::Numeric {

namespace {

constexpr double INT_MIN_D = static_cast<double>(std::numeric_limits<std::int32_t>::min());
constexpr double INT_MAX_D = static_cast<double>(std::numeric_limits<std::int32_t>::max());

// value is whole (or NaN / infinite); every double of the 32-bit range converts exactly.
std::int32_t ClampWhole(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= INT_MIN_D) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= INT_MAX_D) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

// Nearest whole double, ties to even, without the rounding mode.
double RoundHalfEven(double value)
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    const double fraction = value - floor; // exact for doubles of this magnitude
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

float Product(std::int32_t value, std::span<const float> multipliers)
{
    float result = static_cast<float>(value);
    for (const float multiplier : multipliers) {
        result = result * multiplier;
    }
    return result;
}

float Product(std::int32_t value, std::initializer_list<float> multipliers)
{
    return Product(value, std::span<const float>(multipliers.begin(), multipliers.size()));
}

std::int32_t RoundHalfEvenToInt(double value)
{
    return ClampWhole(RoundHalfEven(value));
}

float RoundHalfEvenToTenth(float value)
{
    if (!std::isfinite(value)) {
        return value;
    }
    // A float times 10 is exact in double, so a tie here is a tie of the float's exact value.
    const double tenths = RoundHalfEven(static_cast<double>(value) * 10.0);
    return static_cast<float>(tenths / 10.0);
}

std::int32_t TruncateToInt(double value)
{
    return ClampWhole(std::trunc(value));
}

std::int32_t AddSaturating(std::int32_t a, std::int32_t b)
{
    return ClampWhole(static_cast<double>(a) + static_cast<double>(b));
}

std::int32_t SubtractSaturating(std::int32_t a, std::int32_t b)
{
    return ClampWhole(static_cast<double>(a) - static_cast<double>(b));
}

} // namespace Common::Numeric
