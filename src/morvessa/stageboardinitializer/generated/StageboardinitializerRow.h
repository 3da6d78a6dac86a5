// StageboardinitializerRow: one row of the generated table StageboardinitializerCollection, the board sheet:
// the action tiles of a stage's bag (a tile kind by its ETileType member name, its value and how many). The
// fields are the sheet's columns, in the sheet's order, under the sheet's own names (the JSON keys of the
// table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct StageboardinitializerRow
{
    std::int32_t stage = 0;
    std::string type;
    float value = 0.0f;
    std::int32_t count = 0;
    std::string name;

    MORVESSA_JSON_FIELDS(stage, type, value, count, name)
};

} // namespace Tabulor::Generated
