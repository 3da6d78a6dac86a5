// ITileService: the stage bags of action tiles built from the board sheet, the value of a tile kind, the
// record of the tiles placed on the current board (saved at once on each placement) and the board's tile
// creator for the card screen. Main thread only.
#pragma once

#include "game/managements/gameplay/board/ETileType.h"
#include "game/managements/gameplay/board/ITileCreator.h"
#include "game/managements/gameplay/board/TilesData.h"
#include "game/services/data/TileDataModel.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerRow.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Managements::Gameplay {
class TileBase;
} // namespace Managements::Gameplay

namespace Services::Abstraction {

// Stage index to that stage's bag, one entry per single tile, in sheet order.
using StageBags = std::map<std::int32_t, std::vector<Managements::Gameplay::TilesData>>;

class ITileService
{
public:
    using ETileType = Managements::Gameplay::ETileType;
    using ITileCreator = Managements::Gameplay::ITileCreator;
    using BoardRow = Tabulor::Generated::StageboardinitializerRow;

    virtual ~ITileService() = default;

    virtual const StageBags& TilesData() const = 0;
    virtual void SetTilesData(StageBags bags) = 0;
    // The creator of the board that is built now; null when there is none (or it has gone with its level).
    virtual ITileCreator* TileCreator() const = 0;
    // The service keeps the creator weakly: it never keeps a board alive and never reaches a gone one.
    virtual void SetTileCreator(std::weak_ptr<ITileCreator> creator) = 0;
    // Records a placement and saves at once.
    virtual void AddNewTile(const Managements::Gameplay::TilesData& data, std::int32_t index) = 0;
    // The base tile template of the tile collection; the game sets no collection, so always null.
    virtual Managements::Gameplay::TileBase* GetBaseTile() const = 0;
    // Tile kind to the board-sheet row kept for it (a later row of a kind replaces an earlier one).
    virtual const std::map<ETileType, BoardRow>& TilesDictionary() const = 0;
    virtual std::optional<BoardRow> GetActionTileData(ETileType type) const = 0;
    virtual const Engine::Sprite* GetItemSprite(ETileType type) const = 0;
    virtual int GetItemStarsCount(ETileType type) const = 0;
    virtual int GetItemUpgradeCost(ETileType type) const = 0;
    virtual int GetNextUsedTarget(ETileType type) const = 0;
    // Raises the item one star; false when it is not upgraded (then nothing may be paid for it).
    virtual bool UpgradeItem(ETileType type) = 0;
    // The kept row's value; 0 without a row.
    virtual float GetItemValue(ETileType type) const = 0;
    virtual std::vector<BoardRow> GetAllTileItemsData() const = 0;
    // The first recorded placement at the ring index, or nothing.
    virtual std::optional<Data::TileItemDataItem> LoadActionTileData(std::int32_t index) const = 0;
    // Empties the record without marking it changed (the next placement saves the emptied list with it).
    virtual void ClearTiles() = 0;
    virtual void RegisterTileCreator(std::weak_ptr<ITileCreator> creator) = 0;

protected:
    ITileService() = default;
    ITileService(const ITileService&) = delete;
    ITileService& operator=(const ITileService&) = delete;
};

} // namespace Services::Abstraction
