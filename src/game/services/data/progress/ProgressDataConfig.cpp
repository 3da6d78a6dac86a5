/*
 * Derives flat lists from the level records, rebuilt on each call and returned by value, with
 * indexes matching the records.
 */
#include "game/services/data/progress/ProgressDataConfig.h"

#include "game/common/Numeric.h"

namespace Services::Data::Progress {

std::vector<std::int32_t> ProgressDataConfig::LevelValues() const
{
    std::vector<std::int32_t> values;
    std::int32_t sum = 0;
    for (const Progress::LevelInfo& level : _levelValues) {
        // Needs of 100, 150 and 200 give thresholds of 100, 250 and 450.
        sum = Common::Numeric::AddSaturating(sum, level.progressNeeded);
        values.push_back(sum);
    }
    return values;
}

std::vector<std::string> ProgressDataConfig::LevelTitles() const
{
    std::vector<std::string> titles;
    for (const Progress::LevelInfo& level : _levelValues) {
        titles.push_back(level.levelTitle);
    }
    return titles;
}

} // namespace Services::Data::Progress
