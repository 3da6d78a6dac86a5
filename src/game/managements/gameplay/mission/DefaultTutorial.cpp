/*
 * Shows and hides a pooled arrow and path for a mission's current target. Initialize takes them
 * hidden, the start, step and click handlers show them, and OnTutorialDone hands them back. Every
 * change of visibility goes through ShowArrow and ShowPath, which do nothing while their reference
 * is empty, so callers check only the flags and the target.
 */
#include "game/managements/gameplay/mission/DefaultTutorial.h"

#include "engine/log/Log.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/resource_system/data/DataObjectType.h"

#include <string>

namespace Managements::Gameplay::Mission {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

DefaultTutorial::DefaultTutorial(const Flags& flags)
    : _haveArrowOnStart(flags.arrowOnStart), _havePathOnStart(flags.pathOnStart),
      _haveCameraOnStart(flags.cameraOnStart), _haveArrowOnStep(flags.arrowOnStep),
      _havePathOnStep(flags.pathOnStep), _haveCameraOnStep(flags.cameraOnStep)
{}

void DefaultTutorial::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    // Ends the previous run's listening first, so a null provider leaves the guide deaf to clicks.
    _onMissionUiClicked.Disconnect();
    _arrow = {};
    _path = {};
    _target = {};
    _findCurrentTarget = nullptr;
    if (serviceProvider == nullptr) {
        return;
    }
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _locationService = GetService<Services::Abstraction::ILocationService>(serviceProvider);
    _variableDatabase = GetService<Voskari::ResourceDomain::Abstraction::IVariableDatabase>(serviceProvider);
    _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(serviceProvider);
    _onMissionUiClicked =
        EventExtension::Connect<EEventType::OnMissionUiClicked, &DefaultTutorial::OnMissionUiClicked>(*_event,
                                                                                                      this);
    if (_pool == nullptr) {
        return;
    }
    // Either flag is enough: with arrowOnStart false and arrowOnStep true, the arrow is taken now
    // and stays hidden until a step or a click shows it.
    if (_haveArrowOnStart || _haveArrowOnStep) {
        _arrow = Engine::Ref<TutorialArrow>(
            dynamic_cast<TutorialArrow*>(_pool->GetGameBehavior(std::string(TutorialArrow::POOL_NAME))));
        ShowArrow(false);
    }
    if (_havePathOnStart || _havePathOnStep) {
        _path = Engine::Ref<TutorialPathPrefab>(dynamic_cast<TutorialPathPrefab*>(
            _pool->GetGameBehavior(std::string(TutorialPathPrefab::POOL_NAME))));
        if (TutorialPathPrefab* path = _path.Get()) {
            path->Initialize(serviceProvider);
        }
        ShowPath(false);
    }
}

void DefaultTutorial::PlayStartTutorial(Engine::Transform* target, std::function<void()> findCurrentTarget)
{
    // Stored before the null check, so a mission that starts without a target can still find one
    // on a later click.
    _findCurrentTarget = std::move(findCurrentTarget);
    if (target == nullptr) {
        return;
    }
    _target = Engine::TransformRef(target);
    if (_haveArrowOnStart) {
        ShowArrow(true);
    }
    if (_havePathOnStart) {
        ShowPath(true);
    }
}

void DefaultTutorial::PlayStepTutorial(Engine::Transform* target)
{
    // Hiding comes first, so whatever the step flags don't ask for disappears. With arrowOnStart
    // true and arrowOnStep false, the arrow shown at the start goes away at the first step, and a
    // null target leaves nothing visible.
    HidePathAndArrow();
    if (target == nullptr) {
        return;
    }
    _target = Engine::TransformRef(target);
    if (_haveArrowOnStep) {
        ShowArrow(true);
    }
    if (_havePathOnStep) {
        ShowPath(true);
    }
}

void DefaultTutorial::OnMissionUiClicked()
{
    // The callback runs the mission's search, which can change _target through SetTarget before it
    // returns; the null check therefore has to come after it.
    if (_findCurrentTarget) {
        _findCurrentTarget();
    }
    if (_target.Get() == nullptr) {
        return;
    }
    ShowPath(false);
    if (_haveArrowOnStart) {
        ShowArrow(true);
    }
    if (_havePathOnStep) {
        ShowPath(true);
    }
}

void DefaultTutorial::OnTutorialDone()
{
    // Disconnecting first keeps a later click from showing guidance for a finished mission. Hiding
    // must precede the clearing of the references below, because the show and hide helpers work
    // through them.
    _onMissionUiClicked.Disconnect();
    HidePathAndArrow();
    if (_pool != nullptr) {
        if (TutorialArrow* arrow = _arrow.Get()) {
            _pool->AddGameBehavior(*arrow, std::string(TutorialArrow::POOL_NAME));
        }
        if (TutorialPathPrefab* path = _path.Get()) {
            _pool->AddGameBehavior(*path, std::string(TutorialPathPrefab::POOL_NAME));
        }
    }
    // With the references empty, a second call finds nothing to return, so no item enters the pool
    // twice.
    _arrow = {};
    _path = {};
}

void DefaultTutorial::SetTarget(Engine::Transform* currentTarget)
{
    // Only stores the target; a visible arrow or path is given it at its next Show call.
    _target = Engine::TransformRef(currentTarget);
}

void DefaultTutorial::ShowArrow(bool show)
{
    if (TutorialArrow* arrow = _arrow.Get()) {
        show ? arrow->Show(_target.Get()) : arrow->Hide();
    }
}

void DefaultTutorial::ShowPath(bool show)
{
    TutorialPathPrefab* path = _path.Get();
    if (path == nullptr) {
        return;
    }
    if (show) {
        // Both ends are looked up at each call, so showing again picks up a changed player or
        // target. The start is null without a location service.
        path->Show(_locationService != nullptr ? _locationService->PlayerTransform() : nullptr,
                   _target.Get());
    } else {
        path->Hide();
    }
}

void DefaultTutorial::HidePathAndArrow()
{
    ShowPath(false);
    ShowArrow(false);
}

} // namespace Managements::Gameplay::Mission

MORVESSA_DATA_OBJECT(Managements::Gameplay::Mission::DefaultTutorial);
