// GameplayTemplates: the templates of the battle's board and dice: the board tile ("BoardTile"), its
// action tile ("ActionTile"), the doubling flourish ("TileDoubleAnimation"), the die ("RiggedDice") with its
// landing dust ("DiceLandingDust"), the double particle ("DoubleDiceParticle") and the dice-sum fly text
// ("DiceSumFlyText"). Also the two materials' shaders: "BoardTile" ("_BaseColor", "_OutlineColor",
// "_OutlineWidth") and "RiggedDice" ("_Color", "_OutlineColorVertex", "_OutlineWidth").
//
// Sizes are world units: a tile is 2.0 x 1.6 on a 2.25 x 1.85 grid, a die is 1 across. Tile labels are
// world-space canvases lying on the tile, read from the battle camera above the board's near side.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {
class World;
} // namespace Engine

namespace Templates {

class GameplayTemplates
{
public:
    static constexpr std::string_view BOARD_TILE = "BoardTile";
    static constexpr std::string_view ACTION_TILE = "ActionTile";
    static constexpr std::string_view TILE_DOUBLE_ANIMATION = "TileDoubleAnimation";
    static constexpr std::string_view RIGGED_DICE = "RiggedDice";
    static constexpr std::string_view DICE_LANDING_DUST = "DiceLandingDust";
    static constexpr std::string_view DOUBLE_DICE_PARTICLE = "DoubleDiceParticle";
    static constexpr std::string_view DICE_SUM_FLY_TEXT = "DiceSumFlyText";
    static constexpr int TILE_LAYER = 8;
    static constexpr std::string_view TILE_LAYER_NAME = "Tile";

    // Registers (or replaces) the templates in the world, names the tile layer and defines the shaders.
    static void Register(Engine::World& world);
    static std::uint32_t TileLayerMask();
};

} // namespace Templates
