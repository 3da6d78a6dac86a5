// HeroTemplates: the templates of the hero and of the turn loop's effects, drawn from flat shapes (the
// game ships no art):
//   "Hero"                 the hero: a body with the animator ("Idle", "Run", "Jump" with "OnJumpDone" at
//                          0.4 s, "Attack" with "OnAttackDone" at 0.15 s, "Damage", "Die", "Dizzy"), the
//                          halo's parent, the damage, shoot and trap points, a blood burst and the health
//                          bar with its number on a world canvas; the gear of the physical upgrades
//                          (weapon levels 4 and 8: a steel and a golden bow; Armor levels 4 and 8: a steel
//                          breastplate and golden armour with a helmet), hidden until applied
//   "UpgradeParticle"      the sparkle at a bought item's part of the hero
//   "HealParticle", "TrapParticle", "HeroSnow", "FireArrowExplosion", "ArrowImpact"   the hero's effects
//   "Knife", "KnifeBlood", "Meteorite", "MeteoriteExplosion"   the perk projectiles and their impacts
//   "AttackMultiplierText" the battle interface's "x 2.5" pop-up label
//   "GameplayScreen"       the battle's stacked screen: an empty stretched root that takes no taps
// The effects come from the pool of template instances. Registered on every world that builds the first
// scene (the screen configuration names "GameplayScreen") and again with the gameplay scene.
#pragma once

#include <string_view>

namespace Engine {
class World;
}

namespace Templates {

class HeroTemplates
{
public:
    static constexpr std::string_view HERO = "Hero";
    static constexpr std::string_view HEAL_PARTICLE = "HealParticle";
    static constexpr std::string_view TRAP_PARTICLE = "TrapParticle";
    static constexpr std::string_view HERO_SNOW = "HeroSnow";
    static constexpr std::string_view FIRE_ARROW_EXPLOSION = "FireArrowExplosion";
    static constexpr std::string_view ARROW_IMPACT = "ArrowImpact";
    static constexpr std::string_view KNIFE = "Knife";
    static constexpr std::string_view KNIFE_BLOOD = "KnifeBlood";
    static constexpr std::string_view METEORITE = "Meteorite";
    static constexpr std::string_view METEORITE_EXPLOSION = "MeteoriteExplosion";
    static constexpr std::string_view ATTACK_MULTIPLIER_TEXT = "AttackMultiplierText";
    static constexpr std::string_view UPGRADE_PARTICLE = "UpgradeParticle";
    static constexpr std::string_view GAMEPLAY_SCREEN = "GameplayScreen";

    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
};

} // namespace Templates
