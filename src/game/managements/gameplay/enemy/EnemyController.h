// EnemyController: the enemy of one wave, made by the enemy manager. It walks in along a spline path,
// carries its health bar and damage label, takes the hero's hits, carries the status effects that reach it
// (freeze and poison in play; stun, bleed, hex and an HP debuff that nothing sends), attacks and dies. Its
// model is an EnemyAnimationController taken from the pools by enemy id.
//
// Life: walking in (from enable until the path's end) -> standing -> dead (health 0: the death animation,
// and 1.25 s later the death callback given in SetData) -> removed (DoDestroy: UI fade, a 2.25 s pause, a
// 1 s sink to world height -4, then the object goes with its model).
//
// Rules beyond what the names say:
//  - A dead enemy never acts: PlayAttackAnimation and the attack clip's event do nothing once its health
//    is 0 (the kept attack callback is dropped), so no fireball and no end of turn follow a death in the
//    middle of the enemy's turn.
//  - A hit while the attack clip plays (its release still to come) does not restart the hit clip, which
//    would cut the attack before its release and leave the enemy's turn without an end.
//  - Freeze lasts from the hit that brings it until the first of: a trap (RemoveIce), the end of an enemy
//    action, or a player turn start, the last two unless the perk service holds PreventBreakIce (freezing
//    sets it; the turn loop clears it when the player's turn starts). Without a perk service it reads false.
//  - Listeners: OnEnemyTurnStart, OnPlayerTurnStart and ActivatePoison are heard from Initialize, which the
//    enemy manager calls once, right after it made the enemy; the first and last end at death, and all of
//    them, the path's completion and every pending delayed call end when the object is destroyed: a
//    destroyed enemy never answers an event or a timer again.
// Template data (paths, shaders, particles, the UI) is given with Configure before Initialize.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/delegate/Delegate.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/managements/core/ISetuppable.h"
#include "game/managements/gameplay/HealthController.h"
#include "game/managements/gameplay/enemy/EnemyAnimationController.h"
#include "game/managements/gameplay/enemy/EnemyData.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IPool.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Managements::Gameplay::Enemy {

class EnemyController final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    using Callback = Engine::Delegate<void()>;

    static constexpr float DEATH_CALLBACK_DELAY = 1.25f;
    static constexpr float UI_FADE_SECONDS = 0.5f;
    static constexpr float SINK_DELAY = 2.25f;
    static constexpr float SINK_SECONDS = 1.0f;
    static constexpr float SINK_HEIGHT = -4.0f;
    static constexpr float SNOW_RETURN_SECONDS = 1.5f;

    struct Parts
    {
        HealthController* healthController = nullptr;
        Engine::SceneObject* enemyHitPoint = nullptr;
        Engine::Label* damageText = nullptr;
        Engine::CanvasGroup* canvasGroup = nullptr;
        Engine::SplineFollower* splineAnimate = nullptr;
        Engine::SceneObject* shootPoint = nullptr;
        const Engine::Shader* defaultShader = nullptr;
        const Engine::Shader* iceShader = nullptr;
        std::string snowParticle;           // template of the ice-break burst
        std::string poisonEffect;           // template of the poison cloud
        std::string iceShell;               // template of the ice shell
        std::string defaultFireBallParticle; // template of the fireball a model without its own throws
    };
    void Configure(const Parts& parts);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override {}

    void SetData(const EnemyData& data, Engine::SplineContainer* splineContainer, Callback onArrived,
                 Callback onDied);
    // Turns to the target's horizontal direction over duration; nothing (no turn) when the target stands
    // on the enemy's own spot, and the caller then goes on at once.
    std::optional<Engine::Tween> LookAtTarget(const Engine::Transform& target, float duration);
    void TakeDamage(std::int32_t damage);
    void PlayAttackAnimation(Callback onDone);
    void PlayInstantSpline();
    void PlayRunAnimation(bool value);
    void DoDestroy();
    void FreezeNextTurn(std::int32_t value);
    void RemoveIce();
    void DoPoisonDamage();
    void RemoveDebuffs();
    void HpDebuffEnemy(std::int32_t value);
    void StunNextTurn() { ++_stunValue; }
    void AddBleedToEnemy(std::int32_t value);
    void ChangeToHex(std::int32_t value) { _attackReduction += static_cast<float>(value) / 100.0f; }
    void ApplyPoison(std::int32_t damage) { _poisonDamage = damage; }
    void ClearPoison() { _poisonDamage = 0; }
    void DoBleedDamage() { TakeDamage(_bleedValue); }
    void RemoveArmor();
    // The model's attack clip event.
    void OnAttackDone();

    bool IsRunning() const { return _isRuning; }
    bool IsStunned() const { return _stunValue > 0; }
    bool IsBleeding() const { return _bleedValue > 0; }
    bool IsDead() const { return Health() <= 0; }
    bool IsFrozen() const { return _freezeValue > 0; }
    bool IsPoisoned() const { return _poisonDamage > 0; }
    std::int32_t Health() const;
    std::int32_t FreezeValue() const { return _freezeValue; }
    std::int32_t StunValue() const { return _stunValue; }
    std::int32_t BleedValue() const { return _bleedValue; }
    std::int32_t PoisonDamage() const { return _poisonDamage; }
    // Where shots land and effects attach (the enemy's own transform when not configured).
    Engine::Transform& EnemyBody() const;
    Engine::Transform& EnemyShootPoint() const;
    // The template of the fireball this enemy throws.
    const std::string& FireBallParticle() const;
    std::int32_t GetDamage() const { return _enemyData.Damage; }
    std::int32_t GetCoinReward() const { return _enemyData.CoinReward; }
    const EnemyData& Data() const { return _enemyData; }
    EnemyAnimationController* Model() const { return _enemy.Get(); }
    HealthController* GetHealthController() const { return _healthController.Get(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnEnemyArrived();
    void OnEnemyDie();
    void OnEnemyTurnStart();
    void OnPlayerTurnStart();
    void OnActivatePoison();
    void UpdateFreezeVisual();
    void SetShader(const Engine::Shader* shader);
    bool PreventBreakIce() const { return _perkService != nullptr && _perkService->PreventBreakIce(); }
    void PlaySound(System::Audio::EGameplayAudio sound);
    Engine::SceneObject* SpawnUnder(const std::string& templateName, Engine::Transform& parent);

    Engine::Ref<HealthController> _healthController;
    Engine::Ref<Engine::SceneObject> _enemyHitPoint;
    Engine::Ref<Engine::Label> _damageText;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SplineFollower> _splineAnimate;
    Engine::Ref<Engine::SceneObject> _shootPoint;
    const Engine::Shader* _defaultShader = nullptr;
    const Engine::Shader* _iceShader = nullptr;
    std::string _snowParticle;
    std::string _poisonEffect;
    std::string _iceShell;
    std::string _defaultFireBallParticle;

    EnemyData _enemyData;
    bool _isRuning = false;
    Engine::Ref<Engine::SceneObject> _currentFreezeObject;
    Engine::Ref<Engine::SceneObject> _currentPoisonObject;
    std::int32_t _bleedValue = 0;
    std::int32_t _stunValue = 0;
    std::int32_t _freezeValue = 0;
    float _attackReduction = 0.0f;
    std::int32_t _poisonDamage = 0;
    Callback _onAttackDone;
    Callback _onEnemyArrived;
    Callback _onEnemyDied;
    Engine::Ref<EnemyAnimationController> _enemy;

    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::DependencyInjection::OptionalService<Services::Abstraction::Vibrate::IVibrationService>
        _vibrationService;
    Services::Abstraction::IPerkService* _perkService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace Managements::Gameplay::Enemy
