// PeripheryTestDoubles: a tile service whose items' stars, usage targets and costs a test sets (an upgrade
// adds a star when the test allows it), a toast that records what it shows, a vibrator and a notification
// service that count what they are asked, and a board-sheet row maker.
#pragma once

#include "game/services/abstraction/INotificationService.h"
#include "game/services/abstraction/ITileService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "voskari/ui_system/abstraction/IToast.h"

#include <map>
#include <string>
#include <vector>

namespace PeripheryTest {

using ETileType = Managements::Gameplay::ETileType;
using BoardRow = Tabulor::Generated::StageboardinitializerRow;

// Answers the tile service's questions from plain public fields, so a test can set an item's
// stars, target and cost directly and later read how often an upgrade was asked for. A type
// without an entry gets a default: 1 star and a target of 10. UpgradeItem writes to the same star
// map that GetItemStarsCount reads, so a screen sees a made upgrade the next time it asks. Calls
// that upgrades do not need do nothing or return empty values.
class ItemTiles final : public Services::Abstraction::ITileService
{
public:
    const Services::Abstraction::StageBags& TilesData() const override { return bags; }
    void SetTilesData(Services::Abstraction::StageBags) override {}
    ITileCreator* TileCreator() const override { return nullptr; }
    void SetTileCreator(std::weak_ptr<ITileCreator>) override {}
    void AddNewTile(const Managements::Gameplay::TilesData&, std::int32_t) override {}
    Managements::Gameplay::TileBase* GetBaseTile() const override { return nullptr; }
    const std::map<ETileType, BoardRow>& TilesDictionary() const override { return dictionary; }
    std::optional<BoardRow> GetActionTileData(ETileType) const override { return std::nullopt; }
    const Engine::Sprite* GetItemSprite(ETileType) const override { return nullptr; }
    int GetItemStarsCount(ETileType type) const override { return stars.contains(type) ? stars.at(type) : 1; }
    int GetItemUpgradeCost(ETileType) const override { return cost; }
    int GetNextUsedTarget(ETileType type) const override
    {
        return targets.contains(type) ? targets.at(type) : 10;
    }
    // The request is counted before the decision, so a refused upgrade is counted too. Nothing
    // caps the stars here.
    bool UpgradeItem(ETileType type) override
    {
        ++upgradesAsked;
        if (upgradeApplies) {
            // The count is read through GetItemStarsCount because a type without an entry counts
            // as 1 star, so its first upgrade gives 2. Adding to stars[type] directly would start
            // from 0.
            stars[type] = GetItemStarsCount(type) + 1;
        }
        return upgradeApplies;
    }
    float GetItemValue(ETileType) const override { return 0.0f; }
    std::vector<BoardRow> GetAllTileItemsData() const override { return rows; }
    std::optional<Services::Data::TileItemDataItem> LoadActionTileData(std::int32_t) const override
    {
        return std::nullopt;
    }
    void ClearTiles() override {}
    void RegisterTileCreator(std::weak_ptr<ITileCreator>) override {}

    std::vector<BoardRow> rows;
    std::map<ETileType, int> stars;
    std::map<ETileType, int> targets;
    int cost = 50;
    bool upgradeApplies = false;
    int upgradesAsked = 0;
    // These two exist so that TilesData and TilesDictionary have something to return a reference
    // to.
    Services::Abstraction::StageBags bags;
    std::map<ETileType, BoardRow> dictionary;
};

class RecordingToast final : public Voskari::UIDomain::Abstraction::IToast
{
public:
    void ShowToast(const std::string& context, float lifeTime) override
    {
        // Text and lifetime become one string, so one comparison checks both. std::to_string(1.5f)
        // gives "1.500000", and the first three characters leave "1.5"; a lifetime of 10 would
        // read "10.".
        shown.push_back(context + " " + std::to_string(lifeTime).substr(0, 3));
    }
    // The place is dropped, so a test cannot tell from the record which overload was called.
    void ShowToast(const std::string& context, Voskari::UIDomain::Abstraction::EToastPlace,
                   float lifeTime) override
    {
        ShowToast(context, lifeTime);
    }
    std::vector<std::string> shown;
};

// Reports vibration as present and enabled, so a caller that checks first still reaches
// PlayVibrate.
class CountingVibrator final : public Services::Abstraction::Vibrate::IVibrationService
{
public:
    bool VibrationEnableState() const override { return true; }
    void PlayVibrate() override { ++pops; }
    void Cancel() override {}
    bool HasVibrator() const override { return true; }
    int pops = 0;
};

class CountingNotifications final : public Services::Abstraction::INotificationService
{
public:
    void SetTestNotification() override { ++testSchedules; }
    int testSchedules = 0;
};

// Sets just the two texts that the upgrade tests compare, the group's title and the item's name;
// the other fields keep BoardRow's defaults.
inline BoardRow Row(std::string type, std::string name)
{
    BoardRow row;
    row.type = std::move(type);
    row.name = std::move(name);
    return row;
}

} // namespace PeripheryTest
