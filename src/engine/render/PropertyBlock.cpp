/*
 * An empty optional from these lookups sends Renderer's ResolveColor and ResolveFloat on to the
 * material; a stored value wins, even 0.
 */
#include "engine/render/PropertyBlock.h"

namespace Engine {

std::optional<Color> PropertyBlock::GetColor(int id) const
{
    const auto found = _colors.find(id);
    return found != _colors.end() ? std::optional<Color>(found->second) : std::nullopt;
}

std::optional<float> PropertyBlock::GetFloat(int id) const
{
    const auto found = _floats.find(id);
    return found != _floats.end() ? std::optional<float>(found->second) : std::nullopt;
}

} // namespace Engine
