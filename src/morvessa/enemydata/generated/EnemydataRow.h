// EnemydataRow: one row of the generated table EnemydataCollection, enemy descriptions; the game reads
// nothing of it. The fields are the sheet's columns, in the sheet's order, under the sheet's own names (the
// JSON keys of the table file).
#pragma once

#include "engine/json/Json.h"

#include <string>

namespace Tabulor::Generated {

struct EnemydataRow
{
    float id = 0.0f;
    std::string name;
    std::string type;
    std::string spell;

    MORVESSA_JSON_FIELDS(id, name, type, spell)
};

} // namespace Tabulor::Generated
