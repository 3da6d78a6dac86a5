// IWaveService: the stages of the game and the player's way through them.
//
// The stage sheet ("StagedataCollection") has one row per wave; StageData groups its rows by stage, in sheet
// order, so row k of a stage is wave k + 1. The chosen stage is the one being played (not saved; 0 for a new
// container). The stages passed and the waves cleared in the current stage are saved in "WDM.bin", and every
// change of them is written at once (a forced save).
//
// Lookups on the chosen stage (board size, enemy of a wave, reward, IsLastWave) never read past its rows: a
// chosen stage without rows logs an error and answers nothing (no board size, no enemy, reward 0, and
// IsLastWave true). The level must not be started for such a stage (the level service checks StageData for
// the chosen stage before it loads the gameplay scene).
//
// Stage presentation (name, picture, environment) comes from the data object "EnvironmentData", entry k
// for stage k; an index outside it gives nothing. Main thread.
#pragma once

#include "morvessa/environment/EEnvironmentType.h"
#include "morvessa/stagedata/generated/StagedataRow.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Services::Abstraction {

class IWaveService
{
public:
    // Stage index -> that stage's rows in sheet order.
    using StageTable = std::map<std::int32_t, std::vector<Tabulor::Generated::StagedataRow>>;
    // x is the row count, y the column count.
    using BoardSize = glm::ivec2;

    virtual ~IWaveService() = default;

    // Clears the waves of the current stage (saved at once).
    virtual void ResetWaves() = 0;
    // The stagereward of the chosen stage's first row with one above 0; 0 when none has.
    virtual std::int32_t GetCurrentStageReward() = 0;
    // The enemy of wave waveIndex + 1 of the chosen stage; nothing outside its rows.
    virtual std::optional<std::string> GetEnemyId(std::int32_t waveIndex) = 0;
    // (row, column) of the chosen stage's first row where both are non-zero; nothing without one.
    virtual std::optional<BoardSize> GetSizeOfBoard() = 0;
    virtual const StageTable& StageData() const = 0;
    virtual std::int32_t ChoosedStage() const = 0;
    virtual void SetChoosedStage(std::int32_t stage) = 0;
    // The number of stages passed: the index of the first stage not yet passed.
    virtual std::int32_t PassedStage() const = 0;
    virtual std::int32_t PassedWavesCount() const = 0;
    // PassedWavesCount + 1.
    virtual std::int32_t CurrentWave() const = 0;
    // The wave the last reset happened on; nothing reads it.
    virtual std::int32_t LastDefeatedWave() const = 0;
    // Records a cleared wave (saved at once).
    virtual void AddWave() = 0;
    // True when CurrentWave is at least the chosen stage's row count.
    virtual bool IsLastWave() const = 0;
    // Records the chosen stage as passed (saved at once); replaying an earlier stage changes nothing.
    virtual void AddPassedStages() = 0;
    // Null outside the environment entries or when the entry has no picture.
    virtual const Engine::Sprite* GetStageSprite(std::int32_t stage) const = 0;
    virtual std::optional<Morvessa::Environment::EEnvironmentType>
    GetStageEnvironmentType(std::int32_t stage) const = 0;
    virtual std::optional<std::string> GetStageName(std::int32_t stage) const = 0;
};

} // namespace Services::Abstraction
