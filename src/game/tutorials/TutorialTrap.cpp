/*
 * Runs a short chain of events: Initialize subscribes to the trap event, the first trap subscribes
 * to the roll event and shows the hint, and the roll drops both subscriptions, hides the hint and
 * stores the key. The two listened flags record which subscriptions are live. Initialize has to
 * come first, since the handlers work on the event bus and service it fetches.
 */
#include "game/tutorials/TutorialTrap.h"

#include "engine/prefs/Preferences.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ITutorialService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Tutorials {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void TutorialTrap::Initialize(IServiceProvider* serviceProvider)
{
    // Once the key is stored nothing is subscribed and the component stays idle; _trapListened
    // keeps a second call from subscribing twice.
    if (Engine::Preferences::Shared().HasKey(PREFERENCE_KEY) || serviceProvider == nullptr || _trapListened) {
        return;
    }
    _tutorialService = GetService<Services::Abstraction::ITutorialService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnHeroTrapped, &TutorialTrap::OnHeroTrapped>(*_event, this);
    _trapListened = true;
}

void TutorialTrap::OnHeroTrapped()
{
    // A second trap before the roll must neither add another roll listener nor show the hint
    // again.
    if (_rollListened) {
        return;
    }
    EventExtension::ListenToEvent<EEventType::OnRollButtonClicked, &TutorialTrap::OnRollButtonClicked>(
        *_event, this);
    _rollListened = true;
    if (_tutorialService != nullptr) {
        _tutorialService->ShowHintText(TutorialTexts::Resolve(_tutorialContext), {}, ETextPanelPosition::Top,
                                       false, false);
    }
}

void TutorialTrap::OnRollButtonClicked()
{
    StopListening();
    if (_tutorialService != nullptr) {
        _tutorialService->HideTutorial();
    }
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    preferences.SetInt(PREFERENCE_KEY, 1);
    (void)preferences.Save();
}

void TutorialTrap::StopListening()
{
    // Each flag is cleared along with its listener, so calling this again does nothing.
    if (_rollListened) {
        EventExtension::RemoveEventListener<EEventType::OnRollButtonClicked,
                                            &TutorialTrap::OnRollButtonClicked>(*_event, this);
        _rollListened = false;
    }
    if (_trapListened) {
        EventExtension::RemoveEventListener<EEventType::OnHeroTrapped, &TutorialTrap::OnHeroTrapped>(*_event,
                                                                                                     this);
        _trapListened = false;
    }
}

} // namespace Tutorials
