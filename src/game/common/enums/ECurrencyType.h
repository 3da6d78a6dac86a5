// ECurrencyType: the game's currencies. Saved as the integer value, so the values never change.
#pragma once

#include <cstdint>

namespace Common::Enums {

enum class ECurrencyType : std::int32_t
{
    None = 0,
    Crystal = 1,
    Coin = 2,
};

} // namespace Common::Enums
