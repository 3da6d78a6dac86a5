// EGameEventType: the kind of one event of a gate in the meta data. Nothing in the game reads it yet.
#pragma once

#include <cstdint>

namespace Services::Data::Meta {

enum class EGameEventType : std::int32_t
{
    Unknown = 0,
    Battle = 1,
    Shop = 2,
    DealDevil = 3,
    ThreeChests = 4,
};

} // namespace Services::Data::Meta
