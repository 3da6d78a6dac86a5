// BaseMission: one mission of the mission chain, a data asset listed in "MissionDataCollection" and taken
// by the mission service as this base. Its content: a title, the count that completes it, an icon (a
// sprite name), the reward, an end action and the ids of the items it activates when it completes.
//
// A concrete mission names itself (MissionId), gives its guidance object (Tutorial; none for a mission
// without guidance) and finds its current target (FindCurrentTarget sets CurrentTarget, which also tells
// the guidance). Its run-time state (the services, whether it is done, the target) is reset by
// Initialize, so one mission asset can be run again. A mission reports a step of progress through
// OnProgressStep, which counts it with the mission service under its own id.
// Main thread.
#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TransformRef.h"
#include "game/managements/gameplay/mission/BaseTutorialAction.h"
#include "game/managements/gameplay/mission/IBaseTutorial.h"
#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/IMissionService.h"
#include "game/services/data/RewardInfo.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Managements::Gameplay::Mission {

class BaseMission : public Voskari::ResourceDomain::Data::DataAsset
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    const std::string& MissionTitle() const { return _missionTitle; }
    std::int32_t TargetCount() const { return _targetCount; }
    const std::string& MissionIcon() const { return _missionIcon; }
    const Services::Data::RewardInfo& RewardInfo() const { return _rewardInfo; }
    const std::vector<std::string>& ActivateIds() const { return _activateIds; }

    // The guidance object, or null.
    virtual IBaseTutorial* Tutorial() = 0;
    virtual std::string MissionId() const = 0;
    virtual void Initialize(IServiceProvider* serviceProvider);
    virtual void FindCurrentTarget() = 0;
    virtual void OnComplete();

    // Counts a step of progress with the mission service, unless the mission is done.
    void OnProgressStep(std::int32_t step);

    bool IsDone() const { return _isDone; }
    Engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(Engine::Transform* target);

    // Content set in code (tests, missions made without an asset).
    void SetContent(std::string title, std::int32_t targetCount, std::string icon,
                    Services::Data::RewardInfo reward, std::vector<std::string> activateIds = {});
    // Not owned; null: none.
    void SetEndTutorialAction(BaseTutorialAction* action) { _endTutorialAction = action; }

protected:
    BaseMission() = default;

    IServiceProvider* ServiceProvider() const { return _serviceProvider; }
    Services::Abstraction::ILocationService* LocationService() const { return _locationService; }

private:
    std::string _missionTitle;
    std::int32_t _targetCount = 0;
    std::string _missionIcon;
    Services::Data::RewardInfo _rewardInfo;
    BaseTutorialAction* _endTutorialAction = nullptr;
    std::vector<std::string> _activateIds;

    IServiceProvider* _serviceProvider = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Services::Abstraction::IMissionService* _missionService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    bool _isDone = false;
    Engine::TransformRef _currentTarget;

    friend struct ::Engine::Json::Access;

protected:
    // The content fields, read from the mission's asset; a concrete mission with fields of its own visits
    // these first from its own field list.
    template <class Self, class Visitor>
    static void MorvessaJsonVisitFields(Self& self, Visitor& visitor)
    {
        visitor("MissionTitle", self._missionTitle);
        visitor("TargetCount", self._targetCount);
        visitor("MissionIcon", self._missionIcon);
        visitor("_rewardInfo", self._rewardInfo);
        visitor("_activateIds", self._activateIds);
    }
};

} // namespace Managements::Gameplay::Mission
