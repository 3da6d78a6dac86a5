// PlayerbagRow: one row of the generated table PlayerbagCollection, player bags; the game reads nothing of
// it. The fields are the sheet's columns, in the sheet's order, under the sheet's own names (the JSON keys
// of the table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct PlayerbagRow
{
    std::int32_t bagid = 0;
    std::string bagname;
    std::string items;

    MORVESSA_JSON_FIELDS(bagid, bagname, items)
};

} // namespace Tabulor::Generated
