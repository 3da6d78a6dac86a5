// CameraManager: a follow camera with zoom (nothing in the game creates or calls it). Setup(leader) makes
// the virtual camera follow and look at the leader and, every frame, moves its follow offset towards
// (0, zoom, -cot(angle) × zoom) by deltaTime × the zoom speed (clamped to 0..1). ApplyZoom tweens the
// offset's height to 1 over 0.5 s unless the hero is dead. FocusOnTarget hands a shot to the focus handler.
// The per-frame action is bound to this component, so the task list skips it once it is destroyed.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/managements/camera/CameraFocusHandler.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"

namespace Managements::Camera {

class CameraManager final : public Engine::Component
{
public:
    static constexpr float ZOOM_TWEEN_SECONDS = 0.5f;

    // Scene set-up.
    void SetParts(Engine::Camera* mainCamera, Engine::VirtualCamera* virtualCamera, CameraFocusHandler* focusHandler,
                  float angle = 45.0f, float zoomSpeed = 2.0f);
    void SetUpdateTask(Voskari::TaskDomain::Abstraction::IUpdateTask* updateTask) { _updateTask = updateTask; }

    void Setup(Engine::Transform& leader);
    void ApplyZoom();
    void SetZoom(float zoom) { _zoomValue = zoom; }
    void SetDead(bool dead) { _isDead = dead; }
    void FocusOnTarget(FocusTarget target);

private:
    void Tick();

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    float _angle = 45.0f;
    Engine::Ref<CameraFocusHandler> _cameraFocusHandler;
    float _zoomValue = 1.0f;
    float _angleCotangent = 1.0f;
    bool _isDead = false;
    Voskari::TaskDomain::Abstraction::IUpdateTask* _updateTask = nullptr;
    bool _registered = false;
    float _currentZoomSpeed = 2.0f;
};

} // namespace Managements::Camera
