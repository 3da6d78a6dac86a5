// EquipmentlevelupdataRow: one row of the generated table EquipmentlevelupdataCollection, the hero's
// equipment levels: what each level of an item adds and costs, and from which stage it is offered. The
// fields are the sheet's columns, in the sheet's order, under the sheet's own names (the JSON keys of the
// table file).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tabulor::Generated {

struct EquipmentlevelupdataRow
{
    std::string itemid;
    std::string upgradetype;
    std::int32_t level = 0;
    std::int32_t value = 0;
    std::int32_t price = 0;
    std::string name;
    std::string description;
    std::int32_t minstage = 0;

    MORVESSA_JSON_FIELDS(itemid, upgradetype, level, value, price, name, description, minstage)
};

} // namespace Tabulor::Generated
