// Renderer: the base of the components that draw something in the 3D world (shapes, world sprites,
// lines). A renderer draws with its material (shared, see Material) and the overrides of its property
// block; it draws while enabled and its object is active, for every camera whose culling mask holds the
// object's layer. Higher sorting orders draw later among overlapping transparent things.
//
// What a renderer in the window reads: IsDrawn, the object's world matrix and layer, SortingOrder, and the
// resolved values (ResolveColor / ResolveFloat: the block's value, else the material's), plus each kind's
// own shape. Bounds is the world-space box the renderer covers.
#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string_view>

namespace Engine {

class Material;

// An axis-aligned box in world space.
struct Bounds
{
    Vector3 center{0.0f};
    Vector3 extents{0.0f}; // half the size on each axis

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
};

class Renderer : public Component
{
public:
    // Never null: a renderer made without one draws with a default material of its own.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy of its material, made on first use (later changes to the shared material
    // no longer reach this renderer).
    Material& InstanceMaterial();

    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }
    // A copy of the current block (empty when none was set).
    PropertyBlock GetPropertyBlock() const { return _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    Color ResolveColor(std::string_view name) const;
    float ResolveFloat(std::string_view name) const;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool IsDrawn() const { return IsActiveAndEnabled(); }
    virtual Bounds WorldBounds() const;

protected:
    Renderer();
    // The local-space box of what is drawn (a unit cube by default).
    virtual Bounds LocalBounds() const { return Bounds{Vector3(0.0f), Vector3(0.5f)}; }

private:
    std::shared_ptr<Material> _material;
    bool _instanced = false;
    PropertyBlock _block;
    int _sortingOrder = 0;
};

} // namespace Engine
