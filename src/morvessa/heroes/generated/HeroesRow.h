// HeroesRow: one row of the generated table HeroesCollection, hero descriptions; the turn loop holds a
// reference and reads nothing of it. The fields are the sheet's columns, in the sheet's order, under the
// sheet's own names (the JSON keys of the table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct HeroesRow
{
    std::int32_t id = 0;
    std::string name;
    std::int32_t basehp = 0;
    std::int32_t basedamage = 0;
    std::string baseweapon;
    std::int32_t bagid = 0;
    std::int32_t dicenum = 0;
    std::string special;
    std::int32_t unlockstage = 0;
    std::int32_t price = 0;
    std::int32_t maxLvl = 0;
    std::int32_t lvluphppct = 0;
    std::int32_t lvlupdamagepct = 0;
    std::int32_t lvlupspecialpct = 0;
    std::string upgradeprice;

    MORVESSA_JSON_FIELDS(id, name, basehp, basedamage, baseweapon, bagid, dicenum, special, unlockstage,
                         price, maxLvl, lvluphppct, lvlupdamagepct, lvlupspecialpct, upgradeprice)
};

} // namespace Tabulor::Generated
