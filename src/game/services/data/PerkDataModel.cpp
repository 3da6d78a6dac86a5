/*
 * Stores two counters and raises the changed flag only for a value that differs from the one in
 * memory, so going 0, 2, 0 still leaves the model marked until SetAsSaved.
 */
#include "game/services/data/PerkDataModel.h"

namespace Services::Data {

const Voskari::StorageSystem::Abstraction::SerializedType& PerkDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<PerkDataModel>();
}

void PerkDataModel::SetActiveStageIndex(std::int32_t value)
{
    if (value != _activeStageIndex) {
        _activeStageIndex = value;
        _isChanged = true;
    }
}

void PerkDataModel::SetFreezerTurnsRemaining(std::int32_t value)
{
    if (value != _freezerTurnsRemaining) {
        _freezerTurnsRemaining = value;
        _isChanged = true;
    }
}

} // namespace Services::Data
