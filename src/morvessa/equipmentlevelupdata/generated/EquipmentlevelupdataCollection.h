// EquipmentlevelupdataCollection: the generated table of EquipmentlevelupdataRow rows, a data object fetched
// by its name "EquipmentlevelupdataCollection" (assets/tables/EquipmentlevelupdataCollection.json).
#pragma once

#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class EquipmentlevelupdataCollection final
    : public Quillon::Core::Tabulor::Data::DataCollection<EquipmentlevelupdataRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "EquipmentlevelupdataCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
