// WaveDataModel: the player's way through the stages, "WDM.bin": {"_passedWaveCount":0,"_stage":0}.
//   _passedWaveCount  waves cleared in the current stage;
//   _stage            stages passed, which is also the index of the first stage not yet passed.
// A fresh model (first launch, or a missing or damaged file) has cleared nothing. Every change marks the
// model changed; the wave service forces a save after each.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Services::Data {

class WaveDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view FILE_NAME = "WDM.bin";

    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override {}
    // Clears the waves; the passed stages stay.
    void ClearData() override;

    std::int32_t PassedWavesCount() const { return _passedWaveCount; }
    std::int32_t PassedStage() const { return _stage; }
    // +1; stops at the largest value.
    void AddWave();
    void ResetWaves();
    // +1; stops at the largest value.
    void AddStage();
    void SetStage(std::int32_t stage);
    // Takes counts corrected after loading without marking the model changed.
    void ClampCounts(std::int32_t stage, std::int32_t passedWaves)
    {
        _stage = stage;
        _passedWaveCount = passedWaves;
    }

private:
    std::int32_t _passedWaveCount = 0;
    std::int32_t _stage = 0;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_passedWaveCount, _stage)
};

} // namespace Services::Data
