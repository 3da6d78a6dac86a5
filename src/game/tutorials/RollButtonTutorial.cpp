/*
 * Counts idle time in Update and shows a hand once the limit is reached. Update polls the tutorial
 * service and the roll-ready callback each frame, while the state of the card screen arrives
 * through events and is kept in a flag. Initialize has to run first, because it supplies the
 * services, the callback and the subscriptions.
 */
#include "game/tutorials/RollButtonTutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/tutorials/ShowAbilityCardsTutorial.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <utility>

namespace UI::Tutorial {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void RollButtonTutorial::Initialize(IServiceProvider* serviceProvider, RollReady rollReady)
{
    if (_isInitialized) {
        return;
    }
    // Set before the stage check, so a call that ends in disabling the component counts too, and a
    // repeated call can't subscribe the handlers twice.
    _isInitialized = true;
    _rollReady = std::move(rollReady);
    if (serviceProvider != nullptr) {
        _tutorialService = GetService<Services::Abstraction::ITutorialService>(serviceProvider);
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    }
    if (Engine::SceneObject* hand = _hand.Get()) {
        hand->SetActive(false);
    }
    // A null provider leaves the wave service null and also ends here, before the event service is
    // dereferenced below.
    if (_waveService == nullptr || _waveService->ChoosedStage() != 0) {
        SetEnabled(false);
        return;
    }
    EventExtension::ListenToEvent<EEventType::OnRollButtonClicked, &RollButtonTutorial::ResetHint>(*_event,
                                                                                                   this);
    EventExtension::ListenToEvent<EEventType::OnCloseAbilityScreen,
                                  &RollButtonTutorial::OnCloseAbilityScreen>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnChoosedCardShowed, &RollButtonTutorial::OnChoosedCardShowed>(
        *_event, this);
}

void RollButtonTutorial::OnCloseAbilityScreen()
{
    _isPerkScreenOpened = false;
}

void RollButtonTutorial::OnChoosedCardShowed(UI::Screen::PerkScreen* screen)
{
    // The flag follows what the screen offers at the time of the event, so a null screen or one
    // without cards clears it and does not hold back the hint.
    _isPerkScreenOpened = screen != nullptr && ::Tutorials::ShowAbilityCardsTutorial::OffersCards(*screen);
}

void RollButtonTutorial::Update()
{
    if (!_isInitialized) {
        return;
    }
    const bool playing = _tutorialService != nullptr && _tutorialService->IsTutorialPlaying();
    // An empty callback counts as ready; calling an empty std::function would throw.
    const bool ready = !_rollReady || _rollReady();
    if (playing || _isPerkScreenOpened || !ready) {
        // Runs on each blocked frame and drops the time counted so far: after 1.5 s of idling, a
        // short interruption means a full 2 s wait again.
        ResetHint();
        return;
    }
    // Once the hand is up the timer stands still until ResetHint clears both.
    if (_isShowing) {
        return;
    }
    _timer += Engine::Time::DeltaTime();
    if (_timer >= _waitToShowHint) {
        _isShowing = true;
        if (Engine::SceneObject* hand = _hand.Get()) {
            hand->SetActive(true);
        }
    }
}

void RollButtonTutorial::ResetHint()
{
    _isShowing = false;
    _timer = 0.0f;
    if (Engine::SceneObject* hand = _hand.Get()) {
        hand->SetActive(false);
    }
}

void RollButtonTutorial::OnDisable()
{
    ResetHint();
}

} // namespace UI::Tutorial
