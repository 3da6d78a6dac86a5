// The seven kinds of tutorial step, and MakeTutorialStep, which makes the step an entry of
// "TutorialDataCollection" names by its Kind (null for an unknown kind).
//
//   FirstTutorial             the opening text; a tap (after 1 s) completes it.
//   ShowRollTutorial          its text, and the roll button lifted above the overlay with the hand on it; the
//                             roll (OnRollButtonClicked) completes it.
//   ShowDiceTutorial          a hole over the thrown dice; completed by OnClickDice. The battle hands the
//   throw
//                             over by itself and never sends OnClickDice, so the shipped chain leaves it out.
//   ClickOnTileTutorial       from the first throw: a hole over the tile the hero goes to (from the tile list
//   of
//                             OnTilesHighlighted, or the throw's own list when the dice land,
//                             OnShowHighlight); the hero's landing (OmResetRollButton) completes it - the
//                             turn starts, and the walk begins, right as the dice land.
//   ShowAbilityCardsTutorial  the first card screen of its kind (home tile or kill) whose preference key is
//   not
//                             stored yet: a text over it; the chosen card (OnPerkChosen) completes it. A
//                             screen that offered no card (it closed at once) does not count.
//   StageTutorial             in the menu once a stage has been passed: when the current stage's card is
//                             centred, the Play button lifted with the hand on it; Play completes it.
//   UpgradeTutorial           in the menu: the upgrade tab, then the weapon, then the popup's upgrade button;
//                             the purchase (OnUpgradeCharacter) completes it and unlocks "UpgradeKey". When
//                             the weapon's next level cannot be bought now it completes at once.
#pragma once

#include "game/tutorials/BaseTutorialData.h"

#include <memory>

namespace Tutorials {

std::unique_ptr<BaseTutorialData> MakeTutorialStep(const TutorialStepData& data);

} // namespace Tutorials
