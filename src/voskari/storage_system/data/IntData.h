// IntData: a 32-bit value kept shifted left by three bits with random low bits, so that the stored word
// never equals the number it holds. Each write ORs a random 1 to 7 into the low bits (they only gain set
// bits over successive writes); reading shifts them away. Values of 2^29 and above lose their high bits.
// The random numbers come from one generator shared by the process (guarded, so writes from several
// threads are safe).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace Voskari::StorageSystem::Data {

struct IntData
{
    static constexpr std::uint32_t VALUE_FILTER = 0xFFFFFFF8u;

    std::uint32_t data = 0;

    std::uint32_t DataValue() const { return data >> 3; }
    void DataValue(std::uint32_t value);

    // A number from 1 to 7 from the shared generator.
    static std::uint32_t NextSalt();

    MORVESSA_JSON_FIELDS(data)
};

} // namespace Voskari::StorageSystem::Data
