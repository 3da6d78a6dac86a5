/*
 * Starts a packaged text read at construction and later hands out a copy of its text.
 */
#include "voskari/resource_system/data/ContentOperation.h"

#include "engine/assets/Resources.h"

namespace Voskari::ResourceDomain::Data {

// _name must stay declared before _load, whose initialiser reads it.
ResourceRequest::ResourceRequest(std::string name)
    : _name(std::move(name)), _load(Engine::Resources::LoadTextAsync(_name))
{}

std::optional<std::string> ResourceRequest::AssetText() const
{
    if (!_load.IsSucceeded()) {
        return std::nullopt;
    }
    const Engine::Result<std::string>& text = _load.Result();
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

} // namespace Voskari::ResourceDomain::Data
