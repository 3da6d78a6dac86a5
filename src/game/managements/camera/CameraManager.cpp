/*
 * Steers a virtual camera's follow offset along a line of fixed pitch, so that zooming changes
 * height and distance together. Setup derives the slope from the angle given to SetParts, and Tick
 * and ApplyZoom both place the offset with it. SetParts and SetUpdateTask therefore come before
 * Setup.
 */
#include "game/managements/camera/CameraManager.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace Managements::Camera {

void CameraManager::SetParts(Engine::Camera* mainCamera, Engine::VirtualCamera* virtualCamera,
                             CameraFocusHandler* focusHandler, float angle, float zoomSpeed)
{
    _mainCamera = Engine::Ref<Engine::Camera>(mainCamera);
    _virtualCamera = Engine::Ref<Engine::VirtualCamera>(virtualCamera);
    _cameraFocusHandler = Engine::Ref<CameraFocusHandler>(focusHandler);
    _angle = angle;
    _currentZoomSpeed = zoomSpeed;
}

void CameraManager::Setup(Engine::Transform& leader)
{
    if (Engine::VirtualCamera* camera = _virtualCamera.Get()) {
        camera->SetFollow(&leader);
        camera->SetLookAt(&leader);
    }
    // At 45 degrees this is 1, so a zoom of 3 aims at the offset (0, 3, -3). An angle of 0 would
    // divide by zero.
    _angleCotangent = 1.0f / std::tan(glm::radians(_angle));
    // A second Setup changes the leader and the slope but does not register Tick twice.
    if (_updateTask != nullptr && !_registered) {
        _registered = true;
        _updateTask->RegisterUpdateTask(Voskari::TaskDomain::Abstraction::IUpdateTask::Action(this, &CameraManager::Tick));
    }
}

void CameraManager::Tick()
{
    Engine::VirtualCamera* camera = _virtualCamera.Get();
    if (camera == nullptr) {
        return;
    }
    const Engine::Vector3 target(0.0f, _zoomValue, -_angleCotangent * _zoomValue);
    // The upper clamp stops a long frame from overshooting: 0.6 s at speed 2 gives 1.2, cut to 1,
    // which lands on the target.
    const float t = std::clamp(Engine::Time::DeltaTime() * _currentZoomSpeed, 0.0f, 1.0f);
    camera->SetFollowOffset(glm::mix(camera->FollowOffset(), target, t));
}

void CameraManager::ApplyZoom()
{
    Engine::VirtualCamera* camera = _virtualCamera.Get();
    if (_isDead || camera == nullptr) {
        return;
    }
    // The tween outlives this call, so it holds the camera by handle and looks it up at each step.
    const Engine::Ref<Engine::VirtualCamera> handle(camera);
    const float cotangent = _angleCotangent;
    Engine::Tweens::Value(camera->FollowOffset().y, 1.0f, ZOOM_TWEEN_SECONDS, [handle, cotangent](float y) {
        if (Engine::VirtualCamera* live = handle.Get()) {
            live->SetFollowOffset(Engine::Vector3(0.0f, y, -cotangent * y));
        }
    }).SetLink(*camera);
}

void CameraManager::FocusOnTarget(FocusTarget target)
{
    if (CameraFocusHandler* handler = _cameraFocusHandler.Get()) {
        handler->FocusOnTarget(std::move(target));
    }
}

} // namespace Managements::Camera
