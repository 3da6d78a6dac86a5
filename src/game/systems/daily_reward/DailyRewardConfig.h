// The daily calendar: the data asset "dailyRewardConfig" with one reward per day of the cycle, in order,
// how the next reward's unlock time is reckoned, and the cycle length.
//
//   FromFirstDay   claim n (counted from 0 over every cycle) unlocks n days after the calendar's start
//   FromLastClaim  the next claim unlocks one day after the last one (at once before any claim)
//   ByDayStart     the reference instant is cut to the start of its UTC day
//   ByElapsedTime  the reference instant stays as it is
//
// A reward's id names what it pays: "Coin" pays that many coins (RewardItem::CurrencyType); an id that
// names no currency pays nothing and is logged when claimed. icon is a sprite name.
#pragma once

#include "engine/json/Json.h"
#include "game/common/enums/ECurrencyType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Systems::DailyReward {

enum class RewardTimingMode : std::int32_t
{
    FromFirstDay = 0,
    FromLastClaim = 1,
};

enum class RewardUnlockMode : std::int32_t
{
    ByDayStart = 0,
    ByElapsedTime = 1,
};

struct RewardItem
{
    static constexpr std::string_view COIN_ID = "Coin";

    std::string id;
    std::string icon;
    std::int32_t amount = 0;
    std::int32_t dayIndex = 0; // nothing reads it

    // The currency this reward pays, or nothing.
    std::optional<Common::Enums::ECurrencyType> CurrencyType() const;

    MORVESSA_JSON_FIELDS(id, icon, amount, dayIndex)
};

struct DailyRewardConfig
{
    static constexpr std::string_view ASSET_NAME = "dailyRewardConfig";

    std::vector<RewardItem> rewards;
    RewardTimingMode timingMode = RewardTimingMode::FromFirstDay;
    RewardUnlockMode unlockMode = RewardUnlockMode::ByDayStart;
    std::int32_t resetAfterDays = 7;

    MORVESSA_JSON_FIELDS(rewards, timingMode, unlockMode, resetAfterDays)
};

} // namespace Systems::DailyReward
