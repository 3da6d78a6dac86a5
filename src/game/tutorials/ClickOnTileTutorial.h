// ClickOnTileTutorial: from the first throw of its run (OnDiceThrowed) it announces
// OnHighlightTutorialStarted (true) and makes the dice not clickable. Once the target tiles are known - the
// list of OnTilesHighlighted, or the throw's own list when the dice have landed (OnShowHighlight) - a
// 200 x 200 hole stands on the chosen tile with the pressing hand on it, under the step's text. The tile: the
// first whose action tile is not a trap, else the first without an action tile, else the first there is.
// A card screen met on the walk (the home tile) closes the hole, so that the card can be chosen and the walk
// go on. The hero's landing (OmResetRollButton) completes the step; its end announces
// OnHighlightTutorialStarted (false), makes the dice clickable again and closes the overlay.
#pragma once

#include "game/managements/gameplay/dice/ThrowedInformationStruct.h"
#include "game/tutorials/BaseTutorialData.h"

#include <vector>

namespace Managements::Gameplay {
class RiggedDice;
class TileBase;
} // namespace Managements::Gameplay

namespace UI::Screen {
class PerkScreen;
} // namespace UI::Screen

namespace Tutorials {

class ClickOnTileTutorial final : public BaseTutorialData
{
public:
    using BaseTutorialData::BaseTutorialData;
    static constexpr std::string_view KIND = "ClickOnTileTutorial";
    static constexpr float HOLE_SIZE = 200.0f;

    void StartTutorial(std::string levelName) override;
    void OnTutorialEnd() override;

    // The tile the hole goes on, or null.
    static Managements::Gameplay::TileBase*
    ChooseTile(const std::vector<Managements::Gameplay::ThrowedInformationStruct>& tiles);

private:
    void OnDiceThrowed();
    void OnShowHighlight(Managements::Gameplay::RiggedDice* dice, std::int32_t sum);
    void OnTilesHighlighted(std::vector<Managements::Gameplay::ThrowedInformationStruct> tiles);
    void OnChoosedCardShowed(UI::Screen::PerkScreen* screen);
    void OnLanded();
    void SetDiceClickable(bool clickable);
};

} // namespace Tutorials
