// LongData: a 64-bit value kept shifted left by three bits with random low bits, like IntData; the random
// 1 to 7 comes from the engine's shared generator (main thread). Values of 2^61 and above lose their high
// bits.
#pragma once

#include "engine/json/Json.h"
#include "engine/random/Random.h"

#include <cstdint>

namespace Voskari::StorageSystem::Data {

struct LongData
{
    static constexpr std::uint64_t VALUE_FILTER = 0xFFFFFFFFFFFFFFF8ull;

    std::uint64_t data = 0;

    std::uint64_t DataValue() const { return data >> 3; }
    void DataValue(std::uint64_t value)
    {
        data = (value << 3) | (data & ~VALUE_FILTER);
        data |= static_cast<std::uint64_t>(Engine::Random::Shared().Range(1, 8));
    }

    MORVESSA_JSON_FIELDS(data)
};

} // namespace Voskari::StorageSystem::Data
