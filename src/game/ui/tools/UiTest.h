// UiTest: the developer test panel. Its buttons try what the game offers a developer to see: a toast, the
// vibration, the test notifications, a UI sound, the settings screen, and the screens no path of the game
// opens (the pair-dice rewards, the item upgrades, the area menu of the current stage).
//   Awake                its services from MainManager's provider (a missing one leaves its buttons idle).
//   ShowToast            the toast "this is test toast" for 1.5 s.
//   Vibrate              the vibration service's pop (which the settings' switch may keep still).
//   SetTestNotification  the notification service's test schedule, then the toast
//                        "close the app and should see notification in " for 1.5 s.
//   AudioClipTest        the UI sound OpenPanel.
//   OpenSetting          "SettingScreen" on the screen canvas, the screen below left as it is.
//   OpenDoubleScreen, OpenUpgradeItemScreen, OpenAreaMenu
//                        "DoubleScreen", "UpgradeItemScreen" and "AreaMenuScreen" the same way; the area
//                        menu is given the current stage (the first one not passed, the last one when all
//                        are) with its waves.
// A button that opens a screen hides the panel, so the screen can be seen; the panel's key (UiTestOpener)
// brings it back.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <optional>
#include <string_view>

namespace System::Audio {
class IAudioEffect;
} // namespace System::Audio

namespace Services::Abstraction {
class INotificationService;
class IWaveService;
namespace Vibrate {
class IVibrationService;
} // namespace Vibrate
} // namespace Services::Abstraction

namespace Services::Data::Meta {
struct AreaData;
} // namespace Services::Data::Meta

namespace Voskari::UIDomain::Abstraction {
class IScreenStack;
class IToast;
} // namespace Voskari::UIDomain::Abstraction

namespace UI::Tools {

class UiTest final : public Engine::Component
{
public:
    static constexpr std::string_view TEST_TOAST = "this is test toast";
    static constexpr std::string_view TEST_NOTIFICATION_TOAST =
        "close the app and should see notification in ";
    static constexpr float TOAST_LIFE_TIME = 1.5f;

    // The object hidden when a screen opens (the panel's root; this object when not given).
    void SetPanel(Engine::SceneObject* panel) { _panel = Engine::Ref<Engine::SceneObject>(panel); }

    void ShowToast();
    void Vibrate();
    void SetTestNotification();
    void AudioClipTest();
    void OpenSetting();
    void OpenDoubleScreen();
    void OpenUpgradeItemScreen();
    void OpenAreaMenu();
    void Hide();

    // The current stage's record for the area menu; nothing without stages.
    static std::optional<Services::Data::Meta::AreaData>
    CurrentArea(const Services::Abstraction::IWaveService& waves);

protected:
    void Awake() override;

private:
    void OpenScreen(std::string_view screenName);

    Engine::Ref<Engine::SceneObject> _panel;
    Services::Abstraction::INotificationService* _notificationService = nullptr;
    Voskari::DependencyInjection::OptionalService<Services::Abstraction::Vibrate::IVibrationService>
        _vibrationService;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IToast> _toast;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    Services::Abstraction::IWaveService* _waveService = nullptr;
};

} // namespace UI::Tools
