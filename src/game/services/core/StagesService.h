// StagesService: the wave service (IWaveService). It reads the stage sheet ("StagedataCollection") and the
// stage presentation ("EnvironmentData") from the variable database in Initialization, and keeps the
// player's cleared waves and passed stages in the saved model "WDM.bin", forcing a save after each change.
//
// The model is asked for in the constructor; its load callback (a storage worker) only stores it, and
// start-up awaits every load before Initialization, so the model is there for every later call. Without
// a model (no storage) the counts read 0 and the changes do nothing.
//
// Counts never wrap: the cleared waves and the stages passed stop at INT32_MAX, and CurrentWave (cleared
// waves + 1) and LastDefeatedWave do too.
//
// Rows are checked before they are trusted: a stage whose enemy health is 0 or less on any row, whose
// board size (its first row with both sides non-zero) has a side outside 2 to 20, or that sets no board
// size at all is refused as a whole, with an error line naming the sheet, the stage and the row; it has no
// rows in StageData, so the menu offers nothing after it and the level service does not start it. The
// saved counts are clamped with a warning: passed stages to 0 when negative, and to the last stage when
// beyond the number of stages (so the menu always has a stage to play; not when no stage is sound); cleared
// waves to 0 when negative. The clamped counts reach the file only with the model's next change.
//
// A chosen stage without rows in the sheet is refused by every lookup with the error line
// "[StagesService] Stage {0} has no rows" and an empty answer; the level service does not start such a
// stage. The sheet and the environment asset are the database's, alive as long as the container. Main thread.
#pragma once

#include "game/services/abstraction/IWaveService.h"
#include "game/services/data/WaveDataModel.h"
#include "morvessa/environment/EnvironmentData.h"
#include "morvessa/stagedata/generated/StagedataCollection.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Services::Core {

class StagesService final : public Abstraction::IWaveService
{
public:
    static constexpr std::int32_t MIN_BOARD_SIDE = 2;
    static constexpr std::int32_t MAX_BOARD_SIDE = 20;

    explicit StagesService(Voskari::StorageSystem::Abstraction::IStorage* storage);

    void ResetWaves() override;
    std::int32_t GetCurrentStageReward() override;
    std::optional<std::string> GetEnemyId(std::int32_t waveIndex) override;
    std::optional<BoardSize> GetSizeOfBoard() override;
    const StageTable& StageData() const override { return _stageData; }
    std::int32_t ChoosedStage() const override { return _choosedStage; }
    void SetChoosedStage(std::int32_t stage) override { _choosedStage = stage; }
    std::int32_t PassedStage() const override;
    std::int32_t PassedWavesCount() const override;
    std::int32_t CurrentWave() const override;
    std::int32_t LastDefeatedWave() const override { return _lastDefeatedWave; }
    void AddWave() override;
    bool IsLastWave() const override;
    void AddPassedStages() override;
    const Engine::Sprite* GetStageSprite(std::int32_t stage) const override;
    std::optional<Morvessa::Environment::EEnvironmentType>
    GetStageEnvironmentType(std::int32_t stage) const override;
    std::optional<std::string> GetStageName(std::int32_t stage) const override;

    // Always (0, 0); kept for the sheet's older readers.
    std::pair<std::int32_t, std::int32_t> GentEnemyData(std::int32_t stage, std::int32_t wave) const;

private:
    void Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                        Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation);
    // The chosen stage's rows; null, with the error line, when the sheet has none.
    const std::vector<Tabulor::Generated::StagedataRow>* ChosenStageRows() const;
    const Morvessa::Environment::StageEnvironment* Environment(std::int32_t stage) const;
    void ForceSave();
    // Why a stage's rows cannot be played (`rowNumbers`: each row's place in the sheet, from 1); nothing
    // when they can.
    static std::optional<std::string> StageFault(const std::vector<Tabulor::Generated::StagedataRow>& rows,
                                                 const std::vector<std::size_t>& rowNumbers);
    void ClampSavedCounts();

    Voskari::StorageSystem::Abstraction::IStorageOperation* _storageOperation = nullptr;
    std::shared_ptr<Data::WaveDataModel> _dataModel;
    const Tabulor::Generated::StagedataCollection* _stageDataCollection = nullptr;
    const Morvessa::Environment::EnvironmentData* _environmentData = nullptr;
    StageTable _stageData;
    std::int32_t _choosedStage = 0;
    std::int32_t _lastDefeatedWave = 0;

    MORVESSA_CONSTRUCT(Voskari::StorageSystem::Abstraction::IStorage);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
