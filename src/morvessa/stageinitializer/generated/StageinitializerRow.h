// StageinitializerRow: one row of the generated table StageinitializerCollection, an older stage set-up
// sheet, every column a real number; the game reads nothing of it. The fields are the sheet's columns, in
// the sheet's order, under the sheet's own names (the JSON keys of the table file).
#pragma once

#include "engine/json/Json.h"

namespace Tabulor::Generated {

struct StageinitializerRow
{
    float stage = 0.0f;
    float rows = 0.0f;
    float columns = 0.0f;
    float initialattacktiles = 0.0f;
    float attackvalue = 0.0f;
    float initialhptiles = 0.0f;
    float hpvalue = 0.0f;
    float initialcointiles = 0.0f;
    float coinvalue = 0.0f;
    float rewardcoin = 0.0f;

    MORVESSA_JSON_FIELDS(stage, rows, columns, initialattacktiles, attackvalue, initialhptiles, hpvalue,
                         initialcointiles, coinvalue, rewardcoin)
};

} // namespace Tabulor::Generated
