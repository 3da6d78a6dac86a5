// EStatType: the stat kinds of enhancement cards and pair rewards. The values are part of the event
// payloads and never change.
#pragma once

#include <cstdint>

namespace Common::Enums {

enum class EStatType : std::int32_t
{
    None = 0,
    attack = 1,
    health = 2,
    coin = 3,
};

} // namespace Common::Enums
