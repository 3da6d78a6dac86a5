// DailyRewardDataModel: the player's daily claims, "dailyRewardData.bin":
// {"_lastClaim":"2027-01-04T10:00:00.0000000Z","_startDate":"2027-01-01T08:30:00.0000000Z","_claimedCount":3}
//
// Both dates are UTC round-trip texts (RoundTripDate). "_lastClaim" is empty before the first claim, which
// is a state of its own (LastClaim gives nothing), not the smallest date. A fresh model (first launch, or a
// missing or damaged file) starts the calendar now: Initialization reads the clock. The claimed count only
// grows. Every setter marks the model changed.
#pragma once

#include "engine/json/Json.h"
#include "game/systems/daily_reward/RoundTripDate.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Systems::DailyReward {

class DailyRewardDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    using TimePoint = RoundTripDate::TimePoint;

    static constexpr std::string_view FILE_NAME = "dailyRewardData.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override;
    // Forgets the claims and the start (both texts empty, count 0).
    void ClearData() override;
    void ResetAll() { ClearData(); }

    // Nothing before the first claim (and when the text is not a date: see IsReadable).
    std::optional<TimePoint> LastClaim() const;
    void SetLastClaim(TimePoint instant);
    // The calendar's start; nothing when the text is empty or not a date.
    std::optional<TimePoint> StartDate() const;
    void SetStartDate(TimePoint instant);
    std::int32_t ClaimedCount() const { return _claimedCount; }
    void SetClaimedCount(std::int32_t count);

    // False when a date text is there but is no date, or the count is negative: the file is not one this
    // game wrote.
    bool IsReadable() const;

private:
    std::string _lastClaim;
    std::string _startDate;
    std::int32_t _claimedCount = 0;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_lastClaim, _startDate, _claimedCount)
};

} // namespace Systems::DailyReward
