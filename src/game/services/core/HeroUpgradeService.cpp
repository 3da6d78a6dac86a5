/*
 * Merges the sheet's rows with the asset's looks into one catalogue, then answers questions about
 * levels, prices and bonuses by matching it against the saved levels. The saved model arrives
 * through a callback started in the constructor, while Initialization builds the catalogue; a
 * missing model makes items read as level 0, and a missing catalogue makes lookups find nothing. A
 * purchase passes the maximum, price and stage checks before it pays, and changes the saved level
 * but not the catalogue. Bonuses are worked out from both on each call, so this class has no
 * cached sum to refresh.
 */
#include "game/services/core/HeroUpgradeService.h"

#include "engine/log/Log.h"
#include "game/common/Numeric.h"
#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataCollection.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Services::Core {

using Common::Enums::ECurrencyType;
using Data::HeroUpgrade::FindLevel;
using Data::HeroUpgrade::HeroUpgradeDataModel;
using Data::HeroUpgrade::HeroUpgradeLevel;
using Data::HeroUpgrade::HeroUpgradeType;

namespace {

// Compares a lower-cased copy, so "ATTACK" and "Attack" both match; a misspelt or empty type
// becomes HP without a log line.
HeroUpgradeType ParseUpgradeType(const std::string& text)
{
    std::string lower = text;
    // The lambda takes unsigned char because std::tolower is undefined for the negative values
    // that a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "attack" ? HeroUpgradeType::Attack : HeroUpgradeType::HP;
}

} // namespace

HeroUpgradeService::HeroUpgradeService(Voskari::StorageSystem::Abstraction::IStorage* storage,
                                       Abstraction::Economy::ICurrencyService* currencyService,
                                       Abstraction::IWaveService* waveService)
    : _currencyService(currencyService), _waveService(waveService)
{
    // The callback writes through the captured this, so the service must still exist when the load
    // completes. Without storage the model stays null and TryUpgrade refuses.
    if (storage != nullptr) {
        storage->LoadingModelAsync<HeroUpgradeDataModel>(
            std::string(HeroUpgradeDataModel::FILE_NAME), false,
            [this](std::shared_ptr<HeroUpgradeDataModel> model) { _dataModel = std::move(model); });
    }
}

void HeroUpgradeService::Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                                        Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation)
{
    _storageOperation = storageOperation;
    using Tabulor::Generated::EquipmentlevelupdataCollection;
    const HeroUpgradeConfig* asset = nullptr;
    const EquipmentlevelupdataCollection* sheet = nullptr;
    if (variableDatabase != nullptr) {
        asset = variableDatabase->GetDataObject<HeroUpgradeConfig>(std::string(HeroUpgradeConfig::ASSET_NAME));
        sheet = variableDatabase->GetDataObject<EquipmentlevelupdataCollection>(
            std::string(EquipmentlevelupdataCollection::ASSET_NAME));
    }
    // Both are cleared before the early return below, so a repeated run cannot keep an older
    // catalogue or an older price flag.
    _config.reset();
    _isPriced = false;
    if (sheet == nullptr || sheet->Items().empty()) {
        // The asset is copied, not pointed to. Its items may carry prices, but _isPriced stays
        // false and TryUpgrade goes by that flag.
        if (asset != nullptr) {
            _config = *asset;
        }
        Engine::Log::ErrorF("[HeroUpgradeService] {0} {1}; the upgrades show without prices and none can be bought",
                            EquipmentlevelupdataCollection::ASSET_NAME, sheet == nullptr ? "is missing" : "has no rows");
        return;
    }

    // The catalogue grows in a local and is moved into _config at the end. RowFault is given this
    // partial result, which is how it sees the rows accepted so far.
    HeroUpgradeConfig built;
    const auto& rows = sheet->Items();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        // A refused row is skipped alone and the rest still load. The logged row number is index +
        // 1, so the first data row is row 1.
        if (const std::optional<std::string> fault = RowFault(row, built)) {
            Engine::Log::ErrorF("[HeroUpgradeService] {0} row {1} ({2} level {3}) is refused: {4}",
                                EquipmentlevelupdataCollection::ASSET_NAME, index + 1, row.itemid, row.level, *fault);
            continue;
        }
        auto item = std::find_if(built.UpgradeItems.begin(), built.UpgradeItems.end(),
                                 [&row](const HeroUpgradeItem& candidate) { return candidate.ItemID == row.itemid; });
        if (item == built.UpgradeItems.end()) {
            HeroUpgradeItem fresh;
            fresh.ItemID = row.itemid;
            fresh.UpgradeType = ParseUpgradeType(row.upgradetype);
            built.UpgradeItems.push_back(std::move(fresh));
            // push_back may reallocate the vector and invalidate its iterators, so item is taken
            // again from the new end before a level is added to it.
            item = std::prev(built.UpgradeItems.end());
        }
        HeroUpgradeLevel level;
        level.Level = row.level;
        level.Name = row.name;
        level.Description = row.description;
        level.Price = row.price;
        level.Value = row.value;
        level.MinStage = row.minstage;
        item->Levels.push_back(std::move(level));
    }
    for (HeroUpgradeItem& item : built.UpgradeItems) {
        // Rows listed as levels 3, 1, 2 come out as 1, 2, 3. This runs before the asset check, so
        // the levels are sorted even when there are no looks to add.
        std::stable_sort(item.Levels.begin(), item.Levels.end(),
                         [](const HeroUpgradeLevel& a, const HeroUpgradeLevel& b) { return a.Level < b.Level; });
        if (asset == nullptr) {
            continue;
        }
        const auto source = std::find_if(asset->UpgradeItems.begin(), asset->UpgradeItems.end(),
                                         [&item](const HeroUpgradeItem& other) { return other.ItemID == item.ItemID; });
        if (source == asset->UpgradeItems.end()) {
            continue;
        }
        // Only the two presentation fields are taken from the asset; price, value and stage stay
        // as the sheet gave them. A level the asset does not list keeps its default looks.
        for (HeroUpgradeLevel& level : item.Levels) {
            if (const HeroUpgradeLevel* looks = FindLevel(source->Levels, level.Level)) {
                level.Icon = looks->Icon;
                level.PhysicalUpgrade = looks->PhysicalUpgrade;
            }
        }
    }
    _config = std::move(built);
    _isPriced = true;
}

// Tests the row against the accepted rows only, so a row refused for its price does not block a
// later one with the same item and level. A price of 0 passes. The checks stop at the first fault,
// and that text goes into the log line.
std::optional<std::string> HeroUpgradeService::RowFault(const Tabulor::Generated::EquipmentlevelupdataRow& row,
                                                        const HeroUpgradeConfig& built)
{
    if (row.itemid.empty()) {
        return std::string("it names no item");
    }
    if (row.price < 0) {
        return fmt::format("its price {0} is negative", row.price);
    }
    const auto item = std::find_if(built.UpgradeItems.begin(), built.UpgradeItems.end(),
                                   [&row](const HeroUpgradeItem& candidate) { return candidate.ItemID == row.itemid; });
    if (item != built.UpgradeItems.end() && FindLevel(item->Levels, row.level) != nullptr) {
        return std::string("the level is listed before; the first row holds");
    }
    return std::nullopt;
}

// Returns a copy, so a caller's changes do not reach the catalogue.
std::vector<HeroUpgradeService::HeroUpgradeItem> HeroUpgradeService::GetUpgradeItems() const
{
    return _config ? _config->UpgradeItems : std::vector<HeroUpgradeItem>{};
}

std::int32_t HeroUpgradeService::GetCurrentLevel(const std::string& itemID) const
{
    return _dataModel != nullptr ? _dataModel->GetLevel(itemID) : 0;
}

// The pointer leads into _config and holds only until Initialization next resets or replaces the
// catalogue.
const HeroUpgradeService::HeroUpgradeItem* HeroUpgradeService::FindItem(const std::string& itemID) const
{
    if (!_config) {
        return nullptr;
    }
    const auto found = std::find_if(_config->UpgradeItems.begin(), _config->UpgradeItems.end(),
                                    [&itemID](const HeroUpgradeItem& item) { return item.ItemID == itemID; });
    return found != _config->UpgradeItems.end() ? &*found : nullptr;
}

// With levels 1 to 3 and a current level of 1, this gives level 2's price and value with the
// maximum flag false; at level 3 it gives level 3's own with the flag true. A gap also ends the
// climb: with levels 1, 2 and 4, level 2 is reported as the maximum.
Abstraction::HeroUpgradeNextLevelInfo HeroUpgradeService::GetNextLevelInfo(const std::string& itemID) const
{
    const HeroUpgradeItem* item = FindItem(itemID);
    if (item == nullptr || item->Levels.empty()) {
        return {};
    }
    const std::int32_t current = GetCurrentLevel(itemID);
    // At INT32_MAX, current + 1 would overflow, which is undefined for signed integers.
    if (current < INT32_MAX) {
        if (const HeroUpgradeLevel* next = FindLevel(item->Levels, current + 1)) {
            return {next->Price, next->Value, false};
        }
    }
    if (const HeroUpgradeLevel* last = FindLevel(item->Levels, current)) {
        return {last->Price, last->Value, true};
    }
    return {};
}

bool HeroUpgradeService::TryUpgrade(const std::string& itemID)
{
    const Abstraction::HeroUpgradeNextLevelInfo next = GetNextLevelInfo(itemID);
    if (next.IsMaxLevel || _dataModel == nullptr || _currencyService == nullptr) {
        return false;
    }
    if (!_isPriced) {
        Engine::Log::ErrorF("[HeroUpgradeService] {0} cannot be bought: the upgrade sheet holds no price for it", itemID);
        return false;
    }
    // A level whose stage is not reached would give nothing once bought (its bonus waits for the stage), so
    // it cannot be bought yet.
    const std::int32_t passedStages = _waveService != nullptr ? _waveService->PassedStage() : 0;
    if (Data::HeroUpgrade::NextLevelStageLock(*FindItem(itemID), GetCurrentLevel(itemID), passedStages)) {
        return false;
    }
    // Declared before the coins are taken, because the group covers the changes made until the end
    // of its scope; created later, it would miss the payment.
    const Voskari::StorageSystem::Abstraction::SaveGroup saveTogether(_storageOperation);
    if (!_currencyService->TryRemoveCurrency(ECurrencyType::Coin, next.Price)) {
        return false;
    }
    // Reached only after the payment succeeded, so a refused payment leaves the level as it was.
    _dataModel->SetLevel(itemID, _dataModel->GetLevel(itemID) + 1);
    return true;
}

// Adds the value of each item's current level alone, not of the levels below it: with values 5, 10
// and 20 for levels 1 to 3, an item at level 2 adds 10.
std::int32_t HeroUpgradeService::TotalBonus(HeroUpgradeType type) const
{
    if (!_config) {
        return 0;
    }
    // Without a wave service no stage counts as passed, so levels with a MinStage above 0 add
    // nothing.
    const std::int32_t passedStages = _waveService != nullptr ? _waveService->PassedStage() : 0;
    std::int32_t sum = 0;
    for (const HeroUpgradeItem& item : _config->UpgradeItems) {
        if (item.UpgradeType != type) {
            continue;
        }
        const HeroUpgradeLevel* level = FindLevel(item.Levels, GetCurrentLevel(item.ItemID));
        // MinStage is inclusive: a level with MinStage 3 counts once 3 stages are passed and adds
        // nothing at 2. An item whose current level is not in the catalogue, such as an unbought
        // one at level 0, is passed over.
        if (level != nullptr && passedStages >= level->MinStage) {
            sum = Common::Numeric::AddSaturating(sum, level->Value);
        }
    }
    return sum;
}

std::int32_t HeroUpgradeService::GetTotalHpBonus() const
{
    return TotalBonus(HeroUpgradeType::HP);
}

std::int32_t HeroUpgradeService::GetTotalAttackBonus() const
{
    return TotalBonus(HeroUpgradeType::Attack);
}

} // namespace Services::Core
