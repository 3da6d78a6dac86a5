/*
 * Sorts tile kinds into groups by the numeric value of the enum and translates between stats,
 * kinds and their names. The group tests share one range check, and the name lookups in both
 * directions share one table. It keeps no state, so its functions can be called in any order.
 */
#include "game/managements/gameplay/board/TileExtension.h"

#include "engine/log/Log.h"

#include <array>
#include <utility>

namespace Managements::Gameplay {

namespace {

constexpr std::string_view WRONG_TILE_TYPE = "WrongTileType";

// The size is fixed by hand. A new member needs its own row and a higher count; a count above the
// number of rows would leave entries with an empty name, which an empty text would then match.
constexpr std::array<std::pair<ETileType, std::string_view>, 23> kMembers{{
    {ETileType::Blank, "Blank"},
    {ETileType::Coin, "Coin"},
    {ETileType::Health, "Health"},
    {ETileType::Attack, "Attack"},
    {ETileType::Trap, "Trap"},
    {ETileType::Home, "Home"},
    {ETileType::Weapon_Sword, "Weapon_Sword"},
    {ETileType::Weapon_Hammer, "Weapon_Hammer"},
    {ETileType::Weapon_Bow, "Weapon_Bow"},
    {ETileType::Weapon_Axe, "Weapon_Axe"},
    {ETileType::Weapon_Spear, "Weapon_Spear"},
    {ETileType::Weapon_Dagger, "Weapon_Dagger"},
    {ETileType::Heal_SmallPotion, "Heal_SmallPotion"},
    {ETileType::Heal_MediumPotion, "Heal_MediumPotion"},
    {ETileType::Heal_BigPotion, "Heal_BigPotion"},
    {ETileType::Magic_Freeze, "Magic_Freeze"},
    {ETileType::Magic_Hex, "Magic_Hex"},
    {ETileType::Magic_Duplicate, "Magic_Duplicate"},
    {ETileType::Magic_Orb3, "Magic_Orb3"},
    {ETileType::Magic_HpDebuff, "Magic_HpDebuff"},
    {ETileType::Coin_Small, "Coin_Small"},
    {ETileType::Coin_Bag, "Coin_Bag"},
    {ETileType::Coin_Steal, "Coin_Steal"},
}};

// The upper end is excluded, so neighbouring groups share a bound without overlapping: 199 is an
// attack tile, 200 a heal tile, and anything below 100 is in no group.
bool InRange(ETileType type, std::int32_t from, std::int32_t to)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= from && value < to;
}

} // namespace

bool TileExtension::IsAttackTile(ETileType type)
{
    return InRange(type, WeaponStart, HealStart);
}

bool TileExtension::IsHealType(ETileType type)
{
    return InRange(type, HealStart, MagicStart);
}

bool TileExtension::IsMagicTile(ETileType type)
{
    return InRange(type, MagicStart, CoinStart);
}

bool TileExtension::IsCoinTile(ETileType type)
{
    return InRange(type, CoinStart, EndRange);
}

ETileType TileExtension::ToTileType(Common::Enums::EStatType stat)
{
    // The cases are the stat's numbers, so renumbering EStatType would change this mapping without
    // a compile error.
    switch (static_cast<std::int32_t>(stat)) {
    case 1:
        return ETileType::Attack;
    case 2:
        return ETileType::Health;
    case 3:
        return ETileType::Coin;
    default:
        Engine::Log::Error(WRONG_TILE_TYPE);
        return ETileType::Blank;
    }
}

std::string TileExtension::GetTileName(Common::Enums::EStatType stat)
{
    switch (static_cast<std::int32_t>(stat)) {
    case 1:
        return "Attack";
    case 2:
        return "Health";
    case 3:
        return "Coin";
    default:
        Engine::Log::Error(WRONG_TILE_TYPE);
        return {};
    }
}

std::string TileExtension::GetTileName(ETileType type)
{
    switch (type) {
    case ETileType::Coin:
        return "COIN";
    case ETileType::Health:
        return "HP";
    case ETileType::Attack:
        return "ATTACK";
    case ETileType::Trap:
        return "TRAP";
    case ETileType::Home:
        return "HOME";
    // Kinds such as Weapon_Sword have no label here and end in this branch; MemberName covers
    // them.
    default:
        Engine::Log::Error(WRONG_TILE_TYPE);
        return {};
    }
}

ETileType TileExtension::ToTileType(std::string_view memberName)
{
    for (const auto& [type, name] : kMembers) {
        if (name == memberName) {
            return type;
        }
    }
    // Nothing is logged here, so a caller can't tell a misspelt name from the text "Blank".
    return ETileType::Blank;
}

std::string_view TileExtension::MemberName(ETileType type)
{
    for (const auto& [member, name] : kMembers) {
        if (member == type) {
            return name;
        }
    }
    // The views returned above point at string literals, so they stay valid for the whole run.
    return {};
}

} // namespace Managements::Gameplay
