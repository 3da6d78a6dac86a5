/*
 * Tracks one mission at a time: progress counts only under the current id, completion raises a
 * flag, and moving the index on lowers it again.
 */
#include "game/services/data/mission/MissionDataModel.h"

#include "engine/log/Log.h"
#include "game/common/Numeric.h"

namespace Services::Data::Mission {

const Voskari::StorageSystem::Abstraction::SerializedType& MissionDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<MissionDataModel>();
}

void MissionDataModel::StartNewMission(const std::string& id)
{
    _id = id;
    _passedCount = 0;
    _isChanged = true;
}

void MissionDataModel::OnProgress(const std::string& id, std::int32_t count)
{
    // Refused before anything is touched, so a late report for an earlier mission cannot count
    // towards the current one.
    if (id != _id) {
        Engine::Log::Error("current Mission id is id: " + _id + " but you want to add progress to id: " + id);
        return;
    }
    _passedCount = Common::Numeric::AddSaturating(_passedCount, count);
    _isChanged = true;
}

void MissionDataModel::OnMissionDone()
{
    _isMissionDone = true;
    _isChanged = true;
}

void MissionDataModel::IncreaseIndex()
{
    // The done flag belongs to the mission being left; id and count stay until StartNewMission
    // replaces them.
    _isMissionDone = false;
    _currentTutorialIndexNumber = Common::Numeric::AddSaturating(_currentTutorialIndexNumber, 1);
}

} // namespace Services::Data::Mission
