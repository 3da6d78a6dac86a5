/*
 * Manages which material a renderer paints with, resolves property values with the block ahead of
 * the material, and computes a world box from the local one.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Renderer::Renderer() : _material(Material::Make()) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    _material = material != nullptr ? std::move(material) : Material::Make();
    // Clearing the flag makes the next InstanceMaterial copy the new material; otherwise edits
    // would reach everyone sharing it.
    _instanced = false;
}

Material& Renderer::InstanceMaterial()
{
    // Only the first call copies, so earlier edits to the copy are kept.
    if (!_instanced) {
        _material = _material->MakeCopy();
        _instanced = true;
    }
    return *_material;
}

Color Renderer::ResolveColor(std::string_view name) const
{
    const int id = Shader::PropertyId(name);
    if (const auto color = _block.GetColor(id)) {
        return *color;
    }
    return _material->GetColor(id);
}

float Renderer::ResolveFloat(std::string_view name) const
{
    const int id = Shader::PropertyId(name);
    if (const auto value = _block.GetFloat(id)) {
        return *value;
    }
    return _material->GetFloat(id);
}

Bounds Renderer::WorldBounds() const
{
    const Bounds local = LocalBounds();
    const Matrix4 matrix = GetTransform().LocalToWorldMatrix();
    Vector3 low(INFINITY);
    Vector3 high(-INFINITY);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 gives +x, -y, +z. All eight
        // corners are transformed because under rotation any of them can become an extreme.
        const Vector3 corner =
            local.center +
            local.extents * Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        const Vector3 world(matrix * Vector4(corner, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return Bounds{(low + high) / 2.0f, (high - low) / 2.0f};
}

} // namespace Engine
