// Hero: the hero actor of a battle, made by the turn loop from the "Hero" template when the level is set
// up. He walks the ring tile by tile, pauses on the home tile for the perk cards, shoots arrows that carry
// the perk effects, takes trap and enemy damage (a halo-armour charge absorbs one hit), heals, dies and is
// revived. His hit points live in a HealthController; his animator in a CharacterAnimation.
//
// Walk (MoveTo): 0.17 s to turn to the first tile, 0.17 s a tile for every tile but the last (each step
// dips the tile, plays a foot step and turns to the tile's facing), then a 0.5 s jump onto the last tile
// and a dip of both. A walk of one tile is the jump only. Passing or landing on the home tile shows
// "PerkScreen" and sets the time scale to 0, so the walk stands still until the card screen restores it;
// when the game has no card screen (it is not in the screen configuration) the walk goes on. When the walk
// ends the landing tile goes to the walk's callback (the turn loop resolves it) and OnPlayerMoveDone
// follows.
//
// Shot (Attack): 0.2 s turn to the target, the "Attack" trigger, and on the clip's release an arrow from
// the pool of template instances: 0.2 s of flight below a distance of 11.5, else 0.35 s. Its hit calls the
// shot's callback after the effects (fire on an attack tile or with a bonus multiplier above 1, which the
// hit resets to 1; poison and ice from the perks).
//
// Health rules:
//  - Starting health at SetData: full health (the hero service's BaseHealth) when no wave of the stage is
//    cleared, else the saved run state (HealthInRun).
//  - A new maximum (UpdateMaxHealth) changes the bar only: it never brings a dead hero back to life. Only
//    a revive (OnPaidForRevive) does, at full health without any temporary boost.
//  - Death runs once per life (the health controller calls back once): the Fail progression event (stage
//    and wave counted from 0, the analytics service adds 1), OnPlayerDied, and 3 s later "LoseScreen". When
//    the game has no lose screen the loss is the log line "Stage N lost" and the level service's way back
//    to the first scene.
//
// Physical upgrades (TryApplyPhysicalUpgrades): every attach point's object is hidden, then for each upgrade
// item the highest level index at or below the item's current level that is marked PhysicalUpgrade shows
// the attach point of that item and index (at most one per item; a marked level without an attach point is
// logged as a warning and shows nothing). Then the upgrade particle plays for a named item at each of its
// hero parts (1.5 s, under the part and on its layer). SetData applies them without an item; the upgrade
// page names the item just bought.
//
// Roles (SetRole, before Initialize):
//  - Battle (the default): the battle's hero, as above.
//  - Ghost: a stand-in on the board (made by the turn loop's ghost event). It walks and can be hit, at the
//    health it was given; it registers with no service, hears and announces no event, opens no screen,
//    spends no perk, and its death only plays the die clip and calls its death callback at once.
//  - Preview: the upgrade page's model in the menu. It wears its gear and plays the upgrade particle; it
//    registers with no service and answers no event, so it never stands in for the battle's hero.
//
// Lifetime: every subscription, tween and delayed call ends with this component; the hero service keeps
// him by handle. A destroyed hero clears his health controller's death callback and returns a shown halo.
// Without a perk service he plays without perks; without a hero service his full health is 100. A dead
// hero is never hit: trap and enemy damage are ignored until he is revived.
#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Fwd.h"
#include "game/common/enums/EStatType.h"
#include "game/managements/gameplay/IHero.h"
#include "game/managements/gameplay/board/ETileType.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Managements::Gameplay {

class CharacterAnimation;
class HealthController;

class Hero final : public Engine::Component, public IHero
{
public:
    static constexpr float STEP_SECONDS = 0.17f;
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float LOOK_SECONDS = 0.2f;
    static constexpr float SHORT_SHOT_SECONDS = 0.2f;
    static constexpr float LONG_SHOT_SECONDS = 0.35f;
    static constexpr float LONG_SHOT_DISTANCE = 11.5f;
    static constexpr float LOSE_SCREEN_DELAY = 3.0f;
    static constexpr float HEAL_PARTICLE_SECONDS = 2.0f;
    static constexpr std::string_view PERK_SCREEN = "PerkScreen";
    static constexpr std::string_view LOSE_SCREEN = "LoseScreen";
    static constexpr float UPGRADE_PARTICLE_SECONDS = 1.5f;

    enum class ERole
    {
        Battle,
        Ghost,
        Preview,
    };
    // The object shown for one level index of an upgrade item.
    struct PhysicalAttachPoint
    {
        std::string ItemID;
        std::int32_t Level = 0; // index in the item's level list
        Engine::Ref<Engine::SceneObject> ObjectRef;
    };
    // Where the upgrade particle of an item plays.
    struct HeroParts
    {
        std::string ItemID;
        Engine::Ref<Engine::SceneObject> ObjectRef;
    };

    struct Parts
    {
        HealthController* healthController = nullptr;
        CharacterAnimation* characterAnimation = nullptr;
        Engine::SceneObject* heroBody = nullptr;        // parent of the halo
        Engine::SceneObject* heroDamagePoint = nullptr; // where fireballs land
        Engine::SceneObject* shootPoint = nullptr;      // where arrows start
        Engine::SceneObject* trapParticlePoint = nullptr;
        Engine::ParticleEffect* bloodEffect = nullptr;
        // Templates of the pool of template instances.
        std::string arrowTemplate;
        std::string haloTemplate;
        std::string trapParticle;
        std::string healParticle;
        std::string snowEffect;
        std::string explosionEffect;
        std::string enemyBloodParticle;
        std::string upgradeParticle;
        std::vector<PhysicalAttachPoint> physicalAttachPoints;
        std::vector<HeroParts> heroParts;
    };
    // Template data.
    void Configure(const Parts& parts);
    // Before Initialize. A ghost's health: its maximum and starting health (0 or less: full health).
    void SetRole(ERole role, std::int32_t standInHealth = 0);
    ERole Role() const { return _role; }

    // IHero
    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override {}
    bool IsMoving() const override { return _isMoving; }
    std::int32_t CurrentTileIndex() const override { return _currentTileIndex; }
    void SetCurrentTileIndex(std::int32_t index) override { _currentTileIndex = index; }
    Engine::Transform& Location() override { return GetTransform(); }
    Engine::Transform& DamagePoint() override;
    std::int32_t Health() const override;
    void Heal(std::int32_t value) override;
    void MoveTo(const std::vector<TileBase*>& tiles, MoveDone onMoveDone) override;
    void TakeDamage(std::int32_t value) override;
    void DoDestroy() override;
    void SetData(Engine::Vector3 position, std::int32_t startIndex, Died onDied) override;
    void Attack(Engine::Transform& enemy, AttackDone onAttackDone) override;
    void Damage(std::int32_t trapValue) override;
    void ResetRotation(TileBase& tile) override;
    void ShowTrapParticle() override;

    // The clips' events (through CharacterAnimation).
    void AttackAnimationTrigger();
    void OnJumpDone();

    void TryApplyPhysicalUpgrades(const std::string& itemId);
    void SpawnUpgradeParticle(const std::string& itemId);
    const std::vector<PhysicalAttachPoint>& PhysicalAttachPoints() const { return _physicalAttachPoints; }

    // Stat card and pair-reward healing (no UpdatePlayerStat).
    void Heall(std::int32_t value);
    std::int32_t GetFullHealth() const;
    std::int32_t GetCurrentMaxHealth() const;
    ETileType CurrentTileType() const { return currentTileType; }
    bool IsDead() const;
    HealthController* GetHealthController() const { return _healthController.Get(); }
    bool HasHalo() const { return _haloArmorObject.Get() != nullptr; }
    // The yaw (degrees) the hero turns to for a target at that world point, with the ring-index offsets.
    float LookYaw(Engine::Vector3 target) const;

protected:
    void OnDestroy() override;

private:
    void ShowAbilityScreen(TileBase& tile);
    void StartAttack(TileBase* tile);
    Engine::Tween LookAtTarget(Engine::Vector3 target, float duration);
    void TileStepTween(Engine::Transform& target, float down, float duration);
    void ShootArrow(Engine::SceneObject* target);
    void OnArrowArrived(Engine::SceneObject* arrow, Engine::SceneObject* target);
    void SpawnTimed(const std::string& templateName, Engine::Vector3 position, float seconds);
    void ShowHealEffect();
    void BroadcastHealth();
    void OnPlayerDie();
    void ShowLoseScreen();
    void RevivePlayer();
    void OnCurrentStatsIncreased(Common::Enums::EStatType type, std::int32_t value);
    void OnPressPlayButton();
    void StopTrapParticle();
    void OnActivateHaloArmor(std::int32_t charges);
    void OnDeactivateHaloArmor();
    void OnMaxHealthUpdated(std::int32_t newMax);
    void OnRegenerateHealth(std::int32_t amount);
    void OnPairTasRewardGained(Common::Enums::EStatType type);
    void CheckAndRestoreHaloArmor();
    Engine::SceneObject* SpawnHalo();
    void PlayGameplay(int sound);
    // A haptic pop (when the player allows vibration).
    void Vibrate();
    bool ConsumeHaloCharge();
    float BonusMultiplier() const;

    Engine::Ref<HealthController> _healthController;
    Engine::Ref<CharacterAnimation> _characterAnimation;
    Engine::Ref<Engine::SceneObject> _heroBody;
    Engine::Ref<Engine::SceneObject> _heroDamagePoint;
    Engine::Ref<Engine::SceneObject> _shootPoint;
    Engine::Ref<Engine::SceneObject> _trapParticleTransfrom;
    Engine::Ref<Engine::ParticleEffect> _bloodEffect;
    std::string _arrowTemplate;
    std::string _haloTemplate;
    std::string _trapParticle;
    std::string _healParticle;
    std::string _snowEffect;
    std::string _explosionEffect;
    std::string _enemyBloodParticle;
    std::string _upgradeParticle;
    std::vector<PhysicalAttachPoint> _physicalAttachPoints;
    std::vector<HeroParts> _heroParts;
    ERole _role = ERole::Battle;
    std::int32_t _standInHealth = 0;

    MoveDone _onMoveDone;
    bool _isMoving = false;
    Engine::Ref<Engine::SceneObject> _enemy;
    AttackDone _onAttackDone;
    bool _shotPending = false;
    Engine::Quaternion _jumpLandingRotation = Engine::Math::Identity();
    bool _jumpTurnPending = false;
    Died _onPlayerDied;
    Engine::Ref<Engine::SceneObject> _haloArmorObject;
    bool _suppressHaloRestoreThisLife = false;
    bool _isInitialized = false;
    std::int32_t _currentTileIndex = 0;
    ETileType currentTileType = ETileType::Blank;
    float _shootDuration = SHORT_SHOT_SECONDS;
    Engine::Ref<Engine::SceneObject> _generatedTrapParticle;
    Engine::Sequence _walk;

    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::DependencyInjection::OptionalService<IGameAnalyticService> _analytics;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::IHeroService* _heroService = nullptr;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Services::Abstraction::IPerkService* _perkService = nullptr;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::DependencyInjection::OptionalService<Services::Abstraction::Vibrate::IVibrationService>
        _vibrationService;
};

} // namespace Managements::Gameplay
