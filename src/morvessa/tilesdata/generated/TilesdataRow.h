// TilesdataRow: one row of the generated table TilesdataCollection, tile kinds by group and index; the game
// reads nothing of it. The fields are the sheet's columns, in the sheet's order, under the sheet's own names
// (the JSON keys of the table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct TilesdataRow
{
    std::int32_t groupindex = 0;
    std::int32_t tileindex = 0;
    std::string tiletype;

    MORVESSA_JSON_FIELDS(groupindex, tileindex, tiletype)
};

} // namespace Tabulor::Generated
