/*
 * Checks the seeded random generator: equal seeds give equal sequences, ranges keep to their
 * bounds, and the shared instance behaves like a local one. Seeds are fixed throughout, so even
 * the statistical check gives the same result on each run.
 */
#include "engine/random/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using Engine::Random;

TEST(Random, SameSeedSameSequence)
{
    Random a(42);
    Random b(42);
    Random c(43);
    std::vector<std::uint64_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        // One difference in 100 draws is enough, since single values of two sequences may
        // coincide.
        differs |= x != c.Next();
        first.push_back(x);
    }
    EXPECT_TRUE(differs);
    // Seeding again restarts the sequence from its beginning, whatever was drawn before.
    a.Seed(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Next(), first[static_cast<std::size_t>(i)]);

    // The sequence is part of what a seeded run reproduces, on any compiler: pin its start.
    Random pinned(1);
    EXPECT_EQ(pinned.Next(), 0xb3f2af6d0fc710c5ull);
}

TEST(Random, RangesStayInsideTheirBounds)
{
    Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) {
        // The upper bound is excluded for integers: -3 to 3 makes seven values.
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        ++seen[value];
        // The width of this range is 2^32 - 1, which overflows an int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const float f = random.Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // Every value of the range comes out, each near its share (2857 of 20000).
    ASSERT_EQ(seen.size(), 7u);
    // Allows about a tenth either way, so 2557 to 3157 draws per value.
    for (const auto& [value, count] : seen)
        EXPECT_NEAR(count, 20000 / 7, 300) << value;

    // An empty or reversed integer range gives its first bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(1.0f, 1.0f), 1.0f);
    const float reversed = random.Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(Random, SharedIsOneInstance)
{
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
    Random::Shared().Seed(9);
    Random local(9);
    EXPECT_EQ(Random::Shared().Range(0, 1000), local.Range(0, 1000));
}

} // namespace
