/*
 * Turns a step's data into the step object whose KIND equals data.Kind, by trying the step classes
 * in turn until one accepts.
 */
#include "game/tutorials/TutorialSteps.h"

#include "game/tutorials/ClickOnTileTutorial.h"
#include "game/tutorials/FirstTutorial.h"
#include "game/tutorials/ShowAbilityCardsTutorial.h"
#include "game/tutorials/ShowDiceTutorial.h"
#include "game/tutorials/ShowRollTutorial.h"
#include "game/tutorials/StageTutorial.h"
#include "game/tutorials/UpgradeTutorial.h"

namespace Tutorials {

namespace {

template <class Step>
bool Make(const TutorialStepData& data, std::unique_ptr<BaseTutorialData>& made)
{
    if (data.Kind != Step::KIND) {
        return false;
    }
    made = std::make_unique<Step>(data);
    return true;
}

} // namespace

std::unique_ptr<BaseTutorialData> MakeTutorialStep(const TutorialStepData& data)
{
    // Make returns true on a match, so the || chain stops at the first class that fits; when none
    // does, made is still null and that null is what the caller gets.
    std::unique_ptr<BaseTutorialData> made;
    (void)(Make<FirstTutorial>(data, made) || Make<ShowRollTutorial>(data, made) ||
           Make<ShowDiceTutorial>(data, made) || Make<ClickOnTileTutorial>(data, made) ||
           Make<ShowAbilityCardsTutorial>(data, made) || Make<StageTutorial>(data, made) ||
           Make<UpgradeTutorial>(data, made));
    return made;
}

} // namespace Tutorials
