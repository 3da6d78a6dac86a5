/*
 * Groups the stage sheet by stage, drops the stages that cannot be played and answers queries
 * about the chosen one. Initialization builds the map before fitting the saved counts to it, and
 * board, enemy, reward and last-wave queries then go through ChosenStageRows. Stage keys and wave
 * indexes start at 0, while CurrentWave and the stage number in the refusal log start at 1.
 * Methods that advance or reset the counts change the model first and then ask for an immediate
 * save.
 */
#include "game/services/core/StagesService.h"

#include "engine/log/Log.h"
#include "game/common/resource_key/VariableKey.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <map>

namespace Services::Core {

using Common::ResourceKey::VariableKey;
using Data::WaveDataModel;

namespace {

constexpr std::int32_t MAX_COUNT = std::numeric_limits<std::int32_t>::max();

// Stops at the largest value, because adding 1 there would be signed overflow, which is undefined.
constexpr std::int32_t NextOf(std::int32_t value)
{
    return value < MAX_COUNT ? value + 1 : MAX_COUNT;
}

} // namespace

StagesService::StagesService(Voskari::StorageSystem::Abstraction::IStorage* storage)
{
    if (storage == nullptr) {
        return;
    }
    storage->LoadingModelAsync<WaveDataModel>(
        std::string(WaveDataModel::FILE_NAME), false,
        [this](std::shared_ptr<WaveDataModel> model) { _dataModel = std::move(model); });
}

void StagesService::Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                                   Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation)
{
    // Kept before the early return below, so that ForceSave still works when the stage sheet is
    // missing.
    _storageOperation = storageOperation;
    if (variableDatabase != nullptr) {
        _environmentData = variableDatabase->GetDataObject<Morvessa::Environment::EnvironmentData>(
            std::string(Morvessa::Environment::EnvironmentData::ASSET_NAME));
        _stageDataCollection = variableDatabase->GetDataObject<Tabulor::Generated::StagedataCollection>(
            VariableKey::STAGE_DATA_COLLECTION);
    }
    if (_stageDataCollection == nullptr) {
        Engine::Log::Error("Cant Load Data Please Fix It");
        return;
    }
    const auto& items = _stageDataCollection->Items();
    // Row numbers count from 1 over the whole sheet, not within a stage, so a logged fault points
    // at the right row. Each list stays parallel to the stage's rows.
    std::map<std::int32_t, std::vector<std::size_t>> rowNumbers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        _stageData[items[i].stage].push_back(items[i]);
        rowNumbers[items[i].stage].push_back(i + 1);
    }
    for (auto stage = _stageData.begin(); stage != _stageData.end();) {
        const std::optional<std::string> fault = StageFault(stage->second, rowNumbers[stage->first]);
        if (fault) {
            Engine::Log::ErrorF("[StagesService] {0}: stage {1} is refused and cannot be played: {2}",
                                VariableKey::STAGE_DATA_COLLECTION, stage->first + 1, *fault);
            // Erasing invalidates this iterator, so the loop goes on from the one that erase
            // returns.
            stage = _stageData.erase(stage);
        } else {
            ++stage;
        }
    }
    if (_stageData.empty()) {
        Engine::Log::ErrorF("[StagesService] {0} holds no stage that can be played ({1} rows)",
                            VariableKey::STAGE_DATA_COLLECTION, items.size());
    }
    // Must follow the removal of refused stages, since the saved count is measured against the
    // number of stages left.
    ClampSavedCounts();
}

// Returns the reason for refusing a stage, or nullopt when it can be played; the first fault ends
// the check. Both lists must have the same length and order.
std::optional<std::string>
StagesService::StageFault(const std::vector<Tabulor::Generated::StagedataRow>& rows,
                          const std::vector<std::size_t>& rowNumbers)
{
    const Tabulor::Generated::StagedataRow* sized = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Tabulor::Generated::StagedataRow& row = rows[i];
        if (row.hp <= 0) {
            return fmt::format("row {0} (wave {1}) gives its enemy a health of {2}; it must be above 0",
                               rowNumbers[i], row.wave, row.hp);
        }
        // Only the first row with both sides set is checked, as GetSizeOfBoard takes that same
        // row. A row of 0 x 6 sets no size and is passed over. The loop still continues, so that
        // the health of later rows is checked.
        if (sized == nullptr && row.row != 0 && row.column != 0) {
            sized = &row;
            const auto outside = [](std::int32_t n) { return n < MIN_BOARD_SIDE || n > MAX_BOARD_SIDE; };
            if (outside(row.row) || outside(row.column)) {
                return fmt::format("row {0} sets a board of {1} x {2}; each side must be {3} to {4}",
                                   rowNumbers[i], row.row, row.column, MIN_BOARD_SIDE, MAX_BOARD_SIDE);
            }
        }
    }
    if (sized == nullptr) {
        return fmt::format("none of its rows ({0}) sets a board size", fmt::join(rowNumbers, ", "));
    }
    return std::nullopt;
}

void StagesService::ClampSavedCounts()
{
    if (_dataModel == nullptr) {
        return;
    }
    // The stages passed lie between none and all; a count past the last stage (which a sound save never
    // holds) is taken as the last stage, so that one can be played.
    // Without a sound stage there is nothing to measure against, and the count stays as saved. The model
    // takes the clamped value without being marked changed: it is written with its next change (a Play),
    // so a sheet that is damaged for one run never costs saved progress.
    const auto stages = static_cast<std::int32_t>(_stageData.size());
    const std::int32_t passed = _dataModel->PassedStage();
    // A count equal to the number of stages is valid and means all are passed. With 10 stages, 10
    // stays, 14 becomes 9 (the index of the last stage) and -2 becomes 0.
    if (passed < 0 || (stages > 0 && passed > stages)) {
        const std::int32_t clamped = passed < 0 ? 0 : stages - 1;
        Engine::Log::WarningF(
            "[StagesService] The saved count of passed stages, {0}, is outside 0 to {1}; {2} is used", passed,
            stages, clamped);
        // ClampCounts takes both counts, so the one that is not being corrected is handed back as
        // it stands.
        _dataModel->ClampCounts(clamped, _dataModel->PassedWavesCount());
    }
    if (_dataModel->PassedWavesCount() < 0) {
        Engine::Log::WarningF("[StagesService] The saved count of cleared waves, {0}, is below 0; 0 is used",
                              _dataModel->PassedWavesCount());
        _dataModel->ClampCounts(_dataModel->PassedStage(), 0);
    }
}

std::int32_t StagesService::PassedWavesCount() const
{
    return _dataModel != nullptr ? _dataModel->PassedWavesCount() : 0;
}

std::int32_t StagesService::CurrentWave() const
{
    // Waves are counted from 1: with none cleared, the current wave is 1.
    return NextOf(PassedWavesCount());
}

std::int32_t StagesService::PassedStage() const
{
    return _dataModel != nullptr ? _dataModel->PassedStage() : 0;
}

// With 3 rows and 2 waves cleared, the current wave is 3 and 3 >= 3 holds. A stage without rows
// counts 0 waves, so this answers true and a caller does not wait for another wave.
bool StagesService::IsLastWave() const
{
    const auto* rows = ChosenStageRows();
    const auto count = rows != nullptr ? static_cast<std::int64_t>(rows->size()) : 0;
    return CurrentWave() >= count;
}

void StagesService::AddWave()
{
    // At the largest count nothing is added or saved, so the count cannot overflow.
    if (_dataModel == nullptr || _dataModel->PassedWavesCount() == MAX_COUNT) {
        return;
    }
    _dataModel->AddWave();
    ForceSave();
}

void StagesService::ResetWaves()
{
    Engine::Log::InfoF("[StagesService] ResetWaves called - Before: PassedWavesCount={0}, CurrentWave={1}",
                       PassedWavesCount(), CurrentWave());
    if (_dataModel == nullptr) {
        Engine::Log::Error("[StagesService] _dataModel is null! Cannot reset waves.");
        return;
    }
    // Must be read before the reset clears the count. With 4 waves cleared, the wave recorded is
    // 5, the one being played.
    _lastDefeatedWave = NextOf(_dataModel->PassedWavesCount());
    _dataModel->ResetWaves();
    ForceSave();
    Engine::Log::InfoF("[StagesService] ResetWaves completed - After: PassedWavesCount={0}, CurrentWave={1}, "
                       "LastDefeatedWave={2}",
                       PassedWavesCount(), CurrentWave(), _lastDefeatedWave);
}

void StagesService::AddPassedStages()
{
    // Only a stage at or beyond the passed count moves it, so replaying an earlier one never
    // lowers it. With 3 passed, finishing stage index 3 stores 4, while index 2 changes nothing.
    if (_dataModel == nullptr || _choosedStage < _dataModel->PassedStage()) {
        return;
    }
    _dataModel->SetStage(NextOf(_choosedStage));
    ForceSave();
}

// The pointer refers into the map and is valid only while that stage's entry remains. Null means
// the chosen index is absent or its stage was refused; each such lookup logs an error.
const std::vector<Tabulor::Generated::StagedataRow>* StagesService::ChosenStageRows() const
{
    const auto found = _stageData.find(_choosedStage);
    if (found == _stageData.end()) {
        Engine::Log::ErrorF("[StagesService] Stage {0} has no rows", _choosedStage);
        return nullptr;
    }
    return &found->second;
}

std::optional<StagesService::BoardSize> StagesService::GetSizeOfBoard()
{
    if (const auto* rows = ChosenStageRows()) {
        for (const Tabulor::Generated::StagedataRow& row : *rows) {
            if (row.row != 0 && row.column != 0) {
                return BoardSize(row.row, row.column);
            }
        }
    }
    return std::nullopt;
}

// The index starts at 0, so wave 1 is index 0. An index outside the stage's rows gives nullopt.
std::optional<std::string> StagesService::GetEnemyId(std::int32_t waveIndex)
{
    const auto* rows = ChosenStageRows();
    if (rows == nullptr || waveIndex < 0 || static_cast<std::size_t>(waveIndex) >= rows->size()) {
        return std::nullopt;
    }
    return (*rows)[static_cast<std::size_t>(waveIndex)].enemyid;
}

std::int32_t StagesService::GetCurrentStageReward()
{
    if (const auto* rows = ChosenStageRows()) {
        for (const Tabulor::Generated::StagedataRow& row : *rows) {
            // The first positive reward stands for the whole stage; later ones are ignored, and 0
            // means no row gives one.
            if (row.stagereward > 0) {
                return row.stagereward;
            }
        }
    }
    return 0;
}

// Null covers both missing environment data and a stage without an entry, so the getters below
// need a single check.
const Morvessa::Environment::StageEnvironment* StagesService::Environment(std::int32_t stage) const
{
    return _environmentData != nullptr ? _environmentData->GetStageEnvironment(stage) : nullptr;
}

const Engine::Sprite* StagesService::GetStageSprite(std::int32_t stage) const
{
    const auto* environment = Environment(stage);
    return environment != nullptr ? environment->Sprite() : nullptr;
}

std::optional<Morvessa::Environment::EEnvironmentType>
StagesService::GetStageEnvironmentType(std::int32_t stage) const
{
    if (const auto* environment = Environment(stage)) {
        return environment->EnvironmentType();
    }
    return std::nullopt;
}

std::optional<std::string> StagesService::GetStageName(std::int32_t stage) const
{
    if (const auto* environment = Environment(stage)) {
        return environment->StageName();
    }
    return std::nullopt;
}

std::pair<std::int32_t, std::int32_t> StagesService::GentEnemyData(std::int32_t stage,
                                                                   std::int32_t wave) const
{
    (void)stage;
    (void)wave;
    return {0, 0};
}

void StagesService::ForceSave()
{
    // Without a storage operation the change stays in the model and no immediate write is
    // requested.
    if (_storageOperation != nullptr) {
        _storageOperation->ForceSave();
    }
}

} // namespace Services::Core
