/*
 * Casts rays by testing the current world's box colliders one after another. RaycastAll works on a
 * copy of the collider list, skips layers outside the mask, hands the rest to Intersect and sorts
 * what was hit. Raycast takes the front of that result, so it costs as much as the full query.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Clips the ray against the three pairs of faces in box space, keeping the latest entry and the
// earliest exit. For a unit box at the world origin and a ray from (0, 0, -5) along +z, the z
// faces give 4.5 and 5.5: the hit is at distance 4.5 with normal (0, 0, -1).
std::optional<PhysicsHit> Intersect(BoxCollider& collider, const Ray& ray, float maxDistance)
{
    const Matrix4 toWorld = collider.BoxToWorld();
    const float determinant = glm::determinant(Matrix4(toWorld));
    if (std::abs(determinant) < 1e-12f) {
        return std::nullopt; // a flat box has no inside to enter
    }
    const Matrix4 toLocal = glm::inverse(toWorld);
    // The ray in the box's space keeps its parameter: a local point at t is the world point at t.
    const Vector3 origin(toLocal * Vector4(ray.origin, 1.0f));
    // A w of 0 leaves the translation out. The result must stay unnormalised, or enter would no
    // longer be a distance in world space.
    const Vector3 direction(toLocal * Vector4(ray.direction, 0.0f));
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to this pair of faces: it either misses outright or the axis sets
        // no limit, and the division below is avoided.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < -0.5f || origin[axis] > 0.5f) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (-0.5f - origin[axis]) / direction[axis];
        float t1 = (0.5f - origin[axis]) / direction[axis];
        float sign = -1.0f; // entering through the low face
        // Moving towards the low side, the ray meets the high face first, so the outward normal
        // points along the positive axis.
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
    }
    // Entry after exit means the slabs are not all crossed at the same time. A negative entry
    // means the box lies behind the origin or around it.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    Vector3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    // The inverse transpose keeps the normal at right angles to its face when the box is scaled
    // unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    PhysicsHit hit;
    hit.collider = &collider;
    hit.object = &collider.Owner();
    hit.distance = enter;
    hit.point = ray.Point(enter);
    hit.normal = glm::normalize(normalMatrix * localNormal);
    return hit;
}

std::vector<BoxCollider*> CurrentColliders()
{
    World* world = World::CurrentOrNull();
    return world != nullptr ? world->Subsystem<Physics::Colliders>().list : std::vector<BoxCollider*>{};
}

} // namespace

std::vector<PhysicsHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    std::vector<PhysicsHit> hits;
    // The negated comparison also turns down a NaN distance.
    if (ray.direction == Vector3(0.0f) || !(maxDistance >= 0.0f)) {
        return hits;
    }
    for (BoxCollider* collider : CurrentColliders()) {
        if ((layerMask & LayerMask::Of(collider->Owner().Layer())) == 0) {
            continue;
        }
        if (auto hit = Intersect(*collider, ray, maxDistance)) {
            hits.push_back(*hit);
        }
    }
    // Stable, so hits at equal distance keep the order in which their colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const PhysicsHit& a, const PhysicsHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<PhysicsHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

} // namespace Engine
