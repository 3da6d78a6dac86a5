/*
 * Shows the step's text with a delegate that completes the step; without a tutorial service
 * nothing is shown and the delegate is never handed over.
 */
#include "game/tutorials/FirstTutorial.h"

#include "game/services/abstraction/ITutorialService.h"

namespace Tutorials {

void FirstTutorial::StartTutorial(std::string /*levelName*/)
{
    if (TutorialService != nullptr) {
        TutorialService->ShowText(*this, Engine::Delegate<void()>(this, &FirstTutorial::OnTextDone),
                                  ETextPanelPosition::MiddleTop, true);
    }
}

void FirstTutorial::OnTextDone()
{
    Complete();
}

} // namespace Tutorials
