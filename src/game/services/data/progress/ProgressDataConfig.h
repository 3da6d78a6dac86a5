// ProgressDataConfig: the experience levels, the data object "ProgressDataConfig"
// (assets/data/ProgressDataConfig.json): in level order, each level's title, the points of that level alone
// and its reward. LevelValues gives the cumulative thresholds (entry i: the points that finish levels 0 to
// i), saturating at the int32 limit.
#pragma once

#include "engine/json/Json.h"
#include "game/services/data/RewardInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Data::Progress {

struct LevelInfo
{
    std::string levelTitle;
    std::int32_t progressNeeded = 0;
    Data::RewardInfo RewardInfo;

    MORVESSA_JSON_FIELDS(levelTitle, progressNeeded, RewardInfo)
};

class ProgressDataConfig
{
public:
    static constexpr std::string_view ASSET_NAME = "ProgressDataConfig";

    const std::vector<Progress::LevelInfo>& LevelInfo() const { return _levelValues; }
    std::vector<std::int32_t> LevelValues() const;
    std::vector<std::string> LevelTitles() const;

    void SetLevels(std::vector<Progress::LevelInfo> levels) { _levelValues = std::move(levels); }

private:
    std::vector<Progress::LevelInfo> _levelValues;

    MORVESSA_JSON_FIELDS(_levelValues)
};

} // namespace Services::Data::Progress
