// DefaultTutorial: the plain guidance of a mission: a pooled world arrow over the target and a pooled path
// line from the player to it, each shown at the mission's start and at each step as its flags say
// (the camera flags are kept for content and read by nothing).
//
// Initialize takes what its flags need from the pools (hidden) and listens to OnMissionUiClicked (the
// mission widget's replay button): the target is asked for again and the arrow and path shown anew.
// OnTutorialDone stops listening and gives the arrow and the path back, each only when it was taken.
// The path starts at the location service's player; without a registered player no path is drawn.
// A data asset (fields read from its content); the run-time state is reset by Initialize. Main thread.
#pragma once

#include "engine/delegate/Connection.h"
#include "engine/json/Json.h"
#include "engine/scene/Ref.h"
#include "game/managements/gameplay/mission/IBaseTutorial.h"
#include "game/managements/gameplay/mission/TutorialArrow.h"
#include "game/managements/gameplay/mission/TutorialPathPrefab.h"
#include "game/services/abstraction/ILocationService.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <functional>

namespace Managements::Gameplay::Mission {

class DefaultTutorial : public Voskari::ResourceDomain::Data::DataAsset, public IBaseTutorial
{
public:
    struct Flags
    {
        bool arrowOnStart = false;
        bool pathOnStart = false;
        bool cameraOnStart = false;
        bool arrowOnStep = false;
        bool pathOnStep = false;
        bool cameraOnStep = false;
    };

    DefaultTutorial() = default;
    explicit DefaultTutorial(const Flags& flags);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) override;
    void PlayStartTutorial(Engine::Transform* target, std::function<void()> findCurrentTarget) override;
    void PlayStepTutorial(Engine::Transform* target) override;
    void OnTutorialDone() override;
    void SetTarget(Engine::Transform* currentTarget) override;

    // Null when not taken (or gone).
    TutorialArrow* Arrow() const { return _arrow.Get(); }
    TutorialPathPrefab* Path() const { return _path.Get(); }
    Engine::Transform* Target() const { return _target.Get(); }

private:
    void OnMissionUiClicked();
    void ShowArrow(bool show);
    void ShowPath(bool show);
    void HidePathAndArrow();

    bool _haveArrowOnStart = false;
    bool _havePathOnStart = false;
    bool _haveCameraOnStart = false;
    bool _haveArrowOnStep = false;
    bool _havePathOnStep = false;
    bool _haveCameraOnStep = false;

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Voskari::ResourceDomain::Abstraction::IVariableDatabase* _variableDatabase = nullptr;
    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Engine::Ref<TutorialArrow> _arrow;
    Engine::Ref<TutorialPathPrefab> _path;
    Engine::TransformRef _target;
    std::function<void()> _findCurrentTarget;
    Engine::Connection _onMissionUiClicked; // ends with the guide, or when it is done

    MORVESSA_JSON_FIELDS(_haveArrowOnStart, _havePathOnStart, _haveCameraOnStart, _haveArrowOnStep,
                         _havePathOnStep, _haveCameraOnStep)
};

} // namespace Managements::Gameplay::Mission
