/*
 * Keeps the claim dates as text and converts them on each read and write, so the stored fields are
 * exactly what the model holds.
 */
#include "game/systems/daily_reward/DailyRewardDataModel.h"

#include "engine/time/WallClock.h"

namespace Systems::DailyReward {

const Voskari::StorageSystem::Abstraction::SerializedType& DailyRewardDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<DailyRewardDataModel>();
}

void DailyRewardDataModel::Initialization()
{
    // Going through the setter also marks the fresh model as changed.
    SetStartDate(Engine::WallClock::Current().UtcNow());
}

void DailyRewardDataModel::ClearData()
{
    // Afterwards StartDate gives nothing until Initialization or SetStartDate runs again.
    _lastClaim.clear();
    _startDate.clear();
    _claimedCount = 0;
    _isChanged = true;
}

std::optional<DailyRewardDataModel::TimePoint> DailyRewardDataModel::LastClaim() const
{
    // Empty text and unparsable text both come back as nothing; IsReadable tells them apart.
    return _lastClaim.empty() ? std::nullopt : RoundTripDate::Parse(_lastClaim);
}

void DailyRewardDataModel::SetLastClaim(TimePoint instant)
{
    _lastClaim = RoundTripDate::Format(instant);
    _isChanged = true;
}

std::optional<DailyRewardDataModel::TimePoint> DailyRewardDataModel::StartDate() const
{
    return _startDate.empty() ? std::nullopt : RoundTripDate::Parse(_startDate);
}

void DailyRewardDataModel::SetStartDate(TimePoint instant)
{
    _startDate = RoundTripDate::Format(instant);
    _isChanged = true;
}

void DailyRewardDataModel::SetClaimedCount(std::int32_t count)
{
    _claimedCount = count;
    _isChanged = true;
}

bool DailyRewardDataModel::IsReadable() const
{
    // Empty text counts as readable, so a cleared model passes, while a date text that does not
    // parse or a count of -1 fails.
    const bool lastClaimOk = _lastClaim.empty() || RoundTripDate::Parse(_lastClaim).has_value();
    const bool startOk = _startDate.empty() || RoundTripDate::Parse(_startDate).has_value();
    return lastClaimOk && startOk && _claimedCount >= 0;
}

} // namespace Systems::DailyReward
