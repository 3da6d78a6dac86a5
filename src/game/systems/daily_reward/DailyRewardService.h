// DailyRewardService: the daily calendar over the asset "dailyRewardConfig" and the saved model
// "dailyRewardData.bin" (asked for in the constructor; start-up awaits the load). Times come from
// Engine::WallClock (UTC), so a test or a run with an injected clock moves the calendar.
//
// Remaining time, with n the claimed count:
//   FromLastClaim  before any claim: zero (claimable at once); else the last claim (cut to its UTC
//                  midnight in ByDayStart) plus one day, less now
//   FromFirstDay   the start date (cut to its UTC midnight in ByDayStart) plus n days, less now; a later
//                  cycle goes on counting from the start, so its days unlock one a day
// The arithmetic saturates instead of wrapping, whatever the dates and counts.
//
// A claim stores now as the last claim, adds one to the count, logs "Reward Claimed: <id> x<amount>",
// credits the reward (a reward whose id names a currency pays its amount through the currency service,
// which announces it) and forces a save. A clock moved backwards only lengthens the wait: nothing is ever
// claimable twice for one day.
//
// Initialization reads the calendar. Rewards with a negative amount are refused (logged with the file and
// their row); a cycle length of 0 or less means no cycle. A saved model whose dates are not dates (or
// whose count is negative) starts over: start now, no claims; a model without a start date gets now.
// Without a model (no storage) nothing can be claimed. Main thread after loading.
#pragma once

#include "game/services/abstraction/ICurrencyService.h"
#include "game/systems/daily_reward/DailyRewardDataModel.h"
#include "game/systems/daily_reward/IDailyRewardService.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"

#include <memory>
#include <optional>

namespace Systems::DailyReward {

class DailyRewardService final : public IDailyRewardService
{
public:
    using TimePoint = RoundTripDate::TimePoint;

    DailyRewardService(Voskari::StorageSystem::Abstraction::IStorage* storage,
                       Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation,
                       Services::Abstraction::Economy::ICurrencyService* currencyService);

    void Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase);
    // Takes a configuration as it stands (what Initialization does with the asset's).
    void SetConfig(DailyRewardConfig config);

    const RewardItem* CurrentReward() const override;
    bool CanClaim() const override;
    Duration GetRemainingTime() const override;
    bool Claim() override;
    const std::vector<RewardItem>& GetConfigRewards() const override { return _config.rewards; }
    std::int32_t GetClaimedCount() const override;
    std::int32_t GetCycleIndex() const override;

    std::optional<TimePoint> GetLastClaimDate() const;
    void SetLastClaimDate(TimePoint instant);
    std::optional<TimePoint> GetStartDate() const;
    void SetStartDate(TimePoint instant);
    void SetClaimedCount(std::int32_t count);
    // Whole days since the start date, modulo the cycle length when there is one.
    std::int32_t GetCurrentDayIndex() const;
    const DailyRewardConfig& Config() const { return _config; }

private:
    void GiveReward(const RewardItem& reward);
    // Makes an unreadable or start-less model usable (see the header).
    void SettleModel();

    DailyRewardConfig _config;
    std::shared_ptr<DailyRewardDataModel> _dataModel;
    Voskari::StorageSystem::Abstraction::IStorageOperation* _storageOperation = nullptr;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;

    MORVESSA_CONSTRUCT(Voskari::StorageSystem::Abstraction::IStorage,
                       Voskari::StorageSystem::Abstraction::IStorageOperation,
                       Services::Abstraction::Economy::ICurrencyService);
    MORVESSA_INIT(Initialization);
};

} // namespace Systems::DailyReward
