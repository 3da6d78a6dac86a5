// EArrowEffectType: the effects that ride on the hero's arrow.
#pragma once

#include <cstdint>

namespace Managements::Gameplay::VFX {

enum class EArrowEffectType : std::int32_t
{
    None = 0,
    Fire = 1,
    Poison = 2,
    Ice = 3,
};

} // namespace Managements::Gameplay::VFX
