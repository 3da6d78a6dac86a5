// IHeroService: the hero's numbers outside the hero object.
//
//  - BaseHealth = 100 + the health bonus of the bought upgrades; BaseAttack = their attack bonus.
//  - CurrentAttack: BaseAttack at a stage's start plus what the level's cards added (not saved).
//  - CurrentMaxHealth: BaseHealth plus a temporary perk boost; every change of the boost is announced with
//    UpdateMaxHealth.
//  - The run state (health and attack at the start of a stage) is saved in "HDM.bin" whenever the stats
//    are recomputed while no wave of the chosen stage is cleared, so a resumed stage restarts from it.
//  - GetCurrentAttack: the shot's total, round-half-even of float(CurrentAttack) * m1 * ... * mk in
//    single precision.
// The hero is kept by a generation-checked handle: once his object is destroyed CurrentHealth answers 0
// and nothing reaches him. Main thread.
#pragma once

#include <cstdint>
#include <span>

namespace Managements::Gameplay {
class IHero;
} // namespace Managements::Gameplay

namespace Services::Abstraction {

class IHeroService
{
public:
    virtual ~IHeroService() = default;

    // Keeps the hero by handle; null forgets him.
    virtual void RegisterHero(Managements::Gameplay::IHero* hero) = 0;
    virtual void IncreaseAttack(std::int32_t value) = 0;
    virtual void IncreaseMaxHealth(std::int32_t value) = 0;
    virtual void ApplyTemporaryMaxHealthBoost(std::int32_t value) = 0;
    virtual void RemoveTemporaryMaxHealthBoost() = 0;
    virtual void EnsureTemporaryMaxHealthBoost(std::int32_t value) = 0;
    // Broadcasts RegeneratePlayerHealth with the amount.
    virtual void RegenerateHealth(std::int32_t value) = 0;
    // Never set: always 0.
    virtual std::int32_t MaxHealth() const = 0;
    virtual std::int32_t CurrentMaxHealth() const = 0;
    // Saves the run state (health, attack) at once.
    virtual void Save(std::int32_t health, std::int32_t attack) = 0;
    // The saved run-state health.
    virtual std::int32_t HealthInRun() const = 0;
    // The registered hero's health; 0 without a (live) hero.
    virtual std::int32_t CurrentHealth() const = 0;
    virtual std::int32_t CurrentAttack() const = 0;
    virtual std::int32_t ConstHealth() const = 0;
    virtual std::int32_t ConstAttack() const = 0;
    virtual void UpdateHeroInfo() = 0;
    virtual std::int32_t GetCurrentAttack(std::span<const float> multipliers) const = 0;
    virtual std::int32_t BaseHealth() const = 0;
    virtual std::int32_t BaseAttack() const = 0;
};

} // namespace Services::Abstraction
