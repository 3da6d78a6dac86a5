/*
 * Reads a property by its integer id, first from the material's own values and then from the
 * shader's declaration. The shader is kept by address, so it must outlive the material and its
 * copies.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(const Shader& shader) : _name(shader.Name()), _shader(&shader) {}

int Material::ColorId()
{
    // The name is looked up once, on the first call.
    static const int id = Shader::PropertyId("_Color");
    return id;
}

Color Material::GetColor(int id) const
{
    if (const auto found = _colors.find(id); found != _colors.end()) {
        return found->second;
    }
    const ShaderProperty* property = _shader->Property(id);
    return property != nullptr ? property->defaultColor : Color::White();
}

float Material::GetFloat(int id) const
{
    if (const auto found = _floats.find(id); found != _floats.end()) {
        return found->second;
    }
    const ShaderProperty* property = _shader->Property(id);
    return property != nullptr ? property->defaultFloat : 0.0f;
}

} // namespace Engine
