// SettingScreen: the settings panel ("SettingScreen", dimmed, on the screen canvas): the music, sound and
// vibration switches, a close and a play button that both close it, and a home button that opens the exit
// confirmation.
//
// Showing it poses each switch at its stored value (no animation) and plays PopUp; closing plays Close.
// The music switch plays OnOffSetting, stores the value and announces OnMusicStateChanged; the sound switch
// plays OnOffSetting before storing the value (switching sounds off still clicks, switching on is silent);
// the vibration switch plays Close and stores the value.
//
// The language control is three buttons (English, French, German) that call OnLanguageChanged with 0, 1
// and 2; the button of the current language is marked. The choice goes to the localization service, and
// every localized label follows at once.
//
// Services come from the screen base's locator when the screen is first initialised; a missing one leaves
// its part out (OnLanguageChanged does nothing without the localization service).
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/systems/localization/ILocalization.h"
#include "game/ui/tools/CustomToggle.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>

namespace UI::Screen {

class SettingScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "SettingScreen";
    static constexpr std::string_view EXIT_SCREEN_NAME = "ExitToMenuScreen";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return true; }

    // Scene set-up.
    void SetParts(Engine::Button* closeButton, Engine::Button* playButton, Engine::Button* homeButton,
                  UI::Tools::CustomToggle* musicToggle, UI::Tools::CustomToggle* sfxToggle,
                  UI::Tools::CustomToggle* vibrationToggle);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    // The language control, in choice order (English, French, German); scene set-up.
    void SetLanguageButtons(Engine::Button* english, Engine::Button* french, Engine::Button* german);

    // 0 English, 1 French, 2 German; other values do nothing.
    void OnLanguageChanged(int choice);
    Engine::Button* LanguageButton(int choice) const;

    UI::Tools::CustomToggle* MusicToggle() const { return _musicToggle.Get(); }
    UI::Tools::CustomToggle* SfxToggle() const { return _sfxToggle.Get(); }
    UI::Tools::CustomToggle* VibrationToggle() const { return _vibrationToggle.Get(); }
    Engine::Button* HomeButton() const { return _homeButton.Get(); }
    Engine::Button* CloseButton() const { return _closeButton.Get(); }
    Engine::Button* PlayButton() const { return _playButton.Get(); }

private:
    void Close();
    void OnMusicToggle(bool value);
    void OnSfxToggle(bool value);
    void OnVibrationToggle(bool value);
    void OnHomeButton();
    void PlayUi(System::Audio::EUIAudio sound);
    void MarkLanguage();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<UI::Tools::CustomToggle> _musicToggle;
    Engine::Ref<UI::Tools::CustomToggle> _sfxToggle;
    Engine::Ref<UI::Tools::CustomToggle> _vibrationToggle;
    Engine::Ref<Engine::Button> _languageButtons[3];

    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::DependencyInjection::OptionalService<Services::Abstraction::Setting::ISettingService>
        _settingService;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::DependencyInjection::OptionalService<Services::Abstraction::Vibrate::IVibrationService>
        _vibrationService;
    Voskari::DependencyInjection::OptionalService<Systems::Localization::ILocalization> _localization;
};

} // namespace UI::Screen
