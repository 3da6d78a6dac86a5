// SettingService: the three switches of ISettingService over the saved model "SetDmo.bin", asked for in the
// constructor (start-up awaits the load). Without a model (no storage) every switch reads off and a write
// does nothing. Main thread after loading.
#pragma once

#include "game/services/abstraction/ISettingService.h"
#include "game/services/data/SettingDataModel.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/storage_system/abstraction/IStorage.h"

#include <memory>

namespace Services::Core::Setting {

class SettingService final : public Abstraction::Setting::ISettingService
{
public:
    explicit SettingService(Voskari::StorageSystem::Abstraction::IStorage* storage);

    bool IsMusicOn() const override;
    bool IsSfxOn() const override;
    bool IsVibrateOn() const override;
    void SetMusicValue(bool value) override;
    void SetSfxValue(bool value) override;
    void SetVibrateValue(bool value) override;

private:
    std::shared_ptr<Data::Setting::SettingDataModel> _dataModel;

    MORVESSA_CONSTRUCT(Voskari::StorageSystem::Abstraction::IStorage);
};

} // namespace Services::Core::Setting
