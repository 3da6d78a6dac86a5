// CameraBrain: drives the camera on its object from the virtual cameras. In every late update it takes
// the live virtual camera (the highest priority, see VirtualCamera) and puts the camera at its pose and
// lens; when the live camera changes it blends from where the camera was to the new one over the default
// blend time (smoothly, ease in and out), following the new camera as it moves; a blend time of 0 cuts.
// A change during a blend starts a new blend from the camera's current pose. Blends run on scaled time
// unless set unscaled. With no virtual camera the camera is left alone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class VirtualCamera;

class CameraBrain : public Component
{
public:
    float DefaultBlendTime() const { return _blendTime; }
    void SetDefaultBlendTime(float seconds) { _blendTime = seconds; }
    bool Unscaled() const { return _unscaled; }
    void SetUnscaled(bool value) { _unscaled = value; }

    // The live virtual camera, or null.
    VirtualCamera* ActiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }

    void Step(float seconds);

protected:
    void LateUpdate() override;

private:
    Ref<VirtualCamera> _live;
    float _blendTime = 2.0f;
    bool _unscaled = false;
    bool _blending = false;
    float _blendElapsed = 0.0f;
    float _blendLength = 0.0f;
    Vector3 _fromPosition{0.0f};
    Quaternion _fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _fromFieldOfView = 60.0f;
};

} // namespace Engine
