/*
 * Runs one enemy from its walk-in to its removal: health, status effects, attack, and the visuals
 * that go with them. Configure must come first, then Initialize, which fetches the services, then
 * SetData, which takes the model from the pool and stores the arrival and death callbacks. Hits go
 * through TakeDamage to the HealthController, whose death callback leads to OnEnemyDie and, after
 * a delay, to the owner's callback. The freeze value is the state and UpdateFreezeVisual brings
 * animator, shader and ice shell into line with it, so some changes show later than they take
 * effect.
 */
#include "game/managements/gameplay/enemy/EnemyController.h"

#include "engine/anim/InstancePool.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace Managements::Gameplay::Enemy {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EGameplayAudio;
using Voskari::DependencyInjection::Extensions::GetService;

// Scene parts become handles that are checked at each use, while the two shaders stay raw pointers
// and must outlive the enemy, since OnDestroy still uses the default one.
void EnemyController::Configure(const Parts& parts)
{
    _healthController = Engine::Ref<HealthController>(parts.healthController);
    _enemyHitPoint = Engine::Ref<Engine::SceneObject>(parts.enemyHitPoint);
    _damageText = Engine::Ref<Engine::Label>(parts.damageText);
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(parts.canvasGroup);
    _splineAnimate = Engine::Ref<Engine::SplineFollower>(parts.splineAnimate);
    _shootPoint = Engine::Ref<Engine::SceneObject>(parts.shootPoint);
    _defaultShader = parts.defaultShader;
    _iceShader = parts.iceShader;
    _snowParticle = parts.snowParticle;
    _poisonEffect = parts.poisonEffect;
    _iceShell = parts.iceShell;
    _defaultFireBallParticle = parts.defaultFireBallParticle;
}

void EnemyController::Initialize(IServiceProvider* serviceProvider)
{
    if (HealthController* health = _healthController.Get()) {
        health->Initialize(serviceProvider);
    }
    _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(serviceProvider);
    _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
    _vibrationService = GetService<Services::Abstraction::Vibrate::IVibrationService>(serviceProvider);
    _perkService = GetService<Services::Abstraction::IPerkService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnEnemyTurnStart, &EnemyController::OnEnemyTurnStart>(*_event,
                                                                                                    this);
    EventExtension::ListenToEvent<EEventType::OnPlayerTurnStart, &EnemyController::OnPlayerTurnStart>(*_event,
                                                                                                      this);
    EventExtension::ListenToEvent<EEventType::ActivatePoison, &EnemyController::OnActivatePoison>(*_event,
                                                                                                  this);
    // The health bar and damage label stay hidden during the walk; OnEnemyArrived fades them in.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

void EnemyController::OnEnable()
{
    _isRuning = true;
    if (Engine::SplineFollower* follower = _splineAnimate.Get()) {
        const Engine::Delegate<void()> arrived(this, &EnemyController::OnEnemyArrived);
        // Removing before adding keeps a single listener when the component is enabled again;
        // otherwise one arrival would be reported twice.
        follower->Completed().RemoveListener(arrived);
        follower->Completed().AddListener(arrived);
    }
}

void EnemyController::SetData(const EnemyData& data, Engine::SplineContainer* splineContainer, Callback onArrived,
                              Callback onDied)
{
    // The callbacks are stored before the walk can start, because an enemy without a path reports
    // its arrival from inside PlayInstantSpline or PlayRunAnimation.
    _onEnemyArrived = std::move(onArrived);
    _onEnemyDied = std::move(onDied);
    if (Engine::SplineFollower* follower = _splineAnimate.Get()) {
        follower->SetContainer(splineContainer);
    }

    EnemyAnimationController* model = nullptr;
    if (_pool != nullptr) {
        model = _pool->GetGameBehavior<EnemyAnimationController>(data.EnemyID);
    }
    if (model == nullptr) {
        Engine::Log::ErrorF("[EnemyController] No model for enemy \"{0}\"; it fights without one", data.EnemyID);
    } else {
        model->GetTransform().SetParent(&GetTransform(), false);
        model->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
        model->GetTransform().SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        model->SetData(*this);
        _enemy = Engine::Ref<EnemyAnimationController>(model);
        // SetShader works through _enemy, so the handle has to be set first. The reset clears an
        // ice shader that may still be on the shared material.
        SetShader(_defaultShader);
    }

    _enemyData = data;
    if (HealthController* health = _healthController.Get()) {
        // Maximum and current health get the same number, so a row with 120 health starts at 120
        // of 120.
        health->SetMaxHealth(data.Health);
        health->SetCurrentHealth(data.Health);
        health->MarkAlive();
        health->UpdateUI(false);
        health->AddOnDie(HealthController::DieCallback(this, &EnemyController::OnEnemyDie));
    }
    if (Engine::Label* label = _damageText.Get()) {
        label->SetText(std::to_string(data.Damage));
    }
}

void EnemyController::OnEnemyArrived()
{
    _isRuning = false;
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        Engine::Tweens::Fade(*group, 1.0f, UI_FADE_SECONDS);
    }
    _onEnemyArrived();
}

void EnemyController::PlayInstantSpline()
{
    if (Engine::SplineFollower* follower = _splineAnimate.Get()) {
        // Skips the walk by putting the follower at the end of its path.
        follower->SetNormalizedTime(1.0f);
    } else {
        // Without a path the enemy stands where it was put.
        OnEnemyArrived();
    }
}

void EnemyController::PlayRunAnimation(bool value)
{
    if (value) {
        if (Engine::SplineFollower* follower = _splineAnimate.Get()) {
            // Only true touches the path; false just clears the model's run flag and leaves the
            // follower as it is.
            follower->Play();
        } else {
            OnEnemyArrived();
        }
    }
    if (EnemyAnimationController* model = _enemy.Get()) {
        model->PlayRunAnimation(value);
    }
}

std::optional<Engine::Tween> EnemyController::LookAtTarget(const Engine::Transform& target, float duration)
{
    Engine::Vector3 offset = target.Position() - GetTransform().Position();
    // Height is dropped so the enemy turns about the vertical axis only and does not tilt towards
    // a higher or lower target.
    offset.y = 0.0f;
    // With almost no horizontal distance there is no direction to face, so no tween is made.
    if (glm::length(offset) < 1e-4f) {
        return std::nullopt;
    }
    // With x as the first argument, yaw 0 faces +z and 90 faces +x. An offset of (-1, 0, 0) gives
    // -90, which the next step turns into 270; (3, 0, 3) gives 45.
    float yaw = glm::degrees(std::atan2(offset.x, offset.z));
    if (yaw < 0.0f) {
        yaw += 360.0f;
    }
    const Engine::Vector3 euler = GetTransform().EulerAngles();
    return Engine::Tweens::Rotate(GetTransform(), Engine::Vector3(euler.x, yaw, euler.z), duration).SetLink(*this);
}

std::int32_t EnemyController::Health() const
{
    const HealthController* health = _healthController.Get();
    // A missing health component reads as 0, so IsDead is true and such an enemy neither takes
    // hits nor attacks.
    return health != nullptr ? health->CurrentHealth() : 0;
}

void EnemyController::TakeDamage(std::int32_t damage)
{
    HealthController* health = _healthController.Get();
    // Further hits on a dead enemy stop here, without a sound, a hit clip or a second pass through
    // the health component.
    if (health == nullptr || health->CurrentHealth() <= 0) {
        return;
    }
    health->TakeDamage(damage);
    // A hit while the attack clip plays (a knife or meteor landing in the enemy's turn) must not cut the clip
    // before its release event, or the turn would never end.
    EnemyAnimationController* model = _enemy.Get();
    // An empty _onAttackDone means no attack is waiting for its release. The killing blow may cut
    // the clip, since OnAttackDone drops the callback of a dead enemy anyway.
    if (model != nullptr && (_onAttackDone.IsEmpty() || IsDead())) {
        model->PlayTakeDamageAnimation();
    }
    _audioEffect->PlayEnemyDamageSound(_enemyData.EnemyID);
    // On an enemy still in ice this plays the freeze sound and snow burst for the hit; on one
    // whose freeze value has already gone to 0 it also takes the ice away.
    UpdateFreezeVisual();
}

void EnemyController::PlayAttackAnimation(Callback onDone)
{
    if (IsDead()) {
        // onDone is not called here, so the caller's turn does not go on from this path.
        return; // a dead enemy never acts
    }
    EnemyAnimationController* model = _enemy.Get();
    if (!IsStunned() && !IsFrozen() && model != nullptr) {
        // Stored before the trigger, because OnAttackDone needs it and TakeDamage reads it as the
        // sign of an attack in progress.
        _onAttackDone = std::move(onDone);
        model->PlayAttackAnimation();
        return;
    }
    // Stunned or frozen (or without a model to play the attack): the turn goes on at once.
    onDone();
}

void EnemyController::OnAttackDone()
{
    // Taken out and cleared before anything else, so a second event from the same clip finds
    // nothing to run, and onDone may start a new attack without its callback being wiped
    // afterwards.
    Callback onDone = std::move(_onAttackDone);
    _onAttackDone = {};
    if (IsDead() || onDone.IsEmpty()) {
        return;
    }
    PlaySound(EGameplayAudio::EnemyAttack);
    onDone();
    _vibrationService->PlayVibrate();
}

void EnemyController::FreezeNextTurn(std::int32_t value)
{
    // The value replaces the old one and works as a flag, not as a count of turns: the code that
    // ends a freeze sets it straight to 0, so 3 lasts no longer than 1.
    _freezeValue = value;
    if (_perkService != nullptr) {
        _perkService->SetPreventBreakIce(true);
    }
    UpdateFreezeVisual();
}

void EnemyController::SetShader(const Engine::Shader* shader)
{
    if (EnemyAnimationController* model = _enemy.Get(); model != nullptr && shader != nullptr) {
        model->ChangeShader(*shader);
    }
}

Engine::SceneObject* EnemyController::SpawnUnder(const std::string& templateName, Engine::Transform& parent)
{
    // An empty name means the template has no such effect. Callers must handle null, and they
    // decide when a spawned object goes back to the pool.
    if (templateName.empty()) {
        return nullptr;
    }
    Engine::SceneObject* spawned =
        Engine::InstancePool::Spawn(templateName, parent.Position(), parent.Rotation(), &parent);
    if (spawned != nullptr) {
        spawned->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
        spawned->GetTransform().SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return spawned;
}

void EnemyController::UpdateFreezeVisual()
{
    EnemyAnimationController* model = _enemy.Get();
    // A switched-off animator marks a model that was already shown frozen. The first update after
    // a freeze finds it on and skips the burst; later ones, on a hit or at the thaw, play it.
    if (model != nullptr && !model->IsAnimatorEnabled()) {
        PlaySound(EGameplayAudio::Freeze);
        if (Engine::SceneObject* snow = SpawnUnder(_snowParticle, EnemyBody())) {
            Engine::InstancePool::Despawn(*snow, SNOW_RETURN_SECONDS);
        }
    }
    // Past this point a dead enemy could be put back into ice and its animator stopped in the
    // middle of the death clip.
    if (IsDead()) {
        return;
    }
    const bool frozen = _freezeValue >= 1;
    if (model != nullptr) {
        model->SetAnimatorEnabled(!frozen);
    }
    SetShader(frozen ? _iceShader : _defaultShader);
    if (!frozen) {
        if (Engine::SceneObject* shell = _currentFreezeObject.Get()) {
            Engine::InstancePool::Despawn(*shell);
        }
        // Dropping the handle lets the next freeze spawn a new shell; while it holds one, repeated
        // updates add no second shell and no second sound.
        _currentFreezeObject.Reset();
    } else if (_currentFreezeObject.Get() == nullptr) {
        PlaySound(EGameplayAudio::Freeze);
        _currentFreezeObject = Engine::Ref<Engine::SceneObject>(SpawnUnder(_iceShell, EnemyBody()));
    }
}

void EnemyController::OnEnemyTurnStart()
{
    UpdateFreezeVisual();
}

void EnemyController::OnPlayerTurnStart()
{
    if (!PreventBreakIce() && IsFrozen()) {
        // Only the state changes here. The shell and ice shader stay until the next
        // UpdateFreezeVisual, which comes with a hit, a new freeze or the enemy's turn start.
        _freezeValue = 0;
    }
}

void EnemyController::RemoveIce()
{
    // This path does not ask PreventBreakIce, so it ends even a freeze that the perk service
    // holds, and it updates the look at once.
    if (IsFrozen()) {
        _freezeValue = 0;
        UpdateFreezeVisual();
    }
}

void EnemyController::OnActivatePoison()
{
    // One cloud at a time: a repeated activation neither stacks effects nor plays the sound again.
    // The damage is separate and comes from ApplyPoison.
    if (_currentPoisonObject.Get() != nullptr) {
        return;
    }
    PlaySound(EGameplayAudio::Poison);
    _currentPoisonObject = Engine::Ref<Engine::SceneObject>(SpawnUnder(_poisonEffect, EnemyBody()));
}

void EnemyController::DoPoisonDamage()
{
    // The amount does not wear off with use; it strikes again on each call until ClearPoison sets
    // it to 0.
    if (_poisonDamage > 0) {
        TakeDamage(_poisonDamage);
        PlaySound(EGameplayAudio::Poison);
    }
}

void EnemyController::RemoveDebuffs()
{
    // Bleed loses one point per enemy action, after it has dealt its damage: a bleed of 3 deals 3,
    // 2 and 1 over three actions, 6 in all.
    if (_bleedValue > 0) {
        --_bleedValue;
    }
    if (_stunValue > 0) {
        --_stunValue;
    }
    if (IsFrozen()) {
        if (!PreventBreakIce()) {
            _freezeValue = 0;
        }
        // Sent even when the ice is held, because the frozen enemy has still spent this action.
        EventExtension::BroadcastEvent<EEventType::FreezeTurnConsumed>(*_event);
    }
    if (_attackReduction > 0.0f) {
        _attackReduction = 0.0f;
    }
    if (HealthController* health = _healthController.Get()) {
        health->SetDebuffReduceHealth(0.0f);
    }
}

void EnemyController::HpDebuffEnemy(std::int32_t value)
{
    if (HealthController* health = _healthController.Get()) {
        // The value is a percentage: 25 is passed on as 0.25. RemoveDebuffs sets it back to 0
        // after the enemy's action.
        health->SetDebuffReduceHealth(static_cast<float>(value) / 100.0f);
    }
}

void EnemyController::AddBleedToEnemy(std::int32_t value)
{
    // Saturating addition stops at the limit of the type, where a plain sum could overflow and
    // turn negative.
    _bleedValue = Common::Numeric::AddSaturating(_bleedValue, value);
}

void EnemyController::RemoveArmor()
{
    Engine::Log::Error("Not implemented RemoveArmor for Enemy");
}

void EnemyController::OnEnemyDie()
{
    if (EnemyAnimationController* model = _enemy.Get()) {
        // A frozen enemy has its animator off, so it must be switched on before the die trigger or
        // the death clip would not play.
        model->SetAnimatorEnabled(true);
        SetShader(_defaultShader);
        model->PlayDieAnimation();
    }
    if (Engine::SceneObject* poison = _currentPoisonObject.Get()) {
        Engine::InstancePool::Despawn(*poison);
    }
    _currentPoisonObject.Reset();
    if (Engine::SceneObject* shell = _currentFreezeObject.Get()) {
        Engine::InstancePool::Despawn(*shell);
    }
    _currentFreezeObject.Reset();
    // With these two gone, a turn start cannot refresh the ice visuals of a dead enemy and a
    // poison event cannot give it a new cloud.
    EventExtension::RemoveEventListener<EEventType::OnEnemyTurnStart>(*_event, this,
                                                                      &EnemyController::OnEnemyTurnStart);
    EventExtension::RemoveEventListener<EEventType::ActivatePoison>(*_event, this,
                                                                    &EnemyController::OnActivatePoison);
    // The link ends the call together with this component, so the captured pointer is not used
    // after destruction.
    Engine::Tweens::DelayedCall(DEATH_CALLBACK_DELAY, [this] { _onEnemyDied(); }).SetLink(*this);
}

void EnemyController::DoDestroy()
{
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        Engine::Tweens::Fade(*group, 0.0f, UI_FADE_SECONDS);
    }
    // Takes 2.25 + 1 = 3.25 s. After a death, which waits 1.25 s before its callback, the object
    // goes about 4.5 s after health reached 0.
    Engine::Sequence removal = Engine::Tweens::NewSequence();
    removal.AppendInterval(SINK_DELAY);
    if (EnemyAnimationController* model = _enemy.Get()) {
        removal.Append(Engine::Tweens::MoveY(model->GetTransform(), SINK_HEIGHT, SINK_SECONDS)
                           .SetEase(Engine::Ease::Linear));
    } else {
        // Without a model to sink, the same time passes, so removal takes equally long either way.
        removal.AppendInterval(SINK_SECONDS);
    }
    removal.AppendCallback([this] { Engine::Destroy(&Owner()); });
    removal.SetLink(*this);
}

void EnemyController::OnDestroy()
{
    _isRuning = false;
    // Needed for an enemy removed while frozen: its shared material would otherwise keep the ice
    // shader for the next model that uses it.
    SetShader(_defaultShader);
    if (Engine::SplineFollower* follower = _splineAnimate.Get()) {
        follower->Completed().RemoveListener(Engine::Delegate<void()>(this, &EnemyController::OnEnemyArrived));
    }
    _onEnemyDied = {};
    _onEnemyArrived = {};
    _onAttackDone = {};
    if (HealthController* health = _healthController.Get()) {
        // The health component holds a callback bound to this object, so it is cleared before this
        // object goes.
        health->ClearOnDie();
    }
}

Engine::Transform& EnemyController::EnemyBody() const
{
    Engine::SceneObject* hitPoint = _enemyHitPoint.Get();
    return hitPoint != nullptr ? hitPoint->GetTransform() : Owner().GetTransform();
}

Engine::Transform& EnemyController::EnemyShootPoint() const
{
    Engine::SceneObject* shootPoint = _shootPoint.Get();
    return shootPoint != nullptr ? shootPoint->GetTransform() : Owner().GetTransform();
}

const std::string& EnemyController::FireBallParticle() const
{
    const EnemyAnimationController* model = _enemy.Get();
    if (model != nullptr && !model->FireBallParticle().empty()) {
        // The reference points into the model or into this enemy, so copy the string if it must
        // outlive them.
        return model->FireBallParticle();
    }
    return _defaultFireBallParticle;
}

void EnemyController::PlaySound(EGameplayAudio sound)
{
    _audioEffect->PlaySound(std::vector<EGameplayAudio>{sound});
}

} // namespace Managements::Gameplay::Enemy
