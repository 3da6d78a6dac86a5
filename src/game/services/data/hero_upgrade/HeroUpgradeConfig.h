// The hero upgrade catalogue: upgradeable items, each with its levels (price, bonus, stage requirement,
// icon, physical-upgrade flag), and the data asset "HeroUpgradeConfig" that carries what the upgrade
// sheet lacks.
//
// Only Level, Icon, MinStage and PhysicalUpgrade of a level and ItemID and Levels of an item are stored in
// the asset; the other members come from the sheet when the catalogue is built, so an item read from the
// asset alone is HP with levels of price and value 0. An icon is a sprite name of the sprite library
// (empty: no icon).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Data::HeroUpgrade {

enum class HeroUpgradeType : std::int32_t
{
    HP = 0,
    Attack = 1,
};

struct HeroUpgradeLevel
{
    std::int32_t Level = 0;
    std::string Icon;
    // Stages that must have been passed before this level's bonus counts.
    std::int32_t MinStage = 0;
    bool PhysicalUpgrade = false;

    std::string Name;
    std::string Description;
    std::int32_t Price = 0;
    // Health or attack points this level gives (not the difference from the level below).
    std::int32_t Value = 0;

    MORVESSA_JSON_FIELDS(Level, Icon, MinStage, PhysicalUpgrade)
};

struct HeroUpgradeItem
{
    std::string ItemID;
    HeroUpgradeType UpgradeType = HeroUpgradeType::HP;
    std::vector<HeroUpgradeLevel> Levels;

    MORVESSA_JSON_FIELDS(ItemID, Levels)
};

// The first record of that level number among an item's levels; null when there is none.
inline const HeroUpgradeLevel* FindLevel(const std::vector<HeroUpgradeLevel>& levels, std::int32_t level)
{
    for (const HeroUpgradeLevel& record : levels) {
        if (record.Level == level) {
            return &record;
        }
    }
    return nullptr;
}

// The stage requirement of the level after `current` while the passed stages do not meet it (that level
// cannot be bought yet); nothing when they do, or when there is no level after it.
inline std::optional<std::int32_t> NextLevelStageLock(const HeroUpgradeItem& item, std::int32_t current,
                                                      std::int32_t passedStages)
{
    if (current == std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    const HeroUpgradeLevel* next = FindLevel(item.Levels, current + 1);
    if (next == nullptr || passedStages >= next->MinStage) {
        return std::nullopt;
    }
    return next->MinStage;
}

class HeroUpgradeConfig
{
public:
    static constexpr std::string_view ASSET_NAME = "HeroUpgradeConfig";

    std::vector<HeroUpgradeItem> UpgradeItems;

    MORVESSA_JSON_FIELDS(UpgradeItems)
};

} // namespace Services::Data::HeroUpgrade
