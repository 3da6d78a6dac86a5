/*
 * Plays camera shots one after another from a single coroutine fed by a queue. A shot added while
 * the routine is working through the queue joins the same run, and the optional routine handle,
 * shared by the start, cancel and finish paths, tells whether a run is active. SetParts and
 * Initialize belong before the first request, since the routine needs the cameras and the task
 * runner.
 */
#include "game/managements/camera/CameraFocusHandler.h"

#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace Managements::Camera {

using Voskari::DependencyInjection::Extensions::GetService;

void CameraFocusHandler::SetParts(Engine::VirtualCamera* playerCamera,
                                  const std::vector<Engine::VirtualCamera*>& focusCameras, Engine::CameraBrain* brain,
                                  float focusDuration, float transitionDelay)
{
    _playerCamera = Engine::Ref<Engine::VirtualCamera>(playerCamera);
    _focusCameras.clear();
    for (Engine::VirtualCamera* camera : focusCameras) {
        _focusCameras.emplace_back(camera);
    }
    _brain = Engine::Ref<Engine::CameraBrain>(brain);
    _focusDuration = focusDuration;
    _transitionDelay = transitionDelay;
}

void CameraFocusHandler::Initialize(IServiceProvider* serviceProvider)
{
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _taskRunner = GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider);
}

void CameraFocusHandler::FocusOnTarget(FocusTarget target)
{
    _focusQueue.push_back(std::move(target));
    // Without a task runner the shot only waits in the queue; a later call that finds one starts
    // the routine, which plays both.
    if (!_focusRoutine && _taskRunner != nullptr) {
        // The empty handle is set first because the routine may already finish inside the start
        // call and reset it. Storing the returned handle regardless would mark a finished run as
        // active and block later starts.
        _focusRoutine = Engine::RoutineHandle{};
        const Engine::RoutineHandle handle =
            _taskRunner->StartCoroutineTask(FocusRoutine(Engine::Ref<CameraFocusHandler>(this)));
        if (_focusRoutine) {
            _focusRoutine = handle; // still running (a routine that ended at once has reset it)
        }
    }
}

// A run stopped here does not reach its end callbacks, even for shots already held in full.
void CameraFocusHandler::CancelFocus()
{
    if (_focusRoutine && _taskRunner != nullptr) {
        _taskRunner->StopCoroutineTask(*_focusRoutine);
    }
    _focusRoutine.reset();
    _focusQueue.clear();
    ResetCameraPriority();
}

void CameraFocusHandler::ResetCameraPriority()
{
    for (const Engine::Ref<Engine::VirtualCamera>& handle : _focusCameras) {
        if (Engine::VirtualCamera* camera = handle.Get()) {
            camera->SetPriority(LOWEST_CAMERA_PRIORITY);
            camera->SetFollow(nullptr);
            camera->SetLookAt(nullptr);
        }
    }
    if (Engine::VirtualCamera* player = _playerCamera.Get()) {
        player->SetPriority(HIGHEST_CAMERA_PRIORITY);
    }
}

Engine::Routine CameraFocusHandler::FocusRoutine(Engine::Ref<CameraFocusHandler> self)
{
    if (self.Get() == nullptr) {
        co_return;
    }
    if (Engine::VirtualCamera* player = self->_playerCamera.Get()) {
        player->SetPriority(LOWEST_CAMERA_PRIORITY);
    }
    std::size_t cameraIndex = 0;
    int nextPriority = 1;
    std::vector<std::function<void()>> endCallbacks;
    while (!self->_focusQueue.empty()) {
        CameraFocusHandler& handler = *self.Get();
        Engine::VirtualCamera* camera = nullptr;
        if (!handler._focusCameras.empty()) {
            // The index wraps round: with two focus cameras, three shots use 0, 1 and 0. With no
            // focus camera the shot keeps its waits and callbacks but moves nothing.
            camera = handler._focusCameras[cameraIndex % handler._focusCameras.size()].Get();
            ++cameraIndex;
        }
        FocusTarget target = std::move(handler._focusQueue.front());
        handler._focusQueue.pop_front();
        if (Engine::CameraBrain* brain = handler._brain.Get()) {
            brain->SetDefaultBlendTime(target.CustomBlend);
        }
        if (Engine::SceneObject* object = target.Target.Get(); object != nullptr && camera != nullptr) {
            camera->SetFollow(&object->GetTransform());
            camera->SetLookAt(&object->GetTransform());
            // Starting at 1 puts the first shot above the player camera's 0, and each later shot
            // outranks the one before it, whose camera keeps its priority until the reset.
            camera->SetPriority(nextPriority++);
        }
        const float hold = target.CustomDuration.value_or(handler._focusDuration);
        co_await Engine::WaitSeconds{handler._transitionDelay};
        // The component may be destroyed during a wait, so its members are used again only after
        // this check.
        if (self.Get() == nullptr) {
            co_return;
        }
        if (target.OnFocusReached) {
            target.OnFocusReached();
        }
        co_await Engine::WaitSeconds{hold};
        if (self.Get() == nullptr) {
            co_return;
        }
        if (target.OnFocusEnd) {
            endCallbacks.push_back(std::move(target.OnFocusEnd));
        }
    }
    if (self.Get() == nullptr) {
        co_return;
    }
    co_await Engine::WaitSeconds{self->_transitionDelay};
    if (self.Get() == nullptr) {
        co_return;
    }
    self->ResetCameraPriority();
    // Cleared before the blend wait, so IsFocusing is already false and a new shot starts its own
    // routine while this one still has its end callbacks to call.
    self->_focusRoutine.reset();
    const Engine::CameraBrain* brain = self->_brain.Get();
    co_await Engine::WaitSeconds{brain != nullptr ? brain->DefaultBlendTime() : 0.0f};
    if (self.Get() == nullptr) {
        co_return;
    }
    for (const std::function<void()>& callback : endCallbacks) {
        callback();
    }
}

} // namespace Managements::Camera
