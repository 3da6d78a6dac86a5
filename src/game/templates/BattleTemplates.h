// BattleTemplates: the templates of the battle's health bars, floating numbers, enemies and effects, drawn
// from flat shapes (the game ships no art):
//   "DamageText"       a floating number (pooled behaviour, key "DamageText")
//   "Enemy"            the enemy of a wave: health bar with its number and a damage label on a world
//                      canvas, hit and shoot points, the spline follower it walks in with
//   one per enemy id   (the names of the enemy sounds) the enemy's model (pooled behaviour under its id): an animator with the states
//                      "Idle", "Run", "Attack" (the "OnAttackDone" event at 0.35 s), "Taking Punch", "Die",
//                      and a coloured box that turns icy under the ice shader
//   "EnemyFireBall", "EnemySnowBurst", "EnemyPoisonCloud", "EnemyIceShell"   the enemy's effects
//   "ArrowEffects", "HaloEffect"   the hero's arrow (fire, poison and ice effects) and halo shield
//   "EnemyManager"     the wave runner with the path every enemy walks in along, from 14 units behind its
//                      stand (manager + (0, 0, 5)) to it
// Registered on every world that builds the first scene, before the pools read "PoolConfig".
#pragma once

#include <string_view>

namespace Engine {
class World;
}

namespace Templates {

class BattleTemplates
{
public:
    static constexpr std::string_view DAMAGE_TEXT = "DamageText";
    static constexpr std::string_view ENEMY = "Enemy";
    static constexpr std::string_view ENEMY_FIREBALL = "EnemyFireBall";
    static constexpr std::string_view ENEMY_SNOW = "EnemySnowBurst";
    static constexpr std::string_view ENEMY_POISON = "EnemyPoisonCloud";
    static constexpr std::string_view ENEMY_ICE_SHELL = "EnemyIceShell";
    static constexpr std::string_view ARROW = "ArrowEffects";
    static constexpr std::string_view HALO = "HaloEffect";
    static constexpr std::string_view ENEMY_MANAGER = "EnemyManager";
    static constexpr std::string_view DEFAULT_SHADER = "Enemy/Default";
    static constexpr std::string_view ICE_SHADER = "Enemy/Ice";

    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
};

} // namespace Templates
