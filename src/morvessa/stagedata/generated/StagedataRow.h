// StagedataRow: one row of the generated table StagedataCollection, the stage sheet: one row per wave of a
// stage, in wave order; a stage's board size and reward stand on some of its rows. The fields are the
// sheet's columns, in the sheet's order, under the sheet's own names (the JSON keys of the table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct StagedataRow
{
    std::int32_t stage = 0;
    std::int32_t wave = 0;
    std::string enemyid;
    std::int32_t coinreward = 0;
    std::int32_t hp = 0;
    std::int32_t damage = 0;
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::int32_t stagereward = 0;

    MORVESSA_JSON_FIELDS(stage, wave, enemyid, coinreward, hp, damage, column, row, stagereward)
};

} // namespace Tabulor::Generated
