// HeroDataModel: the hero's run state at the start of a stage, saved as "HDM.bin": the health he starts
// it with (`_health`) and his attack then (`_attackInRun`). Saved text: {"_health":..,"_attackInRun":..}.
//
// A fresh model (no file, or one that failed its check) holds 0 and 0; the storage calls Initialization on
// exactly those, and the model remembers it (IsFresh, not saved) so that the hero service never resumes a
// stage from that empty state. Never invalid, never encrypted.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"
#include "voskari/storage_system/abstraction/SerializedType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Services::Data::Hero {

class HeroDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view FILE_NAME = "HDM.bin";

    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override
    {
        return Voskari::StorageSystem::Abstraction::SerializedType::Of<HeroDataModel>();
    }
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    // A model that did not come from a sound file: it keeps 0 and 0 and is marked fresh.
    void Initialization() override { _isFresh = true; }
    void ClearData() override {}

    std::int32_t Health() const { return _health; }
    std::int32_t AttackInRun() const { return _attackInRun; }
    // True when the run state did not come from a sound file and nothing has been saved into it since.
    bool IsFresh() const { return _isFresh; }

    void SaveHealth(std::int32_t health, std::int32_t attack)
    {
        _health = health;
        _attackInRun = attack;
        _isFresh = false;
        _isChanged = true;
    }

private:
    std::int32_t _health = 0;
    std::int32_t _attackInRun = 0;
    bool _isChanged = false;
    bool _isFresh = false;

    MORVESSA_JSON_FIELDS(_health, _attackInRun)
};

} // namespace Services::Data::Hero
