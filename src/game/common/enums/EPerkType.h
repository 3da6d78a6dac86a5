// EPerkType: the ability perks a card can grant in a battle. The values are part of event payloads and of
// the card sheet and never change.
#pragma once

#include <cstdint>

namespace Common::Enums {

enum class EPerkType : std::int32_t
{
    ExtraDiceOneTime = 0,
    ExtraDiceStage = 1,
    UnseenArrow = 2,
    DoubleShootStage = 3,
    UnseenArrowStage = 4,
    FreezerArrow = 5,
    PoisonousArrowWave = 6,
    HaloArmor = 7,
    MaxHp = 8,
    HpRegen = 9,
};

} // namespace Common::Enums
