// StagedataCollection: the generated table of StagedataRow rows, a data object fetched by its name
// "StagedataCollection" (assets/tables/StagedataCollection.json).
#pragma once

#include "morvessa/stagedata/generated/StagedataRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class StagedataCollection final : public Quillon::Core::Tabulor::Data::DataCollection<StagedataRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "StagedataCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
