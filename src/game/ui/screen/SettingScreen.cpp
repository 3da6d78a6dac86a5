/*
 * Connects the panel's buttons and switches to the settings, audio, event and localization
 * services. SetParts and SetLanguageButtons must run before OnInitialized, which fetches the
 * services and adds listeners to the parts that exist then. Each OnShow copies the stored values
 * onto the switches and marks the current language. After that a switch change goes to its own
 * handler, which plays a sound and stores the value, while closing and opening the exit
 * confirmation go through the screen stack.
 */
#include "game/ui/screen/SettingScreen.h"

#include "engine/ui/Image.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace UI::Screen {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EUIAudio;
using Voskari::DependencyInjection::Extensions::GetService;

void SettingScreen::SetParts(Engine::Button* closeButton, Engine::Button* playButton,
                             Engine::Button* homeButton, UI::Tools::CustomToggle* musicToggle,
                             UI::Tools::CustomToggle* sfxToggle, UI::Tools::CustomToggle* vibrationToggle)
{
    _closeButton = Engine::Ref<Engine::Button>(closeButton);
    _playButton = Engine::Ref<Engine::Button>(playButton);
    _homeButton = Engine::Ref<Engine::Button>(homeButton);
    _musicToggle = Engine::Ref<UI::Tools::CustomToggle>(musicToggle);
    _sfxToggle = Engine::Ref<UI::Tools::CustomToggle>(sfxToggle);
    _vibrationToggle = Engine::Ref<UI::Tools::CustomToggle>(vibrationToggle);
}

void SettingScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    if (IServiceProvider* provider = ServiceProvider()) {
        _audioEffect = GetService<System::Audio::IAudioEffect>(provider);
        _settingService = GetService<Services::Abstraction::Setting::ISettingService>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
        _vibrationService = GetService<Services::Abstraction::Vibrate::IVibrationService>(provider);
        _localization = GetService<Systems::Localization::ILocalization>(provider);
    }
    _screenStack = ScreenHandler();
    const Engine::Delegate<void()> close(this, &SettingScreen::Close);
    if (Engine::Button* button = _closeButton.Get()) {
        button->OnClick().AddListener(close);
    }
    if (Engine::Button* button = _playButton.Get()) {
        button->OnClick().AddListener(close);
    }
    // The lambdas below hold a Ref instead of a raw this, so a toggle or language button that
    // fires after the screen is gone finds null and does nothing.
    const Engine::Ref<SettingScreen> self(this);
    // Turns a bool handler into a listener. The inner lambda copies both the Ref and the member
    // pointer, because it is called long after these locals have ended.
    auto bind = [self](void (SettingScreen::*handler)(bool)) {
        return [self, handler](bool value) {
            if (SettingScreen* screen = self.Get()) {
                (screen->*handler)(value);
            }
        };
    };
    if (auto* toggle = _musicToggle.Get()) {
        toggle->AddListener(bind(&SettingScreen::OnMusicToggle));
    }
    if (auto* toggle = _sfxToggle.Get()) {
        toggle->AddListener(bind(&SettingScreen::OnSfxToggle));
    }
    if (auto* toggle = _vibrationToggle.Get()) {
        toggle->AddListener(bind(&SettingScreen::OnVibrationToggle));
    }
    if (Engine::Button* button = _homeButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &SettingScreen::OnHomeButton));
    }
    for (int choice = 0; choice < 3; ++choice) {
        if (Engine::Button* button = _languageButtons[choice].Get()) {
            // The index is captured by value, so each button keeps its own 0, 1 or 2; a reference
            // would dangle once the loop is over.
            button->OnClick().AddListener([self, choice] {
                if (SettingScreen* screen = self.Get()) {
                    screen->OnLanguageChanged(choice);
                }
            });
        }
    }
}

// The array position is the choice number, so this order must match the CHOICES tables in
// OnLanguageChanged and MarkLanguage.
void SettingScreen::SetLanguageButtons(Engine::Button* english, Engine::Button* french,
                                       Engine::Button* german)
{
    _languageButtons[0] = Engine::Ref<Engine::Button>(english);
    _languageButtons[1] = Engine::Ref<Engine::Button>(french);
    _languageButtons[2] = Engine::Ref<Engine::Button>(german);
}

Engine::Button* SettingScreen::LanguageButton(int choice) const
{
    // The range is checked before indexing; a choice outside 0 to 2 gives null, the same as an
    // empty slot.
    return choice >= 0 && choice < 3 ? _languageButtons[choice].Get() : nullptr;
}

void SettingScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // Without the settings the switches stay as they are rather than all posed off.
    if (_settingService.IsGiven()) {
        if (auto* toggle = _musicToggle.Get()) {
            toggle->SetState(_settingService->IsMusicOn());
        }
        if (auto* toggle = _sfxToggle.Get()) {
            toggle->SetState(_settingService->IsSfxOn());
        }
        if (auto* toggle = _vibrationToggle.Get()) {
            toggle->SetState(_settingService->IsVibrateOn());
        }
    }
    // Repeated at each show, so a language changed while the panel was closed is marked too.
    MarkLanguage();
    PlayUi(EUIAudio::PopUp);
}

void SettingScreen::Close()
{
    PlayUi(EUIAudio::Close);
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

void SettingScreen::OnMusicToggle(bool value)
{
    PlayUi(EUIAudio::OnOffSetting);
    // Stored before the broadcast, so a listener that reads the settings during the event finds
    // the new value.
    _settingService->SetMusicValue(value);
    EventExtension::BroadcastEvent<EEventType::OnMusicStateChanged>(*_event, value);
}

void SettingScreen::OnSfxToggle(bool value)
{
    PlayUi(EUIAudio::OnOffSetting);
    _settingService->SetSfxValue(value);
}

void SettingScreen::OnVibrationToggle(bool value)
{
    PlayUi(EUIAudio::Close);
    _settingService->SetVibrateValue(value);
}

void SettingScreen::OnHomeButton()
{
    // The name is a constant of its own and has to stay equal to ExitToMenuScreen::SCREEN_NAME;
    // this handler leaves the settings screen open.
    _screenStack->ShowScreen(std::string(EXIT_SCREEN_NAME),
                             Voskari::UIDomain::Abstraction::ECanvasType::ScreenCanvas,
                             Voskari::UIDomain::Abstraction::EPreviousScreenAct::None);
}

void SettingScreen::OnLanguageChanged(int choice)
{
    using Common::Enums::ELanguage;
    if (choice < 0 || choice > 2) {
        return;
    }
    static constexpr ELanguage CHOICES[] = {ELanguage::English, ELanguage::French, ELanguage::German};
    _localization->ChangeLanguage(CHOICES[choice]);
    // The mark is read back from the service rather than taken from choice, so it shows the
    // language actually in force.
    MarkLanguage();
}

void SettingScreen::MarkLanguage()
{
    using Common::Enums::ELanguage;
    // Compared with the buttons index by index: with French current, button 1 gets the green
    // sprite and buttons 0 and 2 the plain one.
    static constexpr ELanguage CHOICES[] = {ELanguage::English, ELanguage::French, ELanguage::German};
    const ELanguage current = _localization->CurrentLanguage();
    for (int choice = 0; choice < 3; ++choice) {
        if (Engine::Button* button = _languageButtons[choice].Get()) {
            if (auto* image = button->Owner().GetComponent<Engine::Image>()) {
                // The plain sprite is set as well as the green one, otherwise the button of the
                // previous language would stay marked.
                image->SetSprite(CHOICES[choice] == current ? "ButtonGreen" : "Button");
            }
        }
    }
}

void SettingScreen::PlayUi(EUIAudio sound)
{
    // PlaySound takes a list, so the single sound is wrapped in a vector of one.
    _audioEffect->PlaySound(std::vector<EUIAudio>{sound});
}

} // namespace UI::Screen
