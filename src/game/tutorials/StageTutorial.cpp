/*
 * Waits in the menu until the area shown matches the number of passed stages, then points at the
 * Play button. Initialize has to run before the start, as it fetches the wave service that both
 * the start and the area check read. Pressing Play removes the subscriptions and completes the
 * step.
 */
#include "game/tutorials/StageTutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace Tutorials {

using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void StageTutorial::Initialize(IServiceProvider* serviceProvider)
{
    BaseTutorialData::Initialize(serviceProvider);
    if (serviceProvider != nullptr) {
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
    }
}

void StageTutorial::StartTutorial(std::string /*levelName*/)
{
    // Any passed stage will do: a player who has won more than the first before reaching this step is
    // still shown the next stage's Play (and the steps behind this one still come).
    if (_waveService == nullptr || _waveService->PassedStage() < RequiredStage) {
        // Nothing is subscribed on this path, so neither changing the area nor pressing Play has
        // an effect on the step.
        return;
    }
    Listen<EEventType::OnChaageArea, &StageTutorial::OnChaageArea>(this);
    Listen<EEventType::OnPlayButtonClicked, &StageTutorial::OnPlayButtonClicked>(this);
}

void StageTutorial::OnChaageArea(std::int32_t index)
{
    // The count is read anew at each event. With two stages passed, index 2 goes on, while 1 and 3
    // are ignored and the step keeps listening.
    if (_waveService == nullptr || index != _waveService->PassedStage()) {
        return;
    }
    // Announced before the overlay is looked at, so listeners hear it even when there is no
    // tutorial service or Play button.
    EventExtension::BroadcastEvent<EEventType::OnStageTutorialStarted>(*Event, index);
    if (TutorialService == nullptr) {
        return;
    }
    if (Engine::Transform* play = TutorialService->PlayButton()) {
        TutorialService->ShowUiObject(play->Owner(), play, false, false, false);
    }
}

void StageTutorial::OnPlayButtonClicked()
{
    StopListening(EEventType::OnChaageArea);
    StopListening(EEventType::OnPlayButtonClicked);
    Complete();
}

void StageTutorial::OnTutorialEnd()
{
    // Covers an end that did not come through the Play handler, which would otherwise leave both
    // listeners in place.
    StopListening(EEventType::OnChaageArea);
    StopListening(EEventType::OnPlayButtonClicked);
    if (TutorialService != nullptr) {
        TutorialService->HideTutorial();
    }
}

} // namespace Tutorials
