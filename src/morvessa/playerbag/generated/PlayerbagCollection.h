// PlayerbagCollection: the generated table of PlayerbagRow rows, a data object fetched by its name
// "PlayerbagCollection" (assets/tables/PlayerbagCollection.json).
#pragma once

#include "morvessa/playerbag/generated/PlayerbagRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class PlayerbagCollection final : public Quillon::Core::Tabulor::Data::DataCollection<PlayerbagRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "PlayerbagCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
