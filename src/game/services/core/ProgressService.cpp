/*
 * Turns a saved points total into a level. SetConfig copies the thresholds and titles, then
 * UpdateLevel picks the zero-based index that the level queries read. AddProgress and ClearData
 * change the model first and run UpdateLevel afterwards, so the index follows the total.
 * Thresholds are cumulative, so progress within a level is found by subtracting the threshold
 * before it.
 */
#include "game/services/core/ProgressService.h"

#include "game/common/Numeric.h"

#include <string>

namespace Services::Core {

using Data::Progress::ProgressDataConfig;
using Data::Progress::ProgressDataModel;

ProgressService::ProgressService(Voskari::EventDomain::Abstraction::IEvent* event,
                                 Voskari::StorageSystem::Abstraction::IStorage* storage)
    : _event(event)
{
    if (storage == nullptr) {
        return;
    }
    // The callback only stores the model and does not work out the level. The load must be back
    // before SetConfig runs, or the index is computed from a total of 0.
    storage->LoadingModelAsync<ProgressDataModel>(
        std::string(ProgressDataModel::MODEL_NAME), ProgressDataModel::IS_ENCRYPT,
        [this](std::shared_ptr<ProgressDataModel> model) { _dataModel = std::move(model); });
}

void ProgressService::Initialization(
    Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
    Abstraction::ILocationService* locationService)
{
    _locationService = locationService;
    SetConfig(variableDatabase != nullptr ? variableDatabase->GetDataObject<ProgressDataConfig>(
                                                std::string(ProgressDataConfig::ASSET_NAME))
                                          : nullptr);
}

void ProgressService::SetConfig(const ProgressDataConfig* config)
{
    _dataConfig = config;
    _levelValues = config != nullptr ? config->LevelValues() : std::vector<std::int32_t>{};
    _levelTitles = config != nullptr ? config->LevelTitles() : std::vector<std::string>{};
    // UpdateLevel leaves the index alone when there are no levels, so it is reset here; otherwise
    // an index from an earlier configuration would remain.
    _currentLevelIndex = 0;
    UpdateLevel();
}

// Thresholds must ascend, as the first one above the total wins. With 100, 250 and 500, a total of
// 100 gives index 1, because reaching a threshold exactly completes its level; 600 gives the last
// index, 2.
void ProgressService::UpdateLevel()
{
    if (_levelValues.empty()) {
        return;
    }
    const std::int32_t total = TotalProgress();
    for (std::size_t index = 0; index < _levelValues.size(); ++index) {
        if (_levelValues[index] > total) {
            _currentLevelIndex = static_cast<std::int32_t>(index);
            return;
        }
    }
    _currentLevelIndex = static_cast<std::int32_t>(_levelValues.size()) - 1;
}

bool ProgressService::InList() const
{
    return _currentLevelIndex >= 0 && static_cast<std::size_t>(_currentLevelIndex) < _levelValues.size();
}

std::int32_t ProgressService::CurrentProgress() const
{
    // The first level has no threshold before it, so the total is the answer, as it is without
    // levels. With 100, 250 and 500, a total of 300 gives 300 - 250 = 50. Past the top this can
    // exceed CurrentLevelProgressNeeded: 600 gives 350 of 250.
    if (_currentLevelIndex <= 0 || !InList()) {
        return TotalProgress();
    }
    return Common::Numeric::SubtractSaturating(
        TotalProgress(), _levelValues[static_cast<std::size_t>(_currentLevelIndex - 1)]);
}

std::int32_t ProgressService::TotalProgress() const
{
    return _dataModel != nullptr ? _dataModel->TotalProgress() : 0;
}

std::int32_t ProgressService::CurrentLevel() const
{
    // Without levels the index stays 0, so this still answers 1.
    return _currentLevelIndex + 1;
}

std::int32_t ProgressService::CurrentLevelProgressTotal() const
{
    return InList() ? _levelValues[static_cast<std::size_t>(_currentLevelIndex)] : 0;
}

std::int32_t ProgressService::CurrentLevelProgressNeeded() const
{
    if (!InList()) {
        return 0;
    }
    const std::int32_t threshold = _levelValues[static_cast<std::size_t>(_currentLevelIndex)];
    return _currentLevelIndex == 0
               ? threshold
               : Common::Numeric::SubtractSaturating(
                     threshold, _levelValues[static_cast<std::size_t>(_currentLevelIndex - 1)]);
}

std::string ProgressService::CurrentLevelTitle() const
{
    // Titles are bounded separately, since their list may be shorter than the thresholds.
    return InList() && static_cast<std::size_t>(_currentLevelIndex) < _levelTitles.size()
               ? _levelTitles[static_cast<std::size_t>(_currentLevelIndex)]
               : std::string();
}

std::int32_t ProgressService::MaxLevel() const
{
    return static_cast<std::int32_t>(_levelValues.size());
}

void ProgressService::AddProgress(std::int32_t amount)
{
    if (_dataModel != nullptr) {
        _dataModel->AddProgress(amount);
    }
    UpdateLevel();
}

void ProgressService::ClearData()
{
    if (_dataModel != nullptr) {
        _dataModel->ClearData();
    }
    _currentLevelIndex = 0;
    UpdateLevel();
}

Data::RewardInfo ProgressService::GetReward() const
{
    if (_dataConfig == nullptr || !InList() ||
        static_cast<std::size_t>(_currentLevelIndex) >= _dataConfig->LevelInfo().size()) {
        return Data::RewardInfo{"", 0};
    }
    return _dataConfig->LevelInfo()[static_cast<std::size_t>(_currentLevelIndex)].RewardInfo;
}

} // namespace Services::Core
