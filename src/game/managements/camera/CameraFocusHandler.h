// CameraFocusHandler: plays queued focus shots on spare virtual cameras. FocusOnTarget queues a shot and
// starts the focus routine on the task runner when none runs. The routine drops the player camera's
// priority to 0 and, shot by shot, takes the next focus camera in turn, sets the brain's blend time to the
// shot's blend, follows and looks at the target with a rising priority, waits the transition delay, calls
// OnFocusReached, and holds for the shot's duration (keeping its OnFocusEnd). With the queue empty it waits
// the transition delay, resets the priorities (focus cameras 0 with no targets, the player camera 20),
// waits the brain's blend time and calls the kept end callbacks in order. CancelFocus stops the routine,
// clears the queue and resets the priorities. The routine holds this component by handle and ends quietly
// once it is destroyed. (Only the follow camera asks for focus shots, and nothing creates that.)
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/managements/camera/FocusTarget.h"
#include "game/managements/core/ISetuppable.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Managements::Camera {

class CameraFocusHandler final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr int LOWEST_CAMERA_PRIORITY = 0;
    static constexpr int HIGHEST_CAMERA_PRIORITY = 20;

    // Scene set-up.
    void SetParts(Engine::VirtualCamera* playerCamera, const std::vector<Engine::VirtualCamera*>& focusCameras,
                  Engine::CameraBrain* brain, float focusDuration, float transitionDelay = 0.5f);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override {}

    void FocusOnTarget(FocusTarget target);
    void CancelFocus();
    void ResetCameraPriority();
    bool IsFocusing() const { return _focusRoutine.has_value(); }

private:
    static Engine::Routine FocusRoutine(Engine::Ref<CameraFocusHandler> self);

    Engine::Ref<Engine::VirtualCamera> _playerCamera;
    std::vector<Engine::Ref<Engine::VirtualCamera>> _focusCameras;
    float _focusDuration = 1.0f;
    float _transitionDelay = 0.5f;
    Engine::Ref<Engine::CameraBrain> _brain;
    std::optional<Engine::RoutineHandle> _focusRoutine;
    std::deque<FocusTarget> _focusQueue;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
};

} // namespace Managements::Camera
