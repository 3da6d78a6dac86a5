// LeveldataCollection: the generated table of LeveldataRow rows, a data object fetched by its name
// "LeveldataCollection" (assets/tables/LeveldataCollection.json).
#pragma once

#include "morvessa/leveldata/generated/LeveldataRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class LeveldataCollection final : public Quillon::Core::Tabulor::Data::DataCollection<LeveldataRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "LeveldataCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
