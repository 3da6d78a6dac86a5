// VibrationService: IVibrationService over the settings' switch and the vibrator handler (an
// AndroidVibration). Without the settings service the switch reads off. Main thread.
#pragma once

#include "game/services/abstraction/ISettingService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/services/core/haptic/IVibrationOsHandler.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <memory>
#include <string_view>

namespace Services::Core::Haptic {

class VibrationService final : public Abstraction::Vibrate::IVibrationService
{
public:
    static constexpr std::string_view VIBRATION_STATE_KEY = "VibrationStateKey";

    explicit VibrationService(Abstraction::Setting::ISettingService* settingService);
    // With a handler of the caller's (tests).
    VibrationService(Abstraction::Setting::ISettingService* settingService,
                     std::unique_ptr<IVibrationOsHandler> handler);

    bool VibrationEnableState() const override;
    void PlayVibrate() override;
    void Cancel() override;
    bool HasVibrator() const override;

private:
    Voskari::DependencyInjection::OptionalService<Abstraction::Setting::ISettingService> _settingService;
    std::unique_ptr<IVibrationOsHandler> _handler;

    MORVESSA_CONSTRUCT(Abstraction::Setting::ISettingService);
};

} // namespace Services::Core::Haptic
