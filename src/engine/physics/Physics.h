// Physics: raycasts against the box colliders of the current world.
//
// A ray hits a collider when it enters the box within maxDistance of its origin and the collider's object
// is on a layer of the mask; a ray that starts inside a box does not hit that box. Raycast gives the
// nearest hit (the earliest-enabled collider on a tie); RaycastAll every hit, nearest first. The hit's
// normal is the outward normal of the face entered, in world space.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

class BoxCollider;
class SceneObject;

struct PhysicsHit
{
    BoxCollider* collider = nullptr;
    SceneObject* object = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

class Physics
{
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static std::optional<PhysicsHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             std::uint32_t layerMask = LayerMask::Everything);
    static std::vector<PhysicsHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::uint32_t layerMask = LayerMask::Everything);

    // The world's enabled colliders (kept by the colliders themselves).
    struct Colliders
    {
        std::vector<BoxCollider*> list;
    };
};

} // namespace Engine
