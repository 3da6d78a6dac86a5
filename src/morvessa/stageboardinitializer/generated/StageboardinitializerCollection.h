// StageboardinitializerCollection: the generated table of StageboardinitializerRow rows, a data object
// fetched by its name "StageboardinitializerCollection"
// (assets/tables/StageboardinitializerCollection.json).
#pragma once

#include "morvessa/stageboardinitializer/generated/StageboardinitializerRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class StageboardinitializerCollection final
    : public Quillon::Core::Tabulor::Data::DataCollection<StageboardinitializerRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "StageboardinitializerCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
