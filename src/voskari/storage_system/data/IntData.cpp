/*
 * Stores a number above three low bits and fills those from one locked generator.
 */
#include "voskari/storage_system/data/IntData.h"

#include "engine/random/Random.h"

#include <mutex>

namespace Voskari::StorageSystem::Data {

std::uint32_t IntData::NextSalt()
{
    static std::mutex mutex;
    static Engine::Random RANDOM;
    std::lock_guard lock(mutex);
    return static_cast<std::uint32_t>(RANDOM.Range(1, 8));
}

void IntData::DataValue(std::uint32_t value)
{
    data = (value << 3) | (data & ~VALUE_FILTER);
    // Writing 5 with salt 3 over zero stores 43, which reads back as 5.
    data |= NextSalt();
}

} // namespace Voskari::StorageSystem::Data
