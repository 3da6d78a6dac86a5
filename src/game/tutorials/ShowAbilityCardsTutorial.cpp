/*
 * Passes over card screens until one offers a card and its kind has no stored preference key. The
 * key picked at that moment is carried in _preferenceKey to the end of the step, which stores it.
 * The listener for the chosen card is added a frame later, together with the text. The check for
 * offered cards is static, because other tutorial code uses it to tell a real card screen from an
 * empty one.
 */
#include "game/tutorials/ShowAbilityCardsTutorial.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/tutorials/TutorialText.h"
#include "game/ui/screen/perk/PerkScreen.h"

namespace Tutorials {

void ShowAbilityCardsTutorial::StartTutorial(std::string /*levelName*/)
{
    Listen<EEventType::OnChoosedCardShowed, &ShowAbilityCardsTutorial::OnChoosedCardShowed>(this);
}

// The screen must be active along with its parents, while a card is judged by its own flag alone;
// one active card in any slot is enough, and null slots are skipped.
bool ShowAbilityCardsTutorial::OffersCards(const UI::Screen::PerkScreen& screen)
{
    if (!screen.Owner().ActiveInHierarchy()) {
        return false;
    }
    for (std::size_t slot = 0; slot < UI::Screen::PerkScreen::MAX_PERK_COUNT; ++slot) {
        if (const auto* card = screen.Item(slot); card != nullptr && card->Owner().ActiveSelf()) {
            return true;
        }
    }
    return false;
}

void ShowAbilityCardsTutorial::OnChoosedCardShowed(UI::Screen::PerkScreen* screen)
{
    if (screen == nullptr || !OffersCards(*screen)) {
        return;
    }
    const bool home = screen->ShouldShowPerk();
    const std::string_view key = home ? HOME_KEY : KILL_KEY;
    if (Engine::Preferences::Shared().HasKey(key)) {
        return;
    }
    _preferenceKey = std::string(key);
    const std::string text = home ? TutorialTexts::Resolve(HOME_TEXT_KEY, HomeCardsDescription)
                                  : TutorialTexts::Resolve(KILL_TEXT_KEY, KillenemyCardsDescription);
    // The screen may be destroyed before the next frame, so the callback holds a handle and asks
    // it again; if the screen is gone, only the move to the front is skipped. The text is captured
    // by value because the local ends with this method.
    const Engine::Ref<UI::Screen::PerkScreen> shown(screen);
    NextFrame([this, shown, text] {
        if (UI::Screen::PerkScreen* cards = shown.Get()) {
            cards->SetlastInParent();
        }
        if (TutorialService != nullptr) {
            TutorialService->ShowText(text, ETextPanelPosition::Top, false);
        }
        Listen<EEventType::OnPerkChosen, &ShowAbilityCardsTutorial::OnPerkChosen>(this);
    });
}

void ShowAbilityCardsTutorial::OnPerkChosen()
{
    StopListening(EEventType::OnPerkChosen);
    StopListening(EEventType::OnChoosedCardShowed);
    Complete();
}

void ShowAbilityCardsTutorial::OnTutorialEnd()
{
    // An empty key means that this step never accepted a card screen, so neither kind is marked as
    // seen.
    if (!_preferenceKey.empty()) {
        Engine::Preferences& preferences = Engine::Preferences::Shared();
        preferences.SetInt(_preferenceKey, 1);
        (void)preferences.Save();
    }
    if (TutorialService != nullptr) {
        TutorialService->HideTutorial();
    }
}

} // namespace Tutorials
