// AbilityDataCollection: the card catalogue of a battle, the data object "AbilityDataCollection"
// (assets/data/AbilityDataCollection.json). Tile cards place an action tile, stat cards raise a stat, perk
// cards grant a perk for the level. Each entry carries the stage from which it is offered, its sprite, its
// title, its description (with "{value}" where the card's value goes) and its Value, the divisor of the
// card's arithmetic (never 0 in the shipped content; the code takes 0 as the smallest step, 1).
// Enum fields are written as their integer values.
#pragma once

#include "engine/json/Json.h"
#include "game/common/enums/EPerkType.h"
#include "game/common/enums/EStatType.h"
#include "game/managements/gameplay/board/ETileType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Data {

enum class EAbilityType : std::int32_t
{
    None = 0,
    attack = 1,
    health = 2,
    coin = 3,
};

enum class EAbilityCategory : std::int32_t
{
    Tile = 0,
    stat = 1,
    perk = 2,
};

struct CommonData
{
    std::int32_t MinStage = 0;
    std::string Sprite;
    std::string Description;
    std::string Title;
    std::int32_t Value = 0;

    MORVESSA_JSON_FIELDS(MinStage, Sprite, Description, Title, Value)
};

struct TileAbilityData
{
    Managements::Gameplay::ETileType TileType = Managements::Gameplay::ETileType::Blank;
    CommonData data;

    MORVESSA_JSON_FIELDS(TileType, data)
};

struct PerkAbilityData
{
    bool IsRepeatable = false;
    Common::Enums::EPerkType PerkType = Common::Enums::EPerkType::ExtraDiceOneTime;
    CommonData data;

    MORVESSA_JSON_FIELDS(IsRepeatable, PerkType, data)
};

struct StatAbilityData
{
    Common::Enums::EStatType StatType = Common::Enums::EStatType::None;
    CommonData data;

    MORVESSA_JSON_FIELDS(StatType, data)
};

// Describes the AbilityDatas array, which nothing reads.
struct AbilityData
{
    EAbilityType AbilityType = EAbilityType::None;
    std::int32_t MinStage = 0;
    std::string Sprite;
    std::string Description;
    std::string Title;

    MORVESSA_JSON_FIELDS(AbilityType, MinStage, Sprite, Description, Title)
};

struct AbilityDataList
{
    EAbilityCategory AbilityType = EAbilityCategory::Tile;
    std::vector<::Services::Data::AbilityData> AbilityData;

    MORVESSA_JSON_FIELDS(AbilityType, AbilityData)
};

struct AbilityDataCollection
{
    static constexpr std::string_view ASSET_NAME = "AbilityDataCollection";

    std::vector<AbilityDataList> AbilityDatas;
    std::vector<TileAbilityData> TileDatas;
    std::vector<PerkAbilityData> PerkDatas;
    std::vector<StatAbilityData> StatDatas;

    MORVESSA_JSON_FIELDS(AbilityDatas, TileDatas, PerkDatas, StatDatas)
};

} // namespace Services::Data
