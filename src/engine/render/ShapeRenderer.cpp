/*
 * Picks a shape's fill colour from its material and property block, and its local bounds from its
 * size.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/render/Material.h"

namespace Engine {

Color ShapeRenderer::FillColor() const
{
    // A "_BaseColor" set in the property block is enough, even without one in the material.
    if (SharedMaterial()->HasProperty("_BaseColor") || GetPropertyBlock().GetColor("_BaseColor")) {
        return ResolveColor("_BaseColor");
    }
    return ResolveColor("_Color");
}

// The extents are half sizes: size (2, 4, 6) gives (1, 2, 3) for a box and (1, 0, 1) for a disc.
Bounds ShapeRenderer::LocalBounds() const
{
    switch (_shape) {
    case Shape::Box:
        return Bounds{Vector3(0.0f), _size / 2.0f};
    case Shape::Quad:
    case Shape::Billboard:
        return Bounds{Vector3(0.0f), Vector3(_size.x / 2.0f, _size.y / 2.0f, 0.0f)};
    case Shape::Disc:
        return Bounds{Vector3(0.0f), Vector3(_size.x / 2.0f, 0.0f, _size.x / 2.0f)};
    case Shape::Sphere:
        return Bounds{Vector3(0.0f), Vector3(_size.x / 2.0f)};
    }
    return Bounds{Vector3(0.0f), _size / 2.0f};
}

} // namespace Engine
