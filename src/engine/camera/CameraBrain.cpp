/*
 * Moves the camera on this object towards the live virtual camera once per late update. Step first
 * detects a change of live camera and records the starting pose and lens, then advances the blend
 * clock and writes the mixed pose. The target pose is asked for anew each step, while the start
 * stays fixed until the next change.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace Engine {

void CameraBrain::Step(float seconds)
{
    const auto cameras = VirtualCamera::ByPriority();
    VirtualCamera* live = cameras.empty() ? nullptr : cameras.front();
    if (live == nullptr) {
        _live.Reset();
        _blending = false;
        return;
    }
    Transform& transform = GetTransform();
    Camera* camera = GetComponent<Camera>();
    if (live != _live.Get()) {
        // With no previous live camera there is nothing to blend from, so the first one cuts.
        const bool first = !_live && !_blending;
        _live = live;
        _fromPosition = transform.Position();
        _fromRotation = transform.Rotation();
        _fromFieldOfView = camera != nullptr ? camera->FieldOfView() : live->FieldOfView();
        _blendLength = first ? 0.0f : _blendTime;
        _blendElapsed = 0.0f;
        _blending = _blendLength > 0.0f;
    }
    const Vector3 position = live->PosePosition();
    const Quaternion rotation = live->PoseRotation();
    float t = 1.0f;
    if (_blending) {
        _blendElapsed += std::max(seconds, 0.0f);
        // The small tolerance absorbs rounding in the summed frame times: 1.999995 of 2 seconds
        // counts as finished, and the exact target pose is used.
        t = _blendElapsed + 1e-5f >= _blendLength ? 1.0f
                                                  : EaseValue(Ease::InOutSine, _blendElapsed / _blendLength);
        if (t >= 1.0f) {
            _blending = false;
        }
    }
    transform.SetPosition(t >= 1.0f ? position : _fromPosition + (position - _fromPosition) * t);
    transform.SetRotation(t >= 1.0f ? rotation : glm::slerp(_fromRotation, rotation, t));
    if (camera != nullptr) {
        camera->SetFieldOfView(t >= 1.0f ? live->FieldOfView()
                                         : _fromFieldOfView + (live->FieldOfView() - _fromFieldOfView) * t);
    }
}

void CameraBrain::LateUpdate()
{
    Step(_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace Engine
