// Material: how a renderer paints: a shader and the values of its properties (colours and numbers by
// name), plus the main texture's offset (a scrolling background moves it).
//
// Getting a property the material has no value for gives the shader's default, or white / 0 when the
// shader does not declare it. Setting one the shader does not declare keeps the value but HasProperty
// stays false, as callers test HasProperty before they rely on a property. Changing the shader keeps the
// values. Color() and SetColor() are the "_Color" property.
//
// Materials are shared by the renderers and images that use them (hence std::shared_ptr): a change shows
// on every user. A renderer's own copy (Renderer::InstanceMaterial, or MakeCopy) changes only that one.
#pragma once

#include "engine/render/Shader.h"
#include "engine/scene/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Material
{
public:
    explicit Material(const Shader& shader = Shader::Default());
    static std::shared_ptr<Material> Make(const Shader& shader = Shader::Default())
    {
        return std::make_shared<Material>(shader);
    }
    std::shared_ptr<Material> MakeCopy() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const Shader& GetShader() const { return *_shader; }
    void SetShader(const Shader& shader) { _shader = &shader; }

    bool HasProperty(std::string_view name) const { return _shader->HasProperty(name); }
    bool HasProperty(int id) const { return _shader->HasProperty(id); }

    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyId(name)); }
    Color GetColor(int id) const;
    void SetColor(std::string_view name, Color color) { SetColor(Shader::PropertyId(name), color); }
    void SetColor(int id, Color color) { _colors[id] = color; }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyId(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyId(name), value); }
    void SetFloat(int id, float value) { _floats[id] = value; }

    Color GetColor() const { return GetColor(ColorId()); }
    void SetColor(Color color) { SetColor(ColorId(), color); }

    Vector2 MainTextureOffset() const { return _offset; }
    void SetMainTextureOffset(Vector2 offset) { _offset = offset; }

    static int ColorId();

private:
    std::string _name;
    const Shader* _shader;
    std::map<int, Color> _colors;
    std::map<int, float> _floats;
    Vector2 _offset{0.0f};
};

} // namespace Engine
