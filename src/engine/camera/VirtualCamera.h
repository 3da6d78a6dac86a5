// VirtualCamera: a camera placement the camera brain can cut or blend to: the pose of its own object, or,
// with a follow target, the target's position plus the follow offset (in world axes), and with a look-at
// target, turned to look at it. Its lens is a field of view. The enabled virtual camera of the highest
// priority is the live one (on a tie the one enabled last). Follow and look-at targets are kept by handle
// and count as unset once destroyed. The camera updates its own object to the pose it computes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class VirtualCamera : public Component
{
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    // Null when unset or destroyed.
    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);
    Vector3 FollowOffset() const { return _offset; }
    void SetFollowOffset(Vector3 offset) { _offset = offset; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // Where the camera wants to be now (and moves its own object there).
    Vector3 PosePosition();
    Quaternion PoseRotation();

    // Enabled virtual cameras of the current world, highest priority first (latest enabled first on ties).
    static std::vector<VirtualCamera*> ByPriority();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    Vector3 _offset{0.0f, 0.0f, -10.0f};
    float _fieldOfView = 60.0f;
    std::uint64_t _enabledAt = 0;
};

} // namespace Engine
