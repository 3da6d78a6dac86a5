/*
 * Appends placed tiles to a list and finds them again by ring index with a linear search.
 */
#include "game/services/data/TileDataModel.h"

#include <algorithm>

namespace Services::Data {

const Voskari::StorageSystem::Abstraction::SerializedType& TileDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<TileDataModel>();
}

void TileDataModel::AddNewTile(std::int32_t index, const Managements::Gameplay::TilesData& data)
{
    // A repeated index adds a second item, and lookup keeps returning the earlier one. The changed
    // flag is left alone; SetAsChanged raises it.
    TileDataItems.push_back(TileItemDataItem{index, data});
}

std::optional<TileItemDataItem> TileDataModel::GetTileAtIndex(std::int32_t index) const
{
    const auto found = std::find_if(TileDataItems.begin(), TileDataItems.end(),
                                    [index](const TileItemDataItem& item) { return item.Index == index; });
    if (found == TileDataItems.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace Services::Data
