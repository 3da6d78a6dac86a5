// ShowAbilityCardsTutorial: waits for a card screen (OnChoosedCardShowed). A home-tile screen uses the key
// "perkAbilityTut" and HomeCardsDescription, any other "killAbilityTut" and KillenemyCardsDescription; when
// that preference key is stored already the step keeps waiting (for the other kind). Otherwise, one frame
// later, the card screen moves to the front, the text shows at the top without the dark backdrop, and the
// chosen card (OnPerkChosen) completes the step, whose end stores the key = 1 and closes the overlay. Two
// steps of this kind in the chain cover both screens. A screen that offered no card does not count.
#pragma once

#include "game/tutorials/BaseTutorialData.h"

#include <string>

namespace UI::Screen {
class PerkScreen;
} // namespace UI::Screen

namespace Tutorials {

class ShowAbilityCardsTutorial final : public BaseTutorialData
{
public:
    using BaseTutorialData::BaseTutorialData;
    static constexpr std::string_view KIND = "ShowAbilityCardsTutorial";
    static constexpr std::string_view HOME_KEY = "perkAbilityTut";
    static constexpr std::string_view KILL_KEY = "killAbilityTut";
    static constexpr std::string_view HomeCardsDescription =
        "When you reach the <b><color=orange>HOME</color></b> tile, you can choose a "
        "<b><color=orange>special "
        "ability</color></b>";
    static constexpr std::string_view KillenemyCardsDescription =
        "When you <b><color=orange>kill an enemy</color></b>, you can choose an <b><color=orange>enhancement "
        "card</color></b>";
    static constexpr std::string_view HOME_TEXT_KEY = "Tutorial_HomeCards";
    static constexpr std::string_view KILL_TEXT_KEY = "Tutorial_KillCards";

    void StartTutorial(std::string levelName) override;
    void OnTutorialEnd() override;

    // Whether a card screen shows cards (one that had none has closed itself).
    static bool OffersCards(const UI::Screen::PerkScreen& screen);

private:
    void OnChoosedCardShowed(UI::Screen::PerkScreen* screen);
    void OnPerkChosen();

    std::string _preferenceKey;
};

} // namespace Tutorials
