// LayerMask: names for the 32 layers a scene object can be on, and masks of them (bit n for layer n).
// Layer 0 is "Default" and layer 5 "UI"; the game names the others it uses (SetLayerName) before it
// builds its scenes. Names are process-wide, like the project's layer table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask
{
public:
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
    static constexpr std::uint32_t Nothing = 0u;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Refused (false) for a layer outside 0..31 or a name another layer has.
    static bool SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static std::uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

} // namespace Engine
