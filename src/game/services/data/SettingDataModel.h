// SettingDataModel: the player's switches, "SetDmo.bin":
// {"_soundEffectIsOn":true,"_musicIsOn":true,"_vibrateIsOn":true}. A fresh model (first launch, or a
// missing or damaged file) has all three on. Each setter marks the model changed.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <string>
#include <string_view>

namespace Services::Data::Setting {

class SettingDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view MODEL_NAME = "SetDmo.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string ModelName() const override { return std::string(MODEL_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override;
    void ClearData() override {}

    bool SoundEffectIsOn() const { return _soundEffectIsOn; }
    void SetSoundEffectIsOn(bool value);
    bool MusicIsOn() const { return _musicIsOn; }
    void SetMusicIsOn(bool value);
    bool VibrateIsOn() const { return _vibrateIsOn; }
    void SetVibrateIsOn(bool value);

private:
    bool _soundEffectIsOn = false;
    bool _musicIsOn = false;
    bool _vibrateIsOn = false;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_soundEffectIsOn, _musicIsOn, _vibrateIsOn)
};

} // namespace Services::Data::Setting
