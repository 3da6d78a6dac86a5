// ETileType: what a board tile does when the hero lands on it. The battle uses the kinds 0 to 5; the item
// kinds, in ranges of one hundred (TileExtension), belong to the item catalogue. The values are saved
// (the tile record) and must never be renumbered.
#pragma once

#include <cstdint>

namespace Managements::Gameplay {

enum class ETileType : std::int32_t
{
    Blank = 0,
    Coin = 1,
    Health = 2,
    Attack = 3,
    Trap = 4,
    Home = 5,

    Weapon_Sword = 100,
    Weapon_Hammer = 101,
    Weapon_Bow = 102,
    Weapon_Axe = 103,
    Weapon_Spear = 104,
    Weapon_Dagger = 105,

    Heal_SmallPotion = 200,
    Heal_MediumPotion = 201,
    Heal_BigPotion = 202,

    Magic_Freeze = 300,
    Magic_Hex = 301,
    Magic_Duplicate = 302,
    Magic_Orb3 = 303,
    Magic_HpDebuff = 304,

    Coin_Small = 400,
    Coin_Bag = 401,
    Coin_Steal = 402,
};

} // namespace Managements::Gameplay
