// IDailyRewardService: the daily calendar as its screen sees it.
//   CurrentReward     the reward the next claim pays; null when no reward is configured
//   CanClaim          a reward is configured and the remaining time is zero or less
//   GetRemainingTime  the time until the next claim (zero or negative when a claim is due)
//   Claim             claims when CanClaim holds; true when it did
//   GetConfigRewards  the configured rewards, one per day of the cycle
//   GetClaimedCount   rewards claimed so far over every cycle
//   GetCycleIndex     the index of the next claim within the cycle (the claimed count modulo the cycle
//                     length); the reward paid is the one at this index, or the last one past the end
// Main thread.
#pragma once

#include "game/systems/daily_reward/DailyRewardConfig.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace Systems::DailyReward {

class IDailyRewardService
{
public:
    using Duration = std::chrono::system_clock::duration;

    virtual ~IDailyRewardService() = default;

    virtual const RewardItem* CurrentReward() const = 0;
    virtual bool CanClaim() const = 0;
    virtual Duration GetRemainingTime() const = 0;
    virtual bool Claim() = 0;
    virtual const std::vector<RewardItem>& GetConfigRewards() const = 0;
    virtual std::int32_t GetClaimedCount() const = 0;
    virtual std::int32_t GetCycleIndex() const = 0;
};

} // namespace Systems::DailyReward
