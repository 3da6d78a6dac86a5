/*
 * Computes virtual camera poses and ranks the enabled cameras of a world. Asking for a pose also
 * writes it to the camera's own transform, so the position and rotation calls have side effects.
 * Enabling stamps a camera with a rising number, which ByPriority uses to break ties.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

struct VirtualCameraRegistry
{
    std::vector<VirtualCamera*> cameras;
    std::uint64_t next = 1;
};

} // namespace

Transform* VirtualCamera::Follow() const
{
    SceneObject* target = _follow.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

void VirtualCamera::SetFollow(Transform* target)
{
    // The owning object is kept rather than the transform, so the handle can tell when the target
    // is gone.
    _follow = target != nullptr ? &target->Owner() : nullptr;
}

Transform* VirtualCamera::LookAt() const
{
    SceneObject* target = _lookAt.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

void VirtualCamera::SetLookAt(Transform* target)
{
    _lookAt = target != nullptr ? &target->Owner() : nullptr;
}

Vector3 VirtualCamera::PosePosition()
{
    Transform& transform = GetTransform();
    if (const Transform* follow = Follow()) {
        transform.SetPosition(follow->Position() + _offset);
    }
    return transform.Position();
}

Quaternion VirtualCamera::PoseRotation()
{
    Transform& transform = GetTransform();
    if (const Transform* lookAt = LookAt()) {
        // PosePosition applies the follow move first, so the direction is measured from the
        // camera's new place.
        const Vector3 direction = lookAt->Position() - PosePosition();
        // A target at the camera's own position gives no direction, so the last rotation stays.
        if (glm::length(direction) > 1e-6f) {
            transform.SetRotation(Math::LookRotation(direction));
        }
    }
    return transform.Rotation();
}

void VirtualCamera::OnEnable()
{
    auto& registry = GetWorld().Subsystem<VirtualCameraRegistry>();
    if (std::find(registry.cameras.begin(), registry.cameras.end(), this) == registry.cameras.end()) {
        registry.cameras.push_back(this);
    }
    // Each enabling takes a fresh number, so switching a camera off and on puts it ahead of its
    // equals.
    _enabledAt = registry.next++;
}

void VirtualCamera::OnDisable()
{
    std::erase(GetWorld().Subsystem<VirtualCameraRegistry>().cameras, this);
}

std::vector<VirtualCamera*> VirtualCamera::ByPriority()
{
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return {};
    }
    std::vector<VirtualCamera*> cameras = world->Subsystem<VirtualCameraRegistry>().cameras;
    // Priorities 10, 20, 10 enabled in that order sort to the second, the third, then the first.
    std::stable_sort(cameras.begin(), cameras.end(), [](const VirtualCamera* a, const VirtualCamera* b) {
        if (a->_priority != b->_priority) {
            return a->_priority > b->_priority;
        }
        return a->_enabledAt > b->_enabledAt;
    });
    return cameras;
}

} // namespace Engine
