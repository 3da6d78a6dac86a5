// EnemydataCollection: the generated table of EnemydataRow rows, a data object fetched by its name
// "EnemydataCollection" (assets/tables/EnemydataCollection.json).
#pragma once

#include "morvessa/enemydata/generated/EnemydataRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class EnemydataCollection final : public Quillon::Core::Tabulor::Data::DataCollection<EnemydataRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "EnemydataCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
