// StageTestDoubles: a wave service over a stage table the test fills, answering what the battle's end and
// progress views read (rows per stage, the chosen stage, waves cleared, the reward rule, enemy ids).
#pragma once

#include "game/services/abstraction/IWaveService.h"

#include <cstdint>
#include <optional>
#include <string>

namespace BattleEndTest {

// The stage sheet's answers the screens read: rows per stage, the chosen stage, the waves cleared and the
// reward rule (the first row of the chosen stage with a reward above 0).
class Stages final : public Services::Abstraction::IWaveService
{
public:
    void ResetWaves() override {}
    std::int32_t GetCurrentStageReward() override
    {
        if (const auto found = table.find(chosenStage); found != table.end()) {
            for (const auto& row : found->second) {
                if (row.stagereward > 0) {
                    return row.stagereward;
                }
            }
        }
        return 0;
    }
    std::optional<std::string> GetEnemyId(std::int32_t waveIndex) override
    {
        const auto found = table.find(chosenStage);
        if (found == table.end() || waveIndex < 0 || static_cast<std::size_t>(waveIndex) >= found->second.size()) {
            return std::nullopt;
        }
        return found->second[static_cast<std::size_t>(waveIndex)].enemyid;
    }
    std::optional<BoardSize> GetSizeOfBoard() override { return std::nullopt; }
    const StageTable& StageData() const override { return table; }
    std::int32_t ChoosedStage() const override { return chosenStage; }
    void SetChoosedStage(std::int32_t stage) override { chosenStage = stage; }
    std::int32_t PassedStage() const override { return 0; }
    std::int32_t PassedWavesCount() const override { return passedWaves; }
    std::int32_t CurrentWave() const override { return passedWaves + 1; }
    std::int32_t LastDefeatedWave() const override { return 0; }
    void AddWave() override {}
    bool IsLastWave() const override { return false; }
    void AddPassedStages() override {}
    const Engine::Sprite* GetStageSprite(std::int32_t) const override { return nullptr; }
    std::optional<Morvessa::Environment::EEnvironmentType> GetStageEnvironmentType(std::int32_t) const override
    {
        return std::nullopt;
    }
    std::optional<std::string> GetStageName(std::int32_t) const override { return std::nullopt; }

    StageTable table;
    std::int32_t chosenStage = 0;
    std::int32_t passedWaves = 0;
};

} // namespace BattleEndTest
