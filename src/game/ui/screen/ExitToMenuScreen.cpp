/*
 * Asks the player whether to leave, with one button to stay and one to go. Set-up runs in order:
 * SetParts stores the widgets, OnInitialized fetches the services and attaches the button
 * listeners, and OnShow picks the wording each time the screen opens. Staying closes the screen
 * through the screen stack, while leaving is handed to the level service.
 */
#include "game/ui/screen/ExitToMenuScreen.h"

#include "game/systems/localization/LocalizeText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <utility>
#include <vector>

namespace UI::Screen {

using System::Audio::EUIAudio;
using Voskari::DependencyInjection::Extensions::GetService;

void ExitToMenuScreen::SetParts(Engine::Button* stayButton, Engine::Button* exitButton, Engine::Label* questionText,
                                Engine::Label* hintText)
{
    _stayButton = Engine::Ref<Engine::Button>(stayButton);
    _exitButton = Engine::Ref<Engine::Button>(exitButton);
    _questionText = Engine::Ref<Engine::Label>(questionText);
    _hintText = Engine::Ref<Engine::Label>(hintText);
}

// The listeners go on the buttons stored by SetParts, so the parts must be set first; a button
// missing at this point is skipped and stays without a listener.
void ExitToMenuScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    if (IServiceProvider* provider = ServiceProvider()) {
        _audioEffect = GetService<System::Audio::IAudioEffect>(provider);
        _levelService = GetService<Services::Abstraction::ILevelService>(provider);
    }
    _screenStack = ScreenHandler();
    if (Engine::Button* button = _stayButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &ExitToMenuScreen::OnStay));
    }
    if (Engine::Button* button = _exitButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &ExitToMenuScreen::OnExit));
    }
}

void ExitToMenuScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // Chosen on each show because the same screen serves the menu and the battle. Without a level
    // service the menu wording is used.
    const bool inBattle = _levelService != nullptr && _levelService->IsGameplayScene();
    Systems::Localization::LocalizeText::Show(_questionText.Get(),
                                              std::string(inBattle ? BATTLE_QUESTION : MENU_QUESTION));
    Systems::Localization::LocalizeText::Show(_hintText.Get(), std::string(inBattle ? BATTLE_HINT : MENU_HINT));
}

void ExitToMenuScreen::OnStay()
{
    PlayClose();
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

// Does not close this screen itself; the change back to the menu is left to the level service.
void ExitToMenuScreen::OnExit()
{
    PlayClose();
    if (_levelService != nullptr) {
        _levelService->BackToMenu();
    }
}

void ExitToMenuScreen::PlayClose()
{
    _audioEffect->PlaySound(std::vector<EUIAudio>{EUIAudio::Close});
}

} // namespace UI::Screen
