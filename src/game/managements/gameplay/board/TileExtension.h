// TileExtension: the tile kinds' ranges and names.
//
// The upper-case names ("COIN", "HP", "ATTACK", "TRAP", "HOME") label action tiles; ToTileType(text) reads
// the kind column of the board sheet by ETileType member name (exact, case-sensitive) and answers Blank for
// a name that is no member. A stat or kind without a name logs "WrongTileType" at error level.
#pragma once

#include "game/common/enums/EStatType.h"
#include "game/managements/gameplay/board/ETileType.h"

#include <cstdint>
#include <string>
#include <string_view>


namespace Managements::Gameplay {

class TileExtension
{
public:
    static constexpr std::int32_t WeaponStart = 100;
    static constexpr std::int32_t HealStart = 200;
    static constexpr std::int32_t MagicStart = 300;
    static constexpr std::int32_t CoinStart = 400;
    static constexpr std::int32_t EndRange = 500;

    static bool IsAttackTile(ETileType type);
    static bool IsHealType(ETileType type);
    static bool IsMagicTile(ETileType type);
    static bool IsCoinTile(ETileType type);

    // attack (1) -> Attack, health (2) -> Health, coin (3) -> Coin; any other stat logs and gives Blank.
    static ETileType ToTileType(Common::Enums::EStatType stat);
    // "Attack", "Health", "Coin" for the stats 1 to 3; any other logs and gives an empty text.
    static std::string GetTileName(Common::Enums::EStatType stat);
    // "COIN", "HP", "ATTACK", "TRAP", "HOME" for the kinds 1 to 5; any other logs and gives an empty text.
    static std::string GetTileName(ETileType type);
    static ETileType ToTileType(std::string_view memberName);
    // The member name of a kind ("Attack"), or an empty text for a value that is no member.
    static std::string_view MemberName(ETileType type);
};

} // namespace Managements::Gameplay
