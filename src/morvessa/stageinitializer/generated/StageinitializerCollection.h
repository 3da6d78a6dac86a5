// StageinitializerCollection: the generated table of StageinitializerRow rows, a data object fetched by its
// name "StageinitializerCollection" (assets/tables/StageinitializerCollection.json).
#pragma once

#include "morvessa/stageinitializer/generated/StageinitializerRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class StageinitializerCollection final
    : public Quillon::Core::Tabulor::Data::DataCollection<StageinitializerRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "StageinitializerCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
