// IProgressService: the player's experience, a running total of progress points cut into levels by the
// thresholds of "ProgressDataConfig", with a title and a reward per level. Levels are counted from 1 here
// (CurrentLevel); past the last threshold the player stays in the last level. Main thread.
#pragma once

#include "game/services/data/RewardInfo.h"

#include <cstdint>
#include <string>

namespace Services::Abstraction {

class IProgressService
{
public:
    virtual ~IProgressService() = default;

    // The points inside the current level: the total less the previous level's cumulative threshold.
    virtual std::int32_t CurrentProgress() const = 0;
    virtual std::int32_t TotalProgress() const = 0;
    // The current level, counted from 1.
    virtual std::int32_t CurrentLevel() const = 0;
    // The cumulative threshold of the current level; 0 without levels.
    virtual std::int32_t CurrentLevelProgressTotal() const = 0;
    // The points of the current level alone; 0 without levels.
    virtual std::int32_t CurrentLevelProgressNeeded() const = 0;
    // Empty without levels.
    virtual std::string CurrentLevelTitle() const = 0;
    virtual std::int32_t MaxLevel() const = 0;
    virtual void AddProgress(std::int32_t amount) = 0;
    virtual void ClearData() = 0;
    // The current level's reward; an empty reward (no resource, 0) without levels.
    virtual Data::RewardInfo GetReward() const = 0;

protected:
    IProgressService() = default;
    IProgressService(const IProgressService&) = delete;
    IProgressService& operator=(const IProgressService&) = delete;
};

} // namespace Services::Abstraction
