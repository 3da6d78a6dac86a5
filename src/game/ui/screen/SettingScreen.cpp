#include "game/ui/screen/SettingScreen.h"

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
    }
    _screenStack = ScreenHandler();
    const Engine::Delegate<void()> close(this, &SettingScreen::Close);
    if (Engine::Button* button = _closeButton.Get()) {
        button->OnClick().AddListener(close);
    }
    if (Engine::Button* button = _playButton.Get()) {
        button->OnClick().AddListener(close);
    }
    const Engine::Ref<SettingScreen> self(this);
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
}

void SettingScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    if (_settingService != nullptr) {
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
    PlayUi(EUIAudio::PopUp);
}

void SettingScreen::Close()
{
    PlayUi(EUIAudio::Close);
    if (_screenStack != nullptr) {
        _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
    }
}

void SettingScreen::OnMusicToggle(bool value)
{
    PlayUi(EUIAudio::OnOffSetting);
    if (_settingService != nullptr) {
        _settingService->SetMusicValue(value);
    }
    if (_event != nullptr) {
        EventExtension::BroadcastEvent<EEventType::OnMusicStateChanged>(*_event, value);
    }
}

void SettingScreen::OnSfxToggle(bool value)
{
    PlayUi(EUIAudio::OnOffSetting);
    if (_settingService != nullptr) {
        _settingService->SetSfxValue(value);
    }
}

void SettingScreen::OnVibrationToggle(bool value)
{
    PlayUi(EUIAudio::Close);
    if (_settingService != nullptr) {
        _settingService->SetVibrateValue(value);
    }
}

void SettingScreen::OnHomeButton()
{
    if (_screenStack != nullptr) {
        _screenStack->ShowScreen(std::string(EXIT_SCREEN_NAME),
                                 Voskari::UIDomain::Abstraction::ECanvasType::ScreenCanvas,
                                 Voskari::UIDomain::Abstraction::EPreviousScreenAct::None);
    }
}

void SettingScreen::OnLanguageChanged(int choice)
{
    // The localization service is not part of the game yet; the choice has nothing to change.
    (void)choice;
}

void SettingScreen::PlayUi(EUIAudio sound)
{
    if (_audioEffect != nullptr) {
        _audioEffect->PlaySound(std::vector<EUIAudio>{sound});
    }
}

} // namespace UI::Screen
