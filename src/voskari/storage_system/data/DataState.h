// DataState: two 30-bit unsigned numbers packed in one 64-bit word: LastValue in bits 2 to 31 and NewValue
// in bits 34 to 63. Bits 0, 1, 32 and 33 stay 0. Higher bits of a written value are lost.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace Voskari::StorageSystem::Data {

struct DataState
{
    static constexpr std::uint64_t PART1_FILTER = 0xFFFFFFFCull;
    static constexpr std::uint64_t PART2_FILTER = 0xFFFFFFFC00000000ull;

    std::uint64_t data = 0;

    DataState() = default;
    DataState(std::uint32_t newValue, std::uint32_t lastValue)
        : data((static_cast<std::uint64_t>(newValue) << 34) |
               ((static_cast<std::uint64_t>(lastValue) << 2) & 0xFFFFFFFFull))
    {}

    std::uint64_t LastValue() const { return (data >> 2) & 0x3FFFFFFFull; }
    void LastValue(std::uint64_t value) { data = (data & ~0xFFFFFFFFull) | ((value << 2) & 0xFFFFFFFFull); }

    std::uint64_t NewValue() const { return data >> 34; }
    void NewValue(std::uint64_t value) { data = (data & 0x3FFFFFFFFull) | (value << 34); }

    MORVESSA_JSON_FIELDS(data)
};

} // namespace Voskari::StorageSystem::Data
