// BoxCollider: a box (centre and size in its object's local space, turned and scaled with the object)
// that physics raycasts can hit. It takes part while enabled on an active object; its object's layer is
// what raycast masks select. What a renderer might read for debugging: WorldCorners.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <array>

namespace Engine {

class BoxCollider : public Component
{
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    // The box's matrix: unit cube [-0.5, 0.5]^3 to world space.
    Matrix4 BoxToWorld() const;
    std::array<Vector3, 8> WorldCorners() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

} // namespace Engine
