/*
 * Shows the step's text, lifts the roll button and waits for the roll. Without a tutorial service
 * the start returns before subscribing, so a roll does not complete the step.
 */
#include "game/tutorials/ShowRollTutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/services/abstraction/ITutorialService.h"

namespace Tutorials {

void ShowRollTutorial::StartTutorial(std::string /*levelName*/)
{
    if (TutorialService == nullptr) {
        return;
    }
    TutorialService->ShowText(*this, {}, ETextPanelPosition::MiddleTop, true);
    if (Engine::Transform* roll = TutorialService->RollButton()) {
        TutorialService->ShowUiObject(roll->Owner(), roll, false, false, true);
    }
    // Subscribed outside the button check, so the roll completes the step even when there was no
    // button to lift.
    Listen<EEventType::OnRollButtonClicked, &ShowRollTutorial::OnRollButtonClicked>(this);
}

void ShowRollTutorial::OnRollButtonClicked()
{
    StopListening(EEventType::OnRollButtonClicked);
    Complete();
}

void ShowRollTutorial::OnTutorialEnd()
{
    if (TutorialService != nullptr) {
        TutorialService->HideTutorial();
    }
}

} // namespace Tutorials
