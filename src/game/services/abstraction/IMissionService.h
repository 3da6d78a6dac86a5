// IMissionService: the chain of missions and the current one's progress, as the battle screen's mission
// widget reads it. The current mission is the list entry at the saved index, or none when the index is
// outside the list (then the queries about it answer nothing, 0 for counts). Main thread.
#pragma once

#include "game/services/data/RewardInfo.h"

#include <cstdint>
#include <string>

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Services::Abstraction {

class IMissionService
{
public:
    virtual ~IMissionService() = default;

    // The saved count over the target count, not clamped; 0 for a target of 0.
    virtual float GetDoneAmountInPercent() const = 0;
    // The saved count clamped to 0 .. the target count.
    virtual std::int32_t DoneCount() const = 0;
    virtual std::int32_t GetMissionIndex() const = 0;
    virtual void AddMissionProgress(const std::string& itemId, std::int32_t addValue) = 0;
    // "{0} / {1}" with DoneCount and the target count.
    virtual std::string GetProgressText() const = 0;
    virtual std::string GetCurrentMissionTitle() const = 0;
    // Null without a current mission.
    virtual const Engine::Sprite* GetCurrentMissionSprite() const = 0;
    virtual std::int32_t GetCurrentMissionRepeatCount() const = 0;
    virtual bool IsAllMissionFinished() const = 0;
    virtual Data::RewardInfo MissionReward() const = 0;
    // Collects a finished mission (only when it is done) and moves on to the next.
    virtual void OnMissionClickedToDone() = 0;
    virtual bool IsThisMissionDone() const = 0;
};

} // namespace Services::Abstraction
