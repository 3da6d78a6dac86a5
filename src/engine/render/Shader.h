// Shader: the kind of a material, as far as the engine cares: a name and the properties its materials
// have (colours and numbers, each with a default). A material "has" a property exactly when its shader
// declares it. Shaders are defined once by name (the game defines its own, such as an outlined one with
// "_OutlineColor" and "_OutlineWidth") and live for the whole run, so `const Shader*` may be kept.
// "Default" (a "_Color" of white) always exists.
//
// PropertyId gives every property name one number for the whole run; materials and property blocks can
// be addressed by name or by that number.
#pragma once

#include "engine/scene/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PropertyKind
{
    Color,
    Float,
};

struct ShaderProperty
{
    std::string name;
    PropertyKind kind = PropertyKind::Color;
    Color defaultColor = Color::White();
    float defaultFloat = 0.0f;
};

class Shader
{
public:
    // Defines a shader; a name already defined keeps its first definition (returned).
    static const Shader& Define(std::string name, std::vector<ShaderProperty> properties);
    static const Shader* Find(std::string_view name);
    static const Shader& Default();
    static int PropertyId(std::string_view name);

    const std::string& Name() const { return _name; }
    bool HasProperty(int id) const { return Property(id) != nullptr; }
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyId(name)); }
    const ShaderProperty* Property(int id) const;
    const std::vector<ShaderProperty>& Properties() const { return _properties; }

    Shader(std::string name, std::vector<ShaderProperty> properties);

private:
    std::string _name;
    std::vector<ShaderProperty> _properties;
    std::vector<int> _ids;
};

} // namespace Engine
