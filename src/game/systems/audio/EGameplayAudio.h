// EGameplayAudio: the ids of the battle's sound effects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace System::Audio {

enum class EGameplayAudio : std::int32_t
{
    None = 0,
    Heal = 1,
    PlayerGetDamage = 2,
    PlayerAttack = 3,
    Trap = 4,
    RevivePlayer = 5,
    PlayerDie = 6,
    EnemyDie = 7,
    EnemyAttack = 8,
    AddCoin = 9,
    GameOver = 10,
    RollDice = 11,
    EnemyGetDamage = 12,
    FootStep = 13,
    OnChangeTileAction = 14,
    MeteoriteFire = 15,
    MeteoriteExplosion = 16,
    Poison = 17,
    Freeze = 18,
    FireArrowExplosion = 19,
    UpgradePlayer = 20,
    FireWorks = 21,
    Victory = 22,
    Blood = 23,
    UpdateTotalAttack = 24,
    ClickOnRollButton = 25,
    RemoveDice = 26,
    OnDiceCollide = 27,
    Shield = 28,
    DeactiveShield = 29,
    ArrowImpact = 30,
    DoubleDice = 31,
};

// The members' names from Heal on, in value order (Heal is 1): the ids of the sound
// list in the packaged audio data.
inline constexpr std::array<std::string_view, 31> GAMEPLAY_AUDIO_NAMES = {
    "Heal",
    "PlayerGetDamage",
    "PlayerAttack",
    "Trap",
    "RevivePlayer",
    "PlayerDie",
    "EnemyDie",
    "EnemyAttack",
    "AddCoin",
    "GameOver",
    "RollDice",
    "EnemyGetDamage",
    "FootStep",
    "OnChangeTileAction",
    "MeteoriteFire",
    "MeteoriteExplosion",
    "Poison",
    "Freeze",
    "FireArrowExplosion",
    "UpgradePlayer",
    "FireWorks",
    "Victory",
    "Blood",
    "UpdateTotalAttack",
    "ClickOnRollButton",
    "RemoveDice",
    "OnDiceCollide",
    "Shield",
    "DeactiveShield",
    "ArrowImpact",
    "DoubleDice",
};

// The member's name; empty for None and for a value that is not a member.
constexpr std::string_view GameplayAudioName(EGameplayAudio id)
{
    const auto index = static_cast<std::int32_t>(id) - 1;
    return index >= 0 && index < static_cast<std::int32_t>(GAMEPLAY_AUDIO_NAMES.size())
               ? GAMEPLAY_AUDIO_NAMES[static_cast<std::size_t>(index)]
               : std::string_view{};
}

} // namespace System::Audio
