/*
 * Gates the pop and its cancellation behind the vibration setting and passes them on to a handler
 * the service owns. The setting is read anew on each call, so a change takes effect without
 * rebuilding the service.
 */
#include "game/services/core/VibrationService.h"

#include "game/services/core/haptic/AndroidVibration.h"

namespace Services::Core::Haptic {

VibrationService::VibrationService(Abstraction::Setting::ISettingService* settingService)
    : VibrationService(settingService, std::make_unique<AndroidVibration>())
{}

VibrationService::VibrationService(Abstraction::Setting::ISettingService* settingService,
                                   std::unique_ptr<IVibrationOsHandler> handler)
    : _settingService(settingService), _handler(std::move(handler))
{}

bool VibrationService::VibrationEnableState() const
{
    return _settingService->IsVibrateOn();
}

void VibrationService::PlayVibrate()
{
    // The handler may be null, since the second constructor takes whatever it is given.
    if (VibrationEnableState() && _handler != nullptr) {
        _handler->VibratePop();
    }
}

void VibrationService::Cancel()
{
    if (VibrationEnableState() && _handler != nullptr) {
        _handler->Cancel();
    }
}

// Does not look at the setting, so it can be true while vibration is switched off.
bool VibrationService::HasVibrator() const
{
    return _handler != nullptr && _handler->HasVibrator();
}

} // namespace Services::Core::Haptic
