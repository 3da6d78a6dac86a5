/*
 * Expands a 64-bit seed into four state words and draws every number from them. Next advances the
 * state, and both Range overloads and Value use the high bits of its result. Each draw moves the
 * shared sequence on, so results depend on the order and number of calls: the integer Range may
 * take several draws, or none when its range is empty.
 */
#include "engine/random/Random.h"

#include <chrono>

namespace Engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    // k must stay within 1 to 63, because shifting a 64-bit value by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random()
    : Random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{}

Random::Random(std::uint64_t seed)
{
    Seed(seed);
}

void Random::Seed(std::uint64_t seed)
{
    // SplitMix64 steps this copy and gives different words for different steps, so at most one of
    // the four is zero. An all-zero state would make Next return 0 forever.
    std::uint64_t mix = seed;
    for (auto& word : _state)
        word = SplitMix64(mix);
}

std::uint64_t Random::Next()
{
    // The result comes from the state before the update below.
    const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Widened first because the difference can overflow int: the full int range gives a span of
    // 4294967295.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    std::uint64_t draw = Next() >> 32;
    std::uint64_t product = draw * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, the count of low words to reject. For span 6 it is 4, so low
        // values 0 to 3 are redrawn. It is always below span, so the outer test skips the division
        // for most draws.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            draw = Next() >> 32;
            product = draw * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // The high half is the offset, 0 to span - 1: draw 0xC0000000 with span 6 gives 4.5 * 2^32, so
    // offset 4.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Random::Value()
{
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float maxInclusive)
{
    const float value = min + (maxInclusive - min) * Value();
    // Rounding of the product can step one unit past an end.
    const float low = min < maxInclusive ? min : maxInclusive;
    const float high = min < maxInclusive ? maxInclusive : min;
    return value < low ? low : (value > high ? high : value);
}

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

} // namespace Engine
