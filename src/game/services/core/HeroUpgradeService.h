// HeroUpgradeService: the upgrade catalogue and the bought levels ("HeroUpgrade.bin").
//
// The catalogue is built once, by Initialization, from the sheet "EquipmentlevelupdataCollection": rows
// grouped by `itemid` in order of first appearance, the item's type from its first row's `upgradetype`
// ("HP" or "Attack" in any letter case, anything else HP), levels sorted by `level` (stable). Icons and
// physical-upgrade flags come from the asset "HeroUpgradeConfig" (first item of the same id, first level of
// the same number). Without sheet rows the catalogue is the asset as it stands (or none).
//
// Sheet rows are checked before they are trusted: a row without an item id, with a negative price, or
// with a level its item already has (the first row holds) is refused with an error line naming the sheet
// and the row. Without sheet rows (missing or empty) nothing holds a price, so nothing can be bought (an
// error line says so at start-up and at each refused purchase); the asset's items are still shown.
//
// A purchase takes the coins and raises the level by one in one save group, so the coins and the level
// reach the disk together at its end (a forced save) or not at all; nothing is announced. A level whose
// MinStage the passed stages do not reach cannot be bought (false, no coins taken): bought, it would count
// for nothing until that stage, and the hero would lose the bonus of the level below it. Sums saturate rather
// than wrap.
#pragma once

#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/data/hero_upgrade/HeroUpgradeDataModel.h"
#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataRow.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"

#include <memory>
#include <optional>

namespace Services::Core {

class HeroUpgradeService final : public Abstraction::IHeroUpgradeService
{
public:
    using HeroUpgradeConfig = Data::HeroUpgrade::HeroUpgradeConfig;
    using HeroUpgradeItem = Data::HeroUpgrade::HeroUpgradeItem;

    HeroUpgradeService(Voskari::StorageSystem::Abstraction::IStorage* storage,
                       Abstraction::Economy::ICurrencyService* currencyService,
                       Abstraction::IWaveService* waveService);

    void Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                        Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation = nullptr);

    std::vector<HeroUpgradeItem> GetUpgradeItems() const override;
    std::int32_t GetCurrentLevel(const std::string& itemID) const override;
    Abstraction::HeroUpgradeNextLevelInfo GetNextLevelInfo(const std::string& itemID) const override;
    bool TryUpgrade(const std::string& itemID) override;
    std::int32_t GetTotalHpBonus() const override;
    std::int32_t GetTotalAttackBonus() const override;

private:
    const HeroUpgradeItem* FindItem(const std::string& itemID) const;
    std::int32_t TotalBonus(Data::HeroUpgrade::HeroUpgradeType type) const;
    // Why a sheet row cannot be taken into the catalogue built so far; nothing when it can.
    static std::optional<std::string> RowFault(const Tabulor::Generated::EquipmentlevelupdataRow& row,
                                               const HeroUpgradeConfig& built);

    // The catalogue: absent when neither the sheet nor the asset is there.
    std::optional<HeroUpgradeConfig> _config;
    // True when the catalogue's prices come from the sheet.
    bool _isPriced = false;
    std::shared_ptr<Data::HeroUpgrade::HeroUpgradeDataModel> _dataModel;
    Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Abstraction::IWaveService* _waveService = nullptr;
    Voskari::StorageSystem::Abstraction::IStorageOperation* _storageOperation = nullptr;

    MORVESSA_CONSTRUCT(Voskari::StorageSystem::Abstraction::IStorage, Abstraction::Economy::ICurrencyService,
                       Abstraction::IWaveService);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
