// LeveldataRow: one row of the generated table LeveldataCollection, area and event layout of an older map;
// the game reads nothing of it. The fields are the sheet's columns, in the sheet's order, under the sheet's
// own names (the JSON keys of the table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct LeveldataRow
{
    std::string areaname;
    std::int32_t areaindex = 0;
    std::int32_t gateindex = 0;
    std::int32_t eventindex = 0;
    std::string eventname;
    std::string eventtype;
    std::int32_t coinreward = 0;
    std::int32_t tilex = 0;
    std::int32_t tiley = 0;
    std::int32_t groupindex = 0;

    MORVESSA_JSON_FIELDS(areaname, areaindex, gateindex, eventindex, eventname, eventtype, coinreward, tilex,
                         tiley, groupindex)
};

} // namespace Tabulor::Generated
