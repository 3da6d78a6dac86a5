// MissionDataModel: where the player is in the mission chain, "MiDm.bin":
// {"_currentTutorialIndexNumber":0,"_isMissionDone":false,"_id":"","_passedCount":0}: the index of the
// current mission in the list, whether it is done (waiting to be collected), its id and its progress. A
// fresh model starts at the first mission, not done, with no id and no progress.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Services::Data::Mission {

class MissionDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view MODEL_NAME = "MiDm.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string ModelName() const override { return std::string(MODEL_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override {}
    void ClearData() override {}

    std::int32_t CurrentIndex() const { return _currentTutorialIndexNumber; }
    bool IsMissionDone() const { return _isMissionDone; }
    const std::string& Id() const { return _id; }
    std::int32_t PassedCount() const { return _passedCount; }

    // A new current mission: its id, no progress; marked changed.
    void StartNewMission(const std::string& id);
    // Adds to the progress of the current mission; progress for another id is refused with an error line.
    void OnProgress(const std::string& id, std::int32_t count);
    void OnMissionDone();
    // The next mission of the list, not done (not marked changed by itself).
    void IncreaseIndex();
    void SetAsChanged() { _isChanged = true; }

private:
    std::int32_t _currentTutorialIndexNumber = 0;
    bool _isMissionDone = false;
    std::string _id;
    std::int32_t _passedCount = 0;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_currentTutorialIndexNumber, _isMissionDone, _id, _passedCount)
};

} // namespace Services::Data::Mission
