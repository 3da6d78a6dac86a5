// TileDataModel: the saved record of the action tiles placed on the current board, file "tiDMo.bin" (not
// encrypted), so that a stage resumed after a restart shows the same board. One item per placement, in
// the order the placements were made: the ring index and the tile's data.
//
// Saved text: {"TileDataItems":[{"Index":4,"TileData":{"Value":2.0,"Type":3}}, ...]}. The model is never
// invalid; a missing or damaged file gives a fresh, empty one. Loaded on a worker thread, then used on the
// main thread only.
#pragma once

#include "engine/json/Json.h"
#include "game/managements/gameplay/board/TilesData.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Data {

struct TileItemDataItem
{
    std::int32_t Index = 0;
    Managements::Gameplay::TilesData TileData;

    MORVESSA_JSON_FIELDS(Index, TileData)
};

class TileDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view FILE_NAME = "tiDMo.bin";
    static constexpr bool IS_ENCRYPTED = false;

    std::vector<TileItemDataItem> TileDataItems;

    bool IsEncrypt() const override { return IS_ENCRYPTED; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override { TileDataItems.clear(); }
    void ClearData() override { TileDataItems.clear(); }

    void AddNewTile(std::int32_t index, const Managements::Gameplay::TilesData& data);
    // The first item recorded for the ring index, or nothing.
    std::optional<TileItemDataItem> GetTileAtIndex(std::int32_t index) const;
    int GetItemStarsCount() const { return 1; }
    void SetAsChanged() { _isChanged = true; }

private:
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(TileDataItems)
};

} // namespace Services::Data
