/*
 * Keeps one process-wide table, behind a single mutex, of shaders by name and of property numbers
 * by name. Define builds a shader, and its constructor asks PropertyId for the number of each
 * property. Find and Property then look things up in what was stored.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <map>
#include <mutex>

namespace Engine {

namespace {

struct ShaderTable
{
    std::mutex lock;
    // A deque, because push_back leaves references to existing elements valid; byName and callers
    // keep pointers into it.
    std::deque<Shader> shaders;
    std::map<std::string, const Shader*, std::less<>> byName;
    std::map<std::string, int, std::less<>> ids;
};

ShaderTable& Table()
{
    static ShaderTable table;
    return table;
}

} // namespace

Shader::Shader(std::string name, std::vector<ShaderProperty> properties)
    : _name(std::move(name)), _properties(std::move(properties))
{
    // _ids stays parallel to _properties, so Property can use a matching index for both.
    for (const ShaderProperty& property : _properties) {
        _ids.push_back(PropertyId(property.name));
    }
}

// An unknown name is registered by asking for it: with two names stored, the next new one gets 3.
int Shader::PropertyId(std::string_view name)
{
    ShaderTable& table = Table();
    std::lock_guard guard(table.lock);
    const auto found = table.ids.find(name);
    if (found != table.ids.end()) {
        return found->second;
    }
    const int id = static_cast<int>(table.ids.size()) + 1;
    table.ids.emplace(std::string(name), id);
    return id;
}

const ShaderProperty* Shader::Property(int id) const
{
    for (std::size_t i = 0; i < _ids.size(); ++i) {
        if (_ids[i] == id) {
            return &_properties[i];
        }
    }
    return nullptr;
}

const Shader& Shader::Define(std::string name, std::vector<ShaderProperty> properties)
{
    if (const Shader* existing = Find(name)) {
        return *existing;
    }
    // Built before the lock is taken: the constructor calls PropertyId, which locks the same
    // non-recursive mutex.
    Shader made(name, std::move(properties));
    ShaderTable& table = Table();
    std::lock_guard guard(table.lock);
    table.shaders.push_back(std::move(made));
    table.byName.emplace(std::move(name), &table.shaders.back());
    return table.shaders.back();
}

const Shader* Shader::Find(std::string_view name)
{
    ShaderTable& table = Table();
    std::lock_guard guard(table.lock);
    const auto found = table.byName.find(name);
    return found != table.byName.end() ? found->second : nullptr;
}

const Shader& Shader::Default()
{
    static const Shader& shader =
        Define("Default", {ShaderProperty{"_Color", PropertyKind::Color, Color::White()}});
    return shader;
}

} // namespace Engine
