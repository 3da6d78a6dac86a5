/*
 * Holds the experience counters and the flag that tells storage whether there is something to
 * write. Setters raise the flag even when the value is the same, and SetAsSaved lowers it.
 */
#include "game/services/data/progress/ProgressDataModel.h"

#include "game/common/Numeric.h"

namespace Services::Data::Progress {

const Voskari::StorageSystem::Abstraction::SerializedType& ProgressDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<ProgressDataModel>();
}

void ProgressDataModel::Initialization()
{
    _totalProgress = 0;
    _isChanged = true;
}

void ProgressDataModel::ClearData()
{
    // Clears the total alone; the progress point and the last reached level keep their values.
    ResetProgress();
}

void ProgressDataModel::SetTotalProgress(std::int32_t value)
{
    _totalProgress = value;
    _isChanged = true;
}

void ProgressDataModel::SetLastReachedLevel(std::int32_t value)
{
    _lastReachedLevel = value;
    _isChanged = true;
}

void ProgressDataModel::AddProgress(std::int32_t amount)
{
    _totalProgress = Common::Numeric::AddSaturating(_totalProgress, amount);
    _isChanged = true;
}

void ProgressDataModel::ResetProgress()
{
    _totalProgress = 0;
    _isChanged = true;
}

void ProgressDataModel::ChangeProgressPoint(std::int32_t amount)
{
    // IsChanged stays as it was, so a new value here does not ask for a save by itself.
    _progressPoint = Common::Numeric::AddSaturating(_progressPoint, amount);
}

} // namespace Services::Data::Progress
