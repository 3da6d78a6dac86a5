/*
 * Looks up overrides by id and returns an empty optional for an id with no entry, which callers
 * can tell from a stored 0.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

std::optional<Color> MaterialPropertyBlock::GetColor(int id) const
{
    const auto found = _colors.find(id);
    return found != _colors.end() ? std::optional<Color>(found->second) : std::nullopt;
}

std::optional<float> MaterialPropertyBlock::GetFloat(int id) const
{
    const auto found = _floats.find(id);
    return found != _floats.end() ? std::optional<float>(found->second) : std::nullopt;
}

} // namespace Engine
