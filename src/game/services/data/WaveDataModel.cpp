/*
 * Counts cleared waves and passed stages separately, marking the model changed on every call here.
 */
#include "game/services/data/WaveDataModel.h"

namespace Services::Data {

const Voskari::StorageSystem::Abstraction::SerializedType& WaveDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<WaveDataModel>();
}

void WaveDataModel::ClearData()
{
    _passedWaveCount = 0;
    _isChanged = true;
}

void WaveDataModel::AddWave()
{
    // Checked before the increment because signed overflow is undefined.
    if (_passedWaveCount < std::numeric_limits<std::int32_t>::max()) {
        ++_passedWaveCount;
    }
    _isChanged = true;
}

void WaveDataModel::ResetWaves()
{
    _passedWaveCount = 0;
    _isChanged = true;
}

// The wave count stays as it is; starting the next stage at zero waves also takes ResetWaves.
void WaveDataModel::AddStage()
{
    if (_stage < std::numeric_limits<std::int32_t>::max()) {
        ++_stage;
    }
    _isChanged = true;
}

void WaveDataModel::SetStage(std::int32_t stage)
{
    _stage = stage;
    _isChanged = true;
}

} // namespace Services::Data
