// ThrowedInformationStruct: the tile outlined for one die of the current throw. Both are kept by handle.
#pragma once

#include "engine/scene/Ref.h"

namespace Managements::Gameplay {

class TileBase;
class RiggedDice;

struct ThrowedInformationStruct
{
    Engine::Ref<::Managements::Gameplay::TileBase> TileBase;
    Engine::Ref<::Managements::Gameplay::RiggedDice> Dice;
};

} // namespace Managements::Gameplay
