/*
 * Hooks a callback onto the registered dice at a throw and lets the first one that stops open the
 * hole and the text. The flag _shown is the latch between the handlers: a successful display or a
 * click sets it, and later stops then only record their die. Both the start and the end of the
 * step clear the latch and the set of stopped dice.
 */
#include "game/tutorials/ShowDiceTutorial.h"

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/managements/gameplay/dice/RiggedDice.h"
#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <vector>

namespace Tutorials {

using Managements::Gameplay::RiggedDice;
using Voskari::DependencyInjection::Extensions::GetService;

namespace {

Services::Abstraction::ILocationService* LocationOf(BaseTutorialData::IServiceProvider* provider)
{
    return provider != nullptr ? GetService<Services::Abstraction::ILocationService>(provider) : nullptr;
}

} // namespace

void ShowDiceTutorial::StartTutorial(std::string /*levelName*/)
{
    _shown = false;
    _settledDice.clear();
    Listen<EEventType::OnDiceThrowed, &ShowDiceTutorial::OnDiceThrowed>(this);
    Listen<EEventType::OnClickDice, &ShowDiceTutorial::OnClickDice>(this);
}

void ShowDiceTutorial::OnDiceThrowed()
{
    Services::Abstraction::ILocationService* location = LocationOf(ServiceProvider);
    if (location == nullptr) {
        return;
    }
    for (RiggedDice* die : location->RiggedDice()) {
        if (die == nullptr) {
            continue;
        }
        // The callback runs some time after the throw, so it keeps a handle instead of the raw
        // pointer and does nothing when the die no longer exists.
        const Engine::Ref<RiggedDice> handle(die);
        std::function<void()> stopped = Guarded([this, handle] {
            if (RiggedDice* stoppedDie = handle.Get()) {
                OnDiceStopped(*stoppedDie);
            }
        });
        die->Addlistener([stopped](RiggedDice&, int) { stopped(); });
    }
}

void ShowDiceTutorial::OnDiceStopped(RiggedDice& dice)
{
    // Recorded before the checks, so dice that stop after the hole has opened are in the set as
    // well. A die reported more than once is held once.
    _settledDice.insert(&dice);
    if (_shown || TutorialService == nullptr) {
        return;
    }
    Services::Abstraction::ILocationService* location = LocationOf(ServiceProvider);
    if (location == nullptr) {
        return;
    }
    const std::vector<RiggedDice*> registered = location->RiggedDice();
    std::vector<RiggedDice*> active;
    Engine::Vector3 sum{0.0f};
    for (RiggedDice* die : registered) {
        if (die != nullptr && die->Owner().ActiveInHierarchy()) {
            sum += die->GetTransform().Position();
            active.push_back(die);
        }
    }
    // Leaves _shown false, so the next die to stop tries again.
    if (active.empty()) {
        return;
    }
    _shown = true;
    const Engine::Vector3 centre = sum / static_cast<float>(registered.size());
    // The list is not empty at this point, so there is an index to draw; with three active dice
    // the valid ones are 0, 1 and 2. Drawing from the active list keeps the hand off hidden dice.
    RiggedDice* pressed =
        active[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(active.size())))];
    // The hole and the hand get different points: the hole stands at the computed centre, the hand
    // on the drawn die.
    TutorialService->AddWorldHole(centre, pressed->GetTransform().Position(), Engine::Vector2(HOLE_SIZE), {});
    TutorialService->ShowText(*this, {}, ETextPanelPosition::MiddleTop, false);
}

void ShowDiceTutorial::OnClickDice()
{
    // A click can come before any die has stopped; with the latch set, a stop no longer opens the
    // hole.
    _shown = true;
    Complete();
}

void ShowDiceTutorial::OnTutorialEnd()
{
    StopListening(EEventType::OnClickDice);
    if (TutorialService != nullptr) {
        TutorialService->HideTutorial();
    }
    _settledDice.clear();
    _shown = false;
}

} // namespace Tutorials
