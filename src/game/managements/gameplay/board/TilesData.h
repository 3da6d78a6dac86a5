// TilesData: what one action tile holds: its kind and its value (the attack multiplier, heal amount, coin
// amount or trap damage). The home tile's data is value 0, kind Home. Saved inside the tile record, with
// the keys "Value" and "Type" in that order.
#pragma once

#include "engine/json/Json.h"
#include "game/managements/gameplay/board/ETileType.h"

namespace Managements::Gameplay {

struct TilesData
{
    float Value = 0.0f;
    ETileType Type = ETileType::Blank;

    TilesData() = default;
    TilesData(float value, ETileType type) : Value(value), Type(type) {}

    friend bool operator==(const TilesData&, const TilesData&) = default;

    MORVESSA_JSON_FIELDS(Value, Type)
};

} // namespace Managements::Gameplay
