// Numeric: the one place of the game's combat and reward arithmetic.
//
// Rules every caller relies on:
//  - Products are single precision and taken in the order given: float(x) * m1, then * m2, ... each step
//    rounded to float, exactly as the battle computes a shot.
//  - Rounding to a whole number goes to the nearest integer, a tie (a fraction of exactly one half) to the
//    even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. Rounding to one decimal does the same on the tenths of
//    the float's exact value (0.25f -> 0.2, 0.35f is 0.3499999... -> 0.3).
//  - Truncation cuts toward zero: 0.9 -> 0, -1.9 -> -1.
//  - Every conversion to a 32-bit integer saturates: values past the range give INT32_MAX or INT32_MIN,
//    +inf and -inf likewise, and NaN gives 0. No conversion is ever undefined behaviour; whole-number sums
//    of stats saturate the same way (AddSaturating, SubtractSaturating).
// None of this reads the floating-point rounding mode; the results are the same on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Common::Numeric {

// float(value) multiplied by each multiplier in turn, in single precision.
float Product(std::int32_t value, std::span<const float> multipliers);
float Product(std::int32_t value, std::initializer_list<float> multipliers);

// Nearest integer, ties to even, saturating (NaN gives 0).
std::int32_t RoundHalfEvenToInt(double value);
// Nearest tenth, ties to even; NaN and infinities come back unchanged.
float RoundHalfEvenToTenth(float value);
// Toward zero, saturating (NaN gives 0).
std::int32_t TruncateToInt(double value);

// a + b and a - b, stopping at the 32-bit limits instead of overflowing.
std::int32_t AddSaturating(std::int32_t a, std::int32_t b);
std::int32_t SubtractSaturating(std::int32_t a, std::int32_t b);

// The shot rule: round-half-even of float(attack) * m1 * ... * mk in single precision.
inline std::int32_t RoundedProduct(std::int32_t value, std::span<const float> multipliers)
{
    return RoundHalfEvenToInt(Product(value, multipliers));
}
inline std::int32_t RoundedProduct(std::int32_t value, std::initializer_list<float> multipliers)
{
    return RoundHalfEvenToInt(Product(value, multipliers));
}

} // namespace Common::Numeric
