// ProgressDataModel: the player's experience points, "XPMo.bin":
// {"_totalProgress":120,"_progressPoint":0,"_lastReachedLevel":0}. A fresh model (first launch, or a missing
// or damaged file) has a total of 0. The total and the last reached level mark the model changed when
// written; the progress point is a counter kept beside them that never does.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Services::Data::Progress {

class ProgressDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view MODEL_NAME = "XPMo.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string ModelName() const override { return std::string(MODEL_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override;
    void ClearData() override;

    std::int32_t TotalProgress() const { return _totalProgress; }
    void SetTotalProgress(std::int32_t value);
    std::int32_t ProgressPoint() const { return _progressPoint; }
    std::int32_t LastReachedLevel() const { return _lastReachedLevel; }
    void SetLastReachedLevel(std::int32_t value);

    // Adds to the total, saturating at the int32 limits.
    void AddProgress(std::int32_t amount);
    void ResetProgress();
    // Adds to the progress point without marking the model changed.
    void ChangeProgressPoint(std::int32_t amount);

private:
    std::int32_t _totalProgress = 0;
    std::int32_t _progressPoint = 0;
    std::int32_t _lastReachedLevel = 0;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_totalProgress, _progressPoint, _lastReachedLevel)
};

} // namespace Services::Data::Progress
