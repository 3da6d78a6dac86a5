// CarddataCollection: the generated table of CarddataRow rows, a data object fetched by its name
// "CarddataCollection" (assets/tables/CarddataCollection.json).
#pragma once

#include "morvessa/carddata/generated/CarddataRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class CarddataCollection final : public Quillon::Core::Tabulor::Data::DataCollection<CarddataRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "CarddataCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
