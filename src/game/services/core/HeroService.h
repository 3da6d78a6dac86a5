// HeroService: the hero's base values, current attack, maximum health with its temporary perk boost, and
// the run state saved at the start of a stage (HeroDataModel, "HDM.bin").
//
// Recomputing (UpdateHeroInfo, run by Initialization and after an upgrade purchase), in this order:
//   1. attack bonus and health bonus of the upgrades; health = 100 + the health bonus;
//   2. BaseAttack = attack bonus, BaseHealth = health, CurrentMaxHealth = health + the boost;
//   3. no wave of the chosen stage cleared: CurrentAttack = BaseAttack, and the run state is saved as
//      (CurrentMaxHealth, BaseAttack) with a forced save;
//   4. waves cleared (a resumed stage): CurrentAttack = the saved attack, nothing saved. A run state that
//      did not come from a sound file (missing or damaged "HDM.bin", or one holding no health) would resume
//      the stage at 0 health and 0 attack; instead the stage resumes from the base values, which are saved
//      as the run state, and a warning is logged.
//
// The bonuses are the hero upgrade service's sums of the levels in force; without that service both are 0.
//
// The hero is held by a Ref: a destroyed hero is never called. Main thread (the model arrives on a storage
// worker before start-up's initialisation step, which the build awaits).
#pragma once

#include "engine/scene/Ref.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/data/HeroDataModel.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"

#include <cstdint>
#include <memory>

class HeroService final : public Services::Abstraction::IHeroService
{
public:
    static constexpr std::int32_t CONST_HEALTH = 100;
    static constexpr std::int32_t CONST_ATTACK = 0;

    HeroService(Voskari::StorageSystem::Abstraction::IStorage* storage,
                Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation,
                Voskari::EventDomain::Abstraction::IEvent* eventController,
                Services::Abstraction::IWaveService* waveService);

    void Initialization(Services::Abstraction::IHeroUpgradeService* heroUpgradeService);

    void RegisterHero(Managements::Gameplay::IHero* hero) override;
    void IncreaseAttack(std::int32_t value) override;
    void IncreaseMaxHealth(std::int32_t value) override;
    void ApplyTemporaryMaxHealthBoost(std::int32_t value) override;
    void RemoveTemporaryMaxHealthBoost() override;
    void EnsureTemporaryMaxHealthBoost(std::int32_t value) override;
    void RegenerateHealth(std::int32_t value) override;
    std::int32_t MaxHealth() const override { return _maxHealth; }
    std::int32_t CurrentMaxHealth() const override { return _currentMaxHealth; }
    void Save(std::int32_t health, std::int32_t attack) override;
    std::int32_t HealthInRun() const override;
    std::int32_t CurrentHealth() const override;
    std::int32_t CurrentAttack() const override { return _currentAttack; }
    std::int32_t ConstHealth() const override { return CONST_HEALTH; }
    std::int32_t ConstAttack() const override { return CONST_ATTACK; }
    void UpdateHeroInfo() override;
    std::int32_t GetCurrentAttack(std::span<const float> multipliers) const override;
    std::int32_t BaseHealth() const override { return _baseHealth; }
    std::int32_t BaseAttack() const override { return _baseAttack; }

    // The registered hero while he lives; null otherwise.
    Managements::Gameplay::IHero* Hero() const { return _hero.Get(); }

private:
    struct Bonuses
    {
        std::int32_t health = 0;
        std::int32_t attack = 0;
    };
    Bonuses UpgradeBonuses() const;
    void BroadcastMaxHealth();

    Engine::Ref<Managements::Gameplay::IHero> _hero;
    Voskari::StorageSystem::Abstraction::IStorageOperation* _storageOperation = nullptr;
    std::shared_ptr<Services::Data::Hero::HeroDataModel> _heroDataModel;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    std::int32_t _temporaryMaxHealthBoost = 0;
    std::int32_t _baseHealth = 0;
    std::int32_t _baseAttack = 0;
    std::int32_t _currentAttack = 0;
    std::int32_t _currentMaxHealth = 0;
    std::int32_t _maxHealth = 0;

    MORVESSA_CONSTRUCT(Voskari::StorageSystem::Abstraction::IStorage,
                       Voskari::StorageSystem::Abstraction::IStorageOperation,
                       Voskari::EventDomain::Abstraction::IEvent, Services::Abstraction::IWaveService);
    MORVESSA_INIT(Initialization);
};
