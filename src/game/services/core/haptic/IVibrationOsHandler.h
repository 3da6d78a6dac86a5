// IVibrationOsHandler: the operating system's vibrator as the vibration service drives it.
#pragma once

namespace Services::Core::Haptic {

class IVibrationOsHandler
{
public:
    virtual ~IVibrationOsHandler() = default;

    virtual void VibratePop() = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

} // namespace Services::Core::Haptic
