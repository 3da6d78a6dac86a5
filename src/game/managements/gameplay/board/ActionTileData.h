// ActionTileData: how one tile kind looks on the board: the text before its value (a multiplication sign
// for attack tiles) and the tile's base colour. The tile template lists one per kind it can show.
#pragma once

#include "engine/scene/Math.h"
#include "game/managements/gameplay/board/ETileType.h"

#include <string>

namespace Managements::Gameplay {

struct ActionTileData
{
    std::string Prefix;
    ETileType TileType = ETileType::Blank;
    Engine::Color Color = Engine::Color::Clear();
};

} // namespace Managements::Gameplay
