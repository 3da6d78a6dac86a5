// Balance arithmetic: sums and differences of 32-bit balances that stop at the int32 limits instead of
// wrapping (signed overflow is undefined behaviour).
#pragma once

#include <cstdint>
#include <limits>

namespace Services::Data::Economy::Arithmetic {

constexpr std::int32_t Clamp(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

constexpr std::int32_t Add(std::int32_t a, std::int32_t b)
{
    return Clamp(std::int64_t{a} + std::int64_t{b});
}

constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b)
{
    return Clamp(std::int64_t{a} - std::int64_t{b});
}

} // namespace Services::Data::Economy::Arithmetic
