// TilesdataCollection: the generated table of TilesdataRow rows, a data object fetched by its name
// "TilesdataCollection" (assets/tables/TilesdataCollection.json).
#pragma once

#include "morvessa/tilesdata/generated/TilesdataRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class TilesdataCollection final : public Quillon::Core::Tabulor::Data::DataCollection<TilesdataRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "TilesdataCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
