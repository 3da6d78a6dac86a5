// EGameplayAudio: the ids of the battle's sound effects.
#pragma once

#include <cstdint>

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

} // namespace System::Audio
