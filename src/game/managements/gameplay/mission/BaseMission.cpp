/*
 * Drives one mission from start to completion and keeps its guidance in step with it.
 * FindCurrentTarget reports through SetCurrentTarget, which hands the target on to the guidance,
 * so both hold the same one. Initialize must run before progress is reported, since it fetches the
 * mission service and clears the done flag.
 */
#include "game/managements/gameplay/mission/BaseMission.h"

#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <utility>

namespace Managements::Gameplay::Mission {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

// Replaces the content fields only: the end action, the services and the done flag stay as they
// were.
void BaseMission::SetContent(std::string title, std::int32_t targetCount, std::string icon,
                             Services::Data::RewardInfo reward, std::vector<std::string> activateIds)
{
    _missionTitle = std::move(title);
    _targetCount = targetCount;
    _missionIcon = std::move(icon);
    _rewardInfo = std::move(reward);
    _activateIds = std::move(activateIds);
}

void BaseMission::Initialize(IServiceProvider* serviceProvider)
{
    _isDone = false;
    _currentTarget = {};
    _serviceProvider = serviceProvider;
    _locationService = serviceProvider != nullptr
                           ? GetService<Services::Abstraction::ILocationService>(serviceProvider)
                           : nullptr;
    _event = serviceProvider != nullptr
                 ? GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider)
                 : nullptr;
    _missionService = serviceProvider != nullptr
                          ? GetService<Services::Abstraction::IMissionService>(serviceProvider)
                          : nullptr;
    IBaseTutorial* tutorial = Tutorial();
    if (tutorial != nullptr) {
        tutorial->Initialize(serviceProvider);
    }
    // The guidance is initialized before the search because the search passes the target to it,
    // and DefaultTutorial, for one, clears its target in Initialize.
    FindCurrentTarget();
    if (tutorial != nullptr) {
        tutorial->PlayStartTutorial(CurrentTarget(), [this] { FindCurrentTarget(); });
    }
}

void BaseMission::OnProgressStep(std::int32_t step)
{
    if (_isDone) {
        return;
    }
    if (_missionService != nullptr) {
        // This call can lead back into OnComplete before it returns, so the done flag is read
        // again afterwards.
        _missionService->AddMissionProgress(MissionId(), step);
    }
    if (_isDone) {
        return; // that step completed it: the guidance has ended
    }
    FindCurrentTarget();
    if (IBaseTutorial* tutorial = Tutorial()) {
        tutorial->PlayStepTutorial(CurrentTarget());
    }
}

void BaseMission::OnComplete()
{
    // Set first, so a step reported by the guidance, the end action or an event listener below is
    // ignored.
    _isDone = true;
    if (IBaseTutorial* tutorial = Tutorial()) {
        tutorial->OnTutorialDone();
    }
    if (_endTutorialAction != nullptr) {
        _endTutorialAction->Initialize(_serviceProvider);
    }
    // One event per id, in list order; a repeated id is sent again.
    for (const std::string& id : _activateIds) {
        EventExtension::BroadcastEvent<EEventType::OnItemActivated>(*_event, id);
    }
}

void BaseMission::SetCurrentTarget(Engine::Transform* target)
{
    _currentTarget = Engine::TransformRef(target);
    if (IBaseTutorial* tutorial = Tutorial()) {
        tutorial->SetTarget(target);
    }
}

} // namespace Managements::Gameplay::Mission
