// A seedable random number generator, the same numbers for the same seed on every machine and compiler.
//
// The generator is xoshiro256** seeded through splitmix64; ranges are drawn without modulo bias from our
// own code rather than the standard library's distributions, whose results differ between libraries.
// `Shared()` is the process's generator used by game code (seeded from the clock at start; tests and the
// headless run seed it). An instance is not safe to use from several threads at once; the shared one is
// meant for the main thread.
#pragma once

#include <array>
#include <cstdint>

namespace Engine {

class Random
{
public:
    Random();
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);

    // An integer in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive] (also when maxInclusive < min: then in [maxInclusive, min]).
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();

    // The next raw 64 bits.
    std::uint64_t Next();

    static Random& Shared();

private:
    std::array<std::uint64_t, 4> _state{};
};

} // namespace Engine
