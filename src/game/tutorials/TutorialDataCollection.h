// TutorialDataCollection: the chain of tutorial steps, the data object "TutorialDataCollection"
// (assets/data/TutorialDataCollection.json), in the order the chain runs them. Each entry describes one step:
//   Name                 the step's id (TutorialId): what the done list and analytics record
//   Kind                 which step it is: FirstTutorial, ShowRollTutorial, ShowDiceTutorial,
//                        ClickOnTileTutorial, ShowAbilityCardsTutorial, StageTutorial or UpgradeTutorial
//   IsGamePlayTutorial   the step runs in the battle (else in the main menu)
//   TutorialTexts        its texts (key and English text); the overlay shows the first
//   WaitForAction        with no texts, the overlay stays open instead of finishing at once
//   DontPauseGameDuringTutorial  kept with the step; nothing reads it
// The entries are content: the service makes one step object per entry (MakeTutorialStep) and owns it.
#pragma once

#include "engine/json/Json.h"
#include "game/tutorials/TutorialText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tutorials {

struct TutorialStepData
{
    std::string Name;
    std::string Kind;
    bool IsGamePlayTutorial = false;
    std::vector<TutorialText> TutorialTexts;
    bool WaitForAction = false;
    bool DontPauseGameDuringTutorial = false;

    MORVESSA_JSON_FIELDS(Name, Kind, IsGamePlayTutorial, TutorialTexts, WaitForAction,
                         DontPauseGameDuringTutorial)
};

struct TutorialDataCollection
{
    static constexpr std::string_view ASSET_NAME = "TutorialDataCollection";

    std::vector<TutorialStepData> TutorialData;

    MORVESSA_JSON_FIELDS(TutorialData)
};

} // namespace Tutorials
