// IHeroUpgradeService: the hero's equipment upgrades. The catalogue lists the items and their levels; the
// player buys one level at a time with coins; the health and attack bonuses in force are the values of the
// items' current levels whose stage requirement the passed stages meet, recomputed on every call.
// Main thread.
#pragma once

#include "game/services/data/hero_upgrade/HeroUpgradeConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Services::Abstraction {

// What buying the next level costs and gives. At the last level: that level's own price and value, and
// IsMaxLevel set; for an unknown item or a level without a record: (0, 0, true).
struct HeroUpgradeNextLevelInfo
{
    std::int32_t Price = 0;
    std::int32_t Value = 0;
    bool IsMaxLevel = true;
};

class IHeroUpgradeService
{
public:
    virtual ~IHeroUpgradeService() = default;

    // The catalogue's items; empty without a catalogue.
    virtual std::vector<Data::HeroUpgrade::HeroUpgradeItem> GetUpgradeItems() const = 0;
    virtual std::int32_t GetCurrentLevel(const std::string& itemID) const = 0;
    virtual HeroUpgradeNextLevelInfo GetNextLevelInfo(const std::string& itemID) const = 0;
    // Buys the next level with coins; false (nothing changed) at the last level, when coins are short or
    // when the next level's stage is not reached yet.
    virtual bool TryUpgrade(const std::string& itemID) = 0;
    virtual std::int32_t GetTotalHpBonus() const = 0;
    virtual std::int32_t GetTotalAttackBonus() const = 0;
};

} // namespace Services::Abstraction
