// HeroUpgradeEntry: the bought level of one item (JSON keys "ItemID" and "Level").
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Services::Data::HeroUpgrade {

struct HeroUpgradeEntry
{
    std::string ItemID;
    std::int32_t Level = 0;

    MORVESSA_JSON_FIELDS(ItemID, Level)
};

} // namespace Services::Data::HeroUpgrade
