// PropertyBlock: values that override a renderer's material for that renderer alone (a tile's
// outline, a die's highlight) without copying the material. A block is filled, then handed to the
// renderer (Renderer::SetPropertyBlock copies it); reading a renderer's block gives a copy to change and
// hand back.
#pragma once

#include "engine/render/Shader.h"
#include "engine/scene/Math.h"

#include <map>
#include <optional>
#include <string_view>

namespace Engine {

class PropertyBlock
{
public:
    void SetColor(std::string_view name, Color color) { SetColor(Shader::PropertyId(name), color); }
    void SetColor(int id, Color color) { _colors[id] = color; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyId(name), value); }
    void SetFloat(int id, float value) { _floats[id] = value; }

    std::optional<Color> GetColor(std::string_view name) const { return GetColor(Shader::PropertyId(name)); }
    std::optional<Color> GetColor(int id) const;
    std::optional<float> GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyId(name)); }
    std::optional<float> GetFloat(int id) const;

    bool IsEmpty() const { return _colors.empty() && _floats.empty(); }
    void Clear()
    {
        _colors.clear();
        _floats.clear();
    }

private:
    std::map<int, Color> _colors;
    std::map<int, float> _floats;
};

} // namespace Engine
