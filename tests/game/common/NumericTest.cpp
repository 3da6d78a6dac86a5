/*
 * Pins down the number rules of Common::Numeric with tables of inputs and expected results. Ties
 * round to the even neighbour, and results outside the 32-bit range stop at its nearest end. A NaN
 * becomes 0 when turned into an integer but stays NaN when rounded to a tenth. In the table tests
 * a failing row prints its input and the remaining rows still run.
 */
#include "game/common/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

namespace Numeric = Common::Numeric;

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
const double NAN_D = std::numeric_limits<double>::quiet_NaN();
const double INF_D = std::numeric_limits<double>::infinity();

// The factors 0.5, 1.5 and 2.5 are exact in binary, so the ties here are true ties and show the
// rounding rule rather than an error of representation.
TEST(NumericTest, ShotTotalsAreSinglePrecisionProductsRoundedHalfToEven)
{
    struct Case
    {
        std::int32_t attack;
        std::vector<float> multipliers;
        std::int32_t total;
    };
    const Case cases[] = {
        {10, {1.0f, 2.5f}, 25}, // attack tile 2.5
        {5, {1.0f, 1.5f}, 8},   // 7.5 -> 8
        {3, {1.0f, 1.5f}, 4},   // 4.5 -> 4
        {5, {1.5f, 1.0f}, 8},   // order of the two multipliers does not matter here
        {7, {}, 7},             // no multiplier: the plain attack
        {0, {2.5f}, 0},
        {1, {0.5f}, 0},         // 0.5 -> 0
        {3, {0.5f}, 2},         // 1.5 -> 2
        {1, {1.1f, 1.1f, 1.1f}, 1},
        {MAX, {2.0f}, MAX},     // past the range saturates
        {-3, {1.5f}, -4},       // -4.5 -> -4
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numeric::RoundedProduct(c.attack, c.multipliers), c.total)
            << "attack " << c.attack << " with " << c.multipliers.size() << " multipliers";
    }
    // Single precision, step by step: 0.1f * 3 is not the double product.
    EXPECT_EQ(Numeric::Product(1, {0.1f, 3.0f}), 0.1f * 3.0f);
}

// The rows at the edge differ in how they get there: 2147483647.4 rounds and truncates to MAX
// itself, while 2147483648.0 is one past it and saturates. -2147483648.6 truncates to MIN exactly,
// but rounds to one below it and is held at MIN.
TEST(NumericTest, RoundingTruncationAndSaturation)
{
    struct Case
    {
        double value;
        std::int32_t rounded;
        std::int32_t truncated;
    };
    const Case cases[] = {
        {2.5, 2, 2},   {3.5, 4, 3},   {-2.5, -2, -2}, {-3.5, -4, -3}, {0.5, 0, 0},
        {1.5, 2, 1},   {0.9, 1, 0},   {-0.9, -1, 0},  {2.4999, 2, 2}, {0.0, 0, 0},
        {NAN_D, 0, 0}, {INF_D, MAX, MAX}, {-INF_D, MIN, MIN},
        {1e20, MAX, MAX}, {-1e20, MIN, MIN}, {2147483647.4, MAX, MAX}, {2147483648.0, MAX, MAX},
        {-2147483648.6, MIN, MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numeric::RoundHalfEvenToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Numeric::TruncateToInt(c.value), c.truncated) << c.value;
    }
    // The largest float is far outside the integer range, where a plain cast would be undefined
    // behaviour, so the limit must be applied before converting.
    EXPECT_EQ(Numeric::TruncateToInt(std::numeric_limits<float>::max()), MAX);
}

// 0.25f is an exact tie and goes to 0.2, but 0.35f lies just under its tie and must give 0.3.
// Multiplying by ten in single precision would round it up to exactly 3.5, then to 4, and give
// 0.4.
TEST(NumericTest, OneDecimalRoundsTheFloatsExactValueHalfToEven)
{
    struct Case
    {
        float value;
        float rounded;
    };
    const Case cases[] = {
        {0.25f, 0.2f}, {0.75f, 0.8f}, {0.35f, 0.3f}, // 0.35f is 0.34999999...
        {2.5f, 2.5f},  {0.96f, 1.0f}, {-0.25f, -0.2f}, {1.04f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numeric::RoundHalfEvenToTenth(c.value), c.rounded) << c.value;
    }
    // NaN is not equal even to itself, so it cannot be a row of the table compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Numeric::RoundHalfEvenToTenth(std::numeric_limits<float>::quiet_NaN())));
}

} // namespace

namespace {

TEST(NumericTest, SumsOfStatsStopAtTheLimits)
{
    EXPECT_EQ(Common::Numeric::AddSaturating(2, 3), 5);
    EXPECT_EQ(Common::Numeric::AddSaturating(std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Common::Numeric::AddSaturating(std::numeric_limits<std::int32_t>::min(), -1),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Common::Numeric::SubtractSaturating(std::numeric_limits<std::int32_t>::min(), 1),
              std::numeric_limits<std::int32_t>::min());
    // Negating MIN has no 32-bit result, so a subtraction done as adding the negated value would
    // overflow here; the true difference, 2147483648, is one past MAX and stops there.
    EXPECT_EQ(Common::Numeric::SubtractSaturating(0, std::numeric_limits<std::int32_t>::min()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Common::Numeric::SubtractSaturating(7, 9), -2);
}

} // namespace
