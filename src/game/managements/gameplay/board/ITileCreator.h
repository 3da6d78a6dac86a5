// ITileCreator: what the card screen may ask of the board's ring: place one more action tile, and whether
// an empty tile is left for one.
#pragma once

#include "game/managements/gameplay/board/TilesData.h"

namespace Managements::Gameplay {

class TileBase;

class ITileCreator
{
public:
    virtual ~ITileCreator() = default;

    // The tile that received the data, or null when no empty tile is left (nothing is placed then).
    virtual TileBase* SetAnActionTile(const TilesData& data) = 0;
    // True while some tile of the ring has no action tile or a Blank one (the home tile does not count).
    virtual bool isThereAnyEmptyTile() const = 0;

protected:
    ITileCreator() = default;
    ITileCreator(const ITileCreator&) = delete;
    ITileCreator& operator=(const ITileCreator&) = delete;
};

} // namespace Managements::Gameplay
