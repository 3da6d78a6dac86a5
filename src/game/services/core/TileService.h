// TileService: turns the board sheet ("StageboardinitializerCollection") into one bag of action tiles per
// stage, answers the value of a tile kind, keeps the record of the tiles placed on the current board
// ("tiDMo.bin", saved at once on each placement) and holds the board's tile creator for the card screen.
//
// The model is asked for in the constructor; its completion runs on a worker thread inside the storage's
// load, which the start-up awaits before any initialisation method runs, so the model is in place (and
// its write happens-before every read) once Initialization is called. Without a storage there is no
// record: placements are then not recorded and a resumed stage restores nothing.
//
// The bags are built once, at initialisation: for each sheet row in order, `count` entries of (`value`,
// kind), the kind being the `type` column read as an ETileType member name, Blank when it names none. A
// row whose kind parses is also kept in TilesDictionary under that kind, a later row replacing an earlier.
// Main thread only after initialisation.
#pragma once

#include "game/services/abstraction/ITileService.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerCollection.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"

#include <memory>

namespace Services::Core {

class TileService final : public Abstraction::ITileService
{
public:
    using IStorage = Voskari::StorageSystem::Abstraction::IStorage;
    using IStorageOperation = Voskari::StorageSystem::Abstraction::IStorageOperation;
    using IVariableDatabase = Voskari::ResourceDomain::Abstraction::IVariableDatabase;

    TileService(IStorageOperation* storageOperation, IStorage* storage);

    const Abstraction::StageBags& TilesData() const override { return _tilesData; }
    void SetTilesData(Abstraction::StageBags bags) override { _tilesData = std::move(bags); }
    ITileCreator* TileCreator() const override;
    void SetTileCreator(std::weak_ptr<ITileCreator> creator) override { _tileCreator = std::move(creator); }
    void AddNewTile(const Managements::Gameplay::TilesData& data, std::int32_t index) override;
    Managements::Gameplay::TileBase* GetBaseTile() const override { return nullptr; }
    const std::map<ETileType, BoardRow>& TilesDictionary() const override { return _tilesDictionary; }
    std::optional<BoardRow> GetActionTileData(ETileType type) const override;
    const Engine::Sprite* GetItemSprite(ETileType) const override { return nullptr; }
    int GetItemStarsCount(ETileType) const override { return 1; }
    int GetItemUpgradeCost(ETileType) const override { return 50; }
    int GetNextUsedTarget(ETileType) const override { return 10; }
    // The items keep no stars of their own, so none is ever upgraded.
    bool UpgradeItem(ETileType) override { return false; }
    float GetItemValue(ETileType type) const override;
    std::vector<BoardRow> GetAllTileItemsData() const override;
    std::optional<Data::TileItemDataItem> LoadActionTileData(std::int32_t index) const override;
    void ClearTiles() override;
    void RegisterTileCreator(std::weak_ptr<ITileCreator> creator) override { SetTileCreator(std::move(creator)); }

    // The record as it stands (null without a storage).
    const Data::TileDataModel* Model() const { return _dataModel.get(); }

    // Builds the bags and the kind table from a board sheet (what Initialization does with the fetched one).
    void BuildFromSheet(const Tabulor::Generated::StageboardinitializerCollection* sheet);

private:
    void Initialization(IVariableDatabase* variableDatabase, IStorage* storage);

    IStorageOperation* _storageOperation = nullptr;
    std::shared_ptr<Data::TileDataModel> _dataModel;
    const Tabulor::Generated::StageboardinitializerCollection* _stageBoardCollection = nullptr;
    Abstraction::StageBags _tilesData;
    std::map<ETileType, BoardRow> _tilesDictionary;
    std::weak_ptr<ITileCreator> _tileCreator;

    MORVESSA_CONSTRUCT(IStorageOperation, IStorage);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
