// CarddataRow: one row of the generated table CarddataCollection, card texts by category and kind; the game
// reads nothing of it. The fields are the sheet's columns, in the sheet's order, under the sheet's own names
// (the JSON keys of the table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct CarddataRow
{
    std::string category;
    std::string cardType;
    std::int32_t minStage = 0;
    std::string title;
    std::string description;

    MORVESSA_JSON_FIELDS(category, cardType, minStage, title, description)
};

} // namespace Tabulor::Generated
