/*
 * Passes each switch straight through to the loaded settings model and keeps no copy, so a read
 * reflects what the model holds at that moment.
 */
#include "game/services/core/SettingService.h"

#include <string>

namespace Services::Core::Setting {

using Data::Setting::SettingDataModel;

SettingService::SettingService(Voskari::StorageSystem::Abstraction::IStorage* storage)
{
    if (storage == nullptr) {
        return;
    }
    // Until this callback stores the model, reads answer false and writes are dropped rather than
    // queued, so callers must wait for the load before applying a setting.
    storage->LoadingModelAsync<SettingDataModel>(
        std::string(SettingDataModel::MODEL_NAME), SettingDataModel::IS_ENCRYPT,
        [this](std::shared_ptr<SettingDataModel> model) { _dataModel = std::move(model); });
}

bool SettingService::IsMusicOn() const
{
    return _dataModel != nullptr && _dataModel->MusicIsOn();
}

bool SettingService::IsSfxOn() const
{
    return _dataModel != nullptr && _dataModel->SoundEffectIsOn();
}

bool SettingService::IsVibrateOn() const
{
    return _dataModel != nullptr && _dataModel->VibrateIsOn();
}

void SettingService::SetMusicValue(bool value)
{
    // A value set without a model is lost; a later load does not pick it up.
    if (_dataModel != nullptr) {
        _dataModel->SetMusicIsOn(value);
    }
}

void SettingService::SetSfxValue(bool value)
{
    if (_dataModel != nullptr) {
        _dataModel->SetSoundEffectIsOn(value);
    }
}

void SettingService::SetVibrateValue(bool value)
{
    if (_dataModel != nullptr) {
        _dataModel->SetVibrateIsOn(value);
    }
}

} // namespace Services::Core::Setting
