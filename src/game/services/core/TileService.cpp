/*
 * Expands the board sheet into per-stage bags of tiles plus a lookup by tile kind, and passes
 * placed tiles to the saved model. Initialization only fetches the sheet; BuildFromSheet does the
 * work and fills both tables from the same rows. The value and row queries read the kind lookup,
 * while recording, loading and clearing placements go to the model and do nothing, or answer
 * empty, while there is none.
 */
#include "game/services/core/TileService.h"

#include "engine/log/Log.h"
#include "game/managements/gameplay/board/TileExtension.h"

#include <algorithm>
#include <string>

namespace Services::Core {

using Managements::Gameplay::TileExtension;

TileService::TileService(IStorageOperation* storageOperation, IStorage* storage)
    : _storageOperation(storageOperation)
{
    if (storage == nullptr) {
        return;
    }
    storage->LoadingModelAsync<Data::TileDataModel>(
        std::string(Data::TileDataModel::FILE_NAME), Data::TileDataModel::IS_ENCRYPTED,
        [this](std::shared_ptr<Data::TileDataModel> model) { _dataModel = std::move(model); });
}

void TileService::Initialization(IVariableDatabase* variableDatabase, IStorage* /*storage*/)
{
    const Tabulor::Generated::StageboardinitializerCollection* sheet = nullptr;
    if (variableDatabase != nullptr) {
        sheet = variableDatabase->GetDataObject<Tabulor::Generated::StageboardinitializerCollection>(
            std::string(Tabulor::Generated::StageboardinitializerCollection::ASSET_NAME));
    }
    BuildFromSheet(sheet);
}

void TileService::BuildFromSheet(const Tabulor::Generated::StageboardinitializerCollection* sheet)
{
    _stageBoardCollection = sheet;
    // Both tables are emptied before the null check, so a second build never adds to the first,
    // and a null sheet leaves them empty.
    _tilesData.clear();
    _tilesDictionary.clear();
    if (sheet == nullptr) {
        return;
    }
    for (const BoardRow& row : sheet->Items()) {
        const ETileType kind = TileExtension::ToTileType(row.type);
        // Blank is also the answer for a name that does not parse, so the text is compared to let
        // a genuine Blank row in and keep a misspelt one out.
        if (kind != ETileType::Blank || row.type == TileExtension::MemberName(ETileType::Blank)) {
            _tilesDictionary.insert_or_assign(kind, row);
        }
    }
    for (const BoardRow& row : sheet->Items()) {
        // Indexing creates the stage's bag even when count is 0 or less. A row with stage 2, value
        // 5 and count 3 appends three entries of value 5 to bag 2.
        auto& bag = _tilesData[row.stage];
        const ETileType kind = TileExtension::ToTileType(row.type);
        for (std::int32_t k = 0; k < row.count; ++k) {
            bag.emplace_back(row.value, kind);
        }
    }
}

Managements::Gameplay::ITileCreator* TileService::TileCreator() const
{
    // The board owns its creator; the pointer is good for as long as the caller's call lasts.
    return _tileCreator.lock().get();
}

void TileService::AddNewTile(const Managements::Gameplay::TilesData& data, std::int32_t index)
{
    if (_dataModel == nullptr) {
        return;
    }
    _dataModel->AddNewTile(index, data);
    _dataModel->SetAsChanged();
    if (_storageOperation != nullptr) {
        _storageOperation->ForceSave();
    }
}

std::optional<TileService::BoardRow> TileService::GetActionTileData(ETileType type) const
{
    const auto found = _tilesDictionary.find(type);
    if (found == _tilesDictionary.end()) {
        return std::nullopt;
    }
    return found->second;
}

float TileService::GetItemValue(ETileType type) const
{
    const auto found = _tilesDictionary.find(type);
    // A kind without a row reads as 0, the same as a row whose value is 0; GetActionTileData tells
    // the two apart.
    return found == _tilesDictionary.end() ? 0.0f : found->second.value;
}

std::vector<TileService::BoardRow> TileService::GetAllTileItemsData() const
{
    std::vector<BoardRow> rows;
    rows.reserve(_tilesDictionary.size());
    for (const auto& [kind, row] : _tilesDictionary) {
        rows.push_back(row);
    }
    return rows;
}

std::optional<Data::TileItemDataItem> TileService::LoadActionTileData(std::int32_t index) const
{
    if (_dataModel == nullptr) {
        return std::nullopt;
    }
    return _dataModel->GetTileAtIndex(index);
}

void TileService::ClearTiles()
{
    if (_dataModel != nullptr) {
        _dataModel->TileDataItems.clear();
    }
}

} // namespace Services::Core
