// HeroesCollection: the generated table of HeroesRow rows, a data object fetched by its name
// "HeroesCollection" (assets/tables/HeroesCollection.json).
#pragma once

#include "morvessa/heroes/generated/HeroesRow.h"
#include "quillon/tabulor/DataCollection.h"

#include <string_view>

namespace Tabulor::Generated {

class HeroesCollection final : public Quillon::Core::Tabulor::Data::DataCollection<HeroesRow>
{
public:
    static constexpr std::string_view ASSET_NAME = "HeroesCollection";

    using DataCollection::DataCollection;
};

} // namespace Tabulor::Generated
