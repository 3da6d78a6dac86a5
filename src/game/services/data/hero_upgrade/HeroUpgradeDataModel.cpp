/*
 * Stores bought levels in a flat list that reads and writes both scan from the front, so they
 * agree on one entry even if a loaded list repeats an item.
 */
#include "game/services/data/hero_upgrade/HeroUpgradeDataModel.h"

namespace Services::Data::HeroUpgrade {

const Voskari::StorageSystem::Abstraction::SerializedType& HeroUpgradeDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<HeroUpgradeDataModel>();
}

void HeroUpgradeDataModel::Initialization()
{
    _upgrades.clear();
    _isChanged = true;
}

void HeroUpgradeDataModel::ClearData()
{
    _upgrades.clear();
    _isChanged = true;
}

std::int32_t HeroUpgradeDataModel::GetLevel(const std::string& itemID) const
{
    for (const HeroUpgradeEntry& entry : _upgrades) {
        if (entry.ItemID == itemID) {
            return entry.Level;
        }
    }
    return 0;
}

void HeroUpgradeDataModel::SetLevel(const std::string& itemID, std::int32_t level)
{
    // Raised before the search so that the early return below is covered too; writing the same
    // level again also counts as a change.
    _isChanged = true;
    for (HeroUpgradeEntry& entry : _upgrades) {
        if (entry.ItemID == itemID) {
            entry.Level = level;
            return;
        }
    }
    _upgrades.push_back(HeroUpgradeEntry{itemID, level});
}

} // namespace Services::Data::HeroUpgrade
