// HeroUpgradeDataModel: the bought upgrade levels, "HeroUpgrade.bin":
// {"_upgrades":[{"ItemID":"weapon","Level":2}, ...]}, entries in the order the items were first upgraded.
// An item without an entry is at level 0; a fresh model (first launch, missing or damaged file) is empty.
#pragma once

#include "engine/json/Json.h"
#include "game/services/data/hero_upgrade/HeroUpgradeEntry.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Data::HeroUpgrade {

class HeroUpgradeDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view FILE_NAME = "HeroUpgrade.bin";

    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override;
    void ClearData() override;

    const std::vector<HeroUpgradeEntry>& Upgrades() const { return _upgrades; }
    // The level of the first entry of the item (exact text match); 0 without one.
    std::int32_t GetLevel(const std::string& itemID) const;
    // Sets the first entry of the item, or appends one.
    void SetLevel(const std::string& itemID, std::int32_t level);

private:
    std::vector<HeroUpgradeEntry> _upgrades;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_upgrades)
};

} // namespace Services::Data::HeroUpgrade
