// PerkDataModel: the perk service's saved model, "Perkdm.bin" (not encrypted, never invalid):
// {"_activeStageIndex":0,"_freezerTurnsRemaining":0}. The perk service loads it at construction and keeps it;
// perk state itself lives in memory for the level, so nothing reads or writes these fields yet. A setter
// marks the model changed only when the value changes; a fresh model keeps both at 0, and clearing does
// nothing.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Services::Data {

class PerkDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view FILE_NAME = "Perkdm.bin";

    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override {}
    void ClearData() override {}

    std::int32_t ActiveStageIndex() const { return _activeStageIndex; }
    void SetActiveStageIndex(std::int32_t value);
    std::int32_t FreezerTurnsRemaining() const { return _freezerTurnsRemaining; }
    void SetFreezerTurnsRemaining(std::int32_t value);

private:
    std::int32_t _activeStageIndex = 0;
    std::int32_t _freezerTurnsRemaining = 0;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_activeStageIndex, _freezerTurnsRemaining)
};

} // namespace Services::Data
