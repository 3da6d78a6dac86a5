// PerkService: the card catalogue ("AbilityDataCollection") filtered to what the passed stages unlock, the
// values the cards show and grant, and the perks owned during the current level with their charges and
// turns. Perk state lives only in memory and is cleared when the level closes; a new container (every
// return to the menu) starts with none.
//
// Arithmetic (all through Common::Numeric, single precision):
//  - design factor f = round-to-tenth-half-even(uniform [0, 2] + (CurrentWave + 1)), a new draw per call;
//  - stat value = trunc((f * base) / v); tile value: Attack max(1.1, tenth(f / v)), Coin and Health
//    trunc((f * base) / v); v is the card's Value, and a Value of 0 (or below) counts as 1, the smallest
//    step, so a bad row never divides by zero;
//  - perk values as GetPerkValue documents, truncated toward zero.
//
// Events: the service subscribes in its constructor, before any level component, so it hears the turn and
// death events first (its poison broadcast on EnemyAttackCompleted precedes the enemy's own tick). The
// subscriptions end in the destructor; the bus was created before this service and is released after it.
// The random source is the shared seeded generator unless a test sets another. Main thread only.
#pragma once

#include "engine/delegate/Connection.h"
#include "engine/random/Random.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/data/PerkDataModel.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace Services::Core {

class PerkService final : public Abstraction::IPerkService
{
public:
    using EPerkType = Common::Enums::EPerkType;
    using EStatType = Common::Enums::EStatType;
    using ETileType = Managements::Gameplay::ETileType;
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;
    using IVariableDatabase = Voskari::ResourceDomain::Abstraction::IVariableDatabase;

    static constexpr std::int32_t FREEZER_ARROW_TURNS = 1;
    static constexpr std::int32_t HALO_ARMOR_CHARGES = 1;
    static constexpr std::int32_t EXTRA_DICE_USES = 3;
    static constexpr std::int32_t DOUBLE_SHOOT_TURNS = 3;
    static constexpr float TARGET_PAIRED_TAS_ATTACK_MULTIPLIER = 1.5f;
    static constexpr float MIN_ATTACK_TILE_VALUE = 1.1f;

    // Starts loading "Perkdm.bin" from the storage (when given) and keeps the model.
    PerkService(Abstraction::IWaveService* waveService, IEvent* eventController,
                Abstraction::IHeroService* heroService, System::Audio::IAudioEffect* audioEffect,
                Voskari::StorageSystem::Abstraction::IStorage* storage = nullptr);
    PerkService(const PerkService&) = delete;
    PerkService& operator=(const PerkService&) = delete;

    void Initialization(IVariableDatabase* variableDatabase);
    // Keeps the catalogue (not copied; null = no cards) and fills the unlocked lists.
    void SetCatalogue(const Data::AbilityDataCollection* catalogue);
    // The saved model loaded at construction; null without a storage (or before its load has come back).
    const Data::PerkDataModel* PerkDataModel() const { return _perkDataModel.get(); }
    // The source of the design factor's draw (kept; null puts the shared generator back).
    void SetRandom(Engine::Random* random) { _random = random != nullptr ? random : &Engine::Random::Shared(); }

    // The arithmetic, for a given uniform draw in [0, 2].
    static float DesignFactor(float uniform, std::int32_t currentWave);
    static std::int32_t StatValue(float factor, std::int32_t base, std::int32_t cardValue);
    static float TileValue(ETileType type, float factor, std::int32_t base, std::int32_t cardValue);

    std::vector<Data::PerkAbilityData> GetAllowedPerkAbility() const override;
    std::int32_t GetTasRewardHealAmount() const override;
    const std::vector<Data::TileAbilityData>& AvailibleTilesData() const override { return _availibleTilesData; }
    std::int32_t GetStatValue(EStatType type) override;
    float GetTileValue(ETileType type) override;
    std::int32_t GetPerkValue(EPerkType type) const override;
    const std::vector<Data::PerkAbilityData>& AvailiblePerkDatas() const override { return _availiblePerkDatas; }
    const std::vector<Data::StatAbilityData>& AvailibleStatDatas() const override { return _availibleStatDatas; }
    void ApplyPerk(EPerkType type) override;
    std::int32_t GetDiceCount(std::int32_t defaultCount) const override;
    void ResetStagePerks() override;
    void OnDiceRolled() override;
    bool HasDoubleShootStage() const override { return Owns(EPerkType::DoubleShootStage); }
    std::int32_t DoubleShootRemainingTurns() const override { return _doubleShootRemainingTurns; }
    bool HasUnseenArrowStage() const override { return Owns(EPerkType::UnseenArrowStage); }
    bool PreventBreakIce() const override { return _preventBreakIce; }
    void SetPreventBreakIce(bool value) override { _preventBreakIce = value; }
    bool HasPoisonousArrow() const override { return Owns(EPerkType::PoisonousArrowWave); }
    bool HasFreezeArrow() const override { return Owns(EPerkType::FreezerArrow); }
    bool HasMaxHpBoost() const override { return Owns(EPerkType::MaxHp); }
    bool HasHpRegen() const override { return Owns(EPerkType::HpRegen); }
    float CurrentBonusAttackMultiplier() const override { return _currentBonusAttackMultiplier; }
    void SetCurrentBonusAttackMultiplier(float value) override { _currentBonusAttackMultiplier = value; }
    float TargetPairedTasAttackMultiplier() const override { return TARGET_PAIRED_TAS_ATTACK_MULTIPLIER; }
    bool TryConsumeHaloArmorCharge() override;
    std::int32_t GetHaloArmorCharges() const override { return _haloArmorCharges; }
    void NotifyEnemyDealtDamageToHero() override { _enemyDealtDamageThisAttack = true; }
    void ConsumePoisonousArrow() override { _ownedPerks.erase(EPerkType::PoisonousArrowWave); }
    void ConsumeDoubleShootTurn() override;
    const std::string* GetPerkSprite(EPerkType type) const override;
    const std::string* GetStatSprite(EStatType type) const override;

    std::int32_t HpRegenAmount() const { return _hpRegenAmount; }
    std::int32_t MaxHpBoostAmount() const { return _maxHpBoostAmount; }
    std::int32_t PoisonDamage() const { return _poisonDamage; }
    bool PoisonousArrowWaveActive() const { return _poisonousArrowWaveActive; }
    std::int32_t ExtraDiceRemainingUses() const { return _extraDiceRemainingUses; }

    static std::string_view PerkTypeName(EPerkType type);

private:
    bool Owns(EPerkType type) const { return _ownedPerks.contains(type); }
    float GetDesignFactor();
    std::int32_t NextHpRegenAmount() const;
    void BroadcastPerkChosen();

    void OnPlayerTurnStart();
    void OnEnemyTurnStart();
    void EnemyAttackCompleted();
    void FreezeTurnConsumed();
    void OnEnemyDie();
    void CheckAndResetMaxHpBoost();

    Abstraction::IWaveService* _waveService = nullptr;
    Voskari::DependencyInjection::OptionalService<IEvent> _event;
    Abstraction::IHeroService* _heroService = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Engine::Random* _random = &Engine::Random::Shared();
    std::shared_ptr<Data::PerkDataModel> _perkDataModel;

    const Data::AbilityDataCollection* _abilityDataCollection = nullptr;
    std::vector<Data::TileAbilityData> _availibleTilesData;
    std::vector<Data::PerkAbilityData> _availiblePerkDatas;
    std::vector<Data::StatAbilityData> _availibleStatDatas;

    std::set<EPerkType> _ownedPerks;
    std::int32_t _extraDiceRemainingUses = 0;
    float _damageUnseenArrowPerk = 0.0f;
    std::int32_t _poisonDamage = 0;
    std::int32_t _hpRegenAmount = 0;
    std::int32_t _haloArmorCharges = 0;
    std::int32_t _maxHpBoostAmount = 0;
    std::int32_t _doubleShootRemainingTurns = 0;
    bool _poisonousArrowWaveActive = false;
    bool _enemyDealtDamageThisAttack = false;
    bool _hpRegenEnabledFirstTime = true;
    float _currentBonusAttackMultiplier = 1.0f;
    bool _preventBreakIce = false;
    // Last, so the subscriptions end before anything they reach goes.
    std::vector<Engine::Connection> _connections;

    MORVESSA_CONSTRUCT(Abstraction::IWaveService, IEvent, Abstraction::IHeroService, System::Audio::IAudioEffect,
                       Voskari::StorageSystem::Abstraction::IStorage);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
