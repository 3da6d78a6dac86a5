/*
 * Holds three on/off switches and raises the changed flag on every set, even when the value stays
 * the same.
 */
#include "game/services/data/SettingDataModel.h"

namespace Services::Data::Setting {

const Voskari::StorageSystem::Abstraction::SerializedType& SettingDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<SettingDataModel>();
}

void SettingDataModel::Initialization()
{
    // The fields are declared false, so the all-on default comes from here alone.
    _soundEffectIsOn = true;
    _musicIsOn = true;
    _vibrateIsOn = true;
    _isChanged = true;
}

void SettingDataModel::SetSoundEffectIsOn(bool value)
{
    _soundEffectIsOn = value;
    _isChanged = true;
}

void SettingDataModel::SetMusicIsOn(bool value)
{
    _musicIsOn = value;
    _isChanged = true;
}

void SettingDataModel::SetVibrateIsOn(bool value)
{
    _vibrateIsOn = value;
    _isChanged = true;
}

} // namespace Services::Data::Setting
