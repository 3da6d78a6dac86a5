// PoolData: a packed 32-bit record of a pool count (bits 0-9), a type id (bits 10-20) and a subtype id
// (bits 21-31). Each setter changes only its own bits.
#pragma once

#include <cstdint>

namespace Voskari::PoolDomain::Data {

class PoolData
{
public:
    static constexpr std::uint32_t POOL_COUNT_FILTER = 1023;
    static constexpr int UNIQUE_ID_SHIFT_COUNT = 10;
    static constexpr int SUBTYPE_ID_SHIFT_FILTER = 21;

    std::uint32_t PoolCount() const { return _behviourData & POOL_COUNT_FILTER; }
    void SetPoolCount(std::uint32_t value) { Set(value, 0, POOL_COUNT_FILTER); }
    std::uint32_t TypeUniqueId() const { return (_behviourData >> UNIQUE_ID_SHIFT_COUNT) & kElevenBits; }
    void SetTypeUniqueId(std::uint32_t value) { Set(value, UNIQUE_ID_SHIFT_COUNT, kElevenBits); }
    std::uint32_t SubTypeId() const { return (_behviourData >> SUBTYPE_ID_SHIFT_FILTER) & kElevenBits; }
    void SetSubTypeId(std::uint32_t value) { Set(value, SUBTYPE_ID_SHIFT_FILTER, kElevenBits); }

private:
    static constexpr std::uint32_t kElevenBits = 0x7FF;

    void Set(std::uint32_t value, int shift, std::uint32_t mask)
    {
        _behviourData = (_behviourData & ~(mask << shift)) | ((value & mask) << shift);
    }

    std::uint32_t _behviourData = 0;
};

} // namespace Voskari::PoolDomain::Data
