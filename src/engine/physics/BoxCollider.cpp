/*
 * Builds the box's world matrix and keeps the collider in the world's Physics::Colliders list from
 * OnEnable to OnDisable.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Matrix4 BoxCollider::BoxToWorld() const
{
    // Works from right to left: scale, shift, then object to world. With size 4 and centre 1, a
    // cube coordinate of 0.5 becomes 3 in local space.
    return glm::scale(glm::translate(GetTransform().LocalToWorldMatrix(), _center), _size);
}

std::array<Vector3, 8> BoxCollider::WorldCorners() const
{
    const Matrix4 matrix = BoxToWorld();
    std::array<Vector3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the high side of x, y and z, so i = 5 gives (0.5, -0.5,
        // 0.5).
        const Vector4 local(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f, 1.0f);
        corners[static_cast<std::size_t>(i)] = Vector3(matrix * local);
    }
    return corners;
}

void BoxCollider::OnEnable()
{
    auto& colliders = GetWorld().Subsystem<Physics::Colliders>().list;
    // A second entry would make RaycastAll report this box twice.
    if (std::find(colliders.begin(), colliders.end(), this) == colliders.end()) {
        colliders.push_back(this);
    }
}

void BoxCollider::OnDisable()
{
    std::erase(GetWorld().Subsystem<Physics::Colliders>().list, this);
}

} // namespace Engine
