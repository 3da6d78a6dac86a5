// IVibrationService: the battle's short haptic pop, gated by the settings' vibration switch.
//   VibrationEnableState  the switch (ISettingService::IsVibrateOn)
//   PlayVibrate           one pop when the switch is on
//   Cancel                stops a vibration when the switch is on
//   HasVibrator           whether the device has a vibrator, whatever the switch
// Main thread.
#pragma once

namespace Services::Abstraction::Vibrate {

class IVibrationService
{
public:
    virtual ~IVibrationService() = default;

    // The service used where none was given (see Voskari::DependencyInjection::OptionalService): switched
    // off, no vibrator, never vibrates, and says once in the log that it is missing.
    static IVibrationService& Null();

    virtual bool VibrationEnableState() const = 0;
    virtual void PlayVibrate() = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

} // namespace Services::Abstraction::Vibrate
