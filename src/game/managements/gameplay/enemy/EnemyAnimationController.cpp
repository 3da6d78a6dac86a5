/*
 * Turns an enemy's commands into animator triggers, flags and states, and swaps the shader on its
 * renderer's shared material. Configure stores the template's parts, Awake hands the hit
 * multiplier to the animator, and SetData ties the model to its enemy. Control runs from
 * EnemyController to the animator; the one way back is OnAnimationEvent, which tells the enemy
 * that its attack clip has reached the release. Parts are looked up through their handles on each
 * call, so a command whose part is missing does nothing.
 */
#include "game/managements/gameplay/enemy/EnemyAnimationController.h"

#include "engine/render/Material.h"
#include "game/managements/gameplay/enemy/EnemyController.h"
#include "voskari/pool_system/core/BehaviorTypes.h"

namespace Managements::Gameplay::Enemy {

void EnemyAnimationController::Configure(Engine::Animator* animator, Engine::Renderer* meshRenderer,
                                         Engine::SceneObject* healthBarAnchor, std::string fireBallParticle,
                                         bool shouldChangeShader, float takingHitMultiplier)
{
    _animator = Engine::Ref<Engine::Animator>(animator);
    _shouldChangeShader = shouldChangeShader;
    // A model that must not change shader keeps no renderer, so ChangeShader does nothing for it
    // and CurrentShader returns null.
    _meshRenderer = Engine::Ref<Engine::Renderer>(shouldChangeShader ? meshRenderer : nullptr);
    _healthBarAnchor = Engine::Ref<Engine::SceneObject>(healthBarAnchor);
    _fireBallParticle = std::move(fireBallParticle);
    _takingHitMultiplier = takingHitMultiplier;
}

void EnemyAnimationController::Awake()
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetFloat(HIT_MULTIPLIER, _takingHitMultiplier);
    }
}

void EnemyAnimationController::SetData(EnemyController& controller)
{
    _enemyController = Engine::Ref<EnemyController>(controller);
    // A freeze switches the animator off, so a new enemy switches it on whatever state the model
    // was left in.
    SetAnimatorEnabled(true);
}

void EnemyAnimationController::ChangeShader(const Engine::Shader& shader)
{
    if (Engine::Renderer* renderer = _meshRenderer.Get()) {
        if (renderer->SharedMaterial() != nullptr) {
            // The material is shared, so the new shader outlasts this enemy unless someone puts
            // the old one back; EnemyController::OnDestroy does so.
            renderer->SharedMaterial()->SetShader(shader);
        }
    }
}

const Engine::Shader* EnemyAnimationController::CurrentShader() const
{
    const Engine::Renderer* renderer = _meshRenderer.Get();
    if (renderer == nullptr || renderer->SharedMaterial() == nullptr) {
        return nullptr;
    }
    return &renderer->SharedMaterial()->GetShader();
}

void EnemyAnimationController::PlayAttackAnimation()
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(Attack);
    }
}

void EnemyAnimationController::PlayTakeDamageAnimation()
{
    if (Engine::Animator* animator = _animator.Get()) {
        // Enters the state directly at time 0 on layer 0, so a second hit during the clip starts
        // it again.
        animator->Play(TakingPunch, 0, 0.0f);
    }
}

void EnemyAnimationController::PlayDieAnimation()
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(Die);
    }
}

void EnemyAnimationController::PlayRunAnimation(bool value)
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(Run, value);
    }
}

void EnemyAnimationController::SetAnimatorEnabled(bool enabled)
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(enabled);
    }
}

bool EnemyAnimationController::IsAnimatorEnabled() const
{
    const Engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->IsEnabled();
}

void EnemyAnimationController::OnAnimationEvent(const Engine::AnimationEvent& event)
{
    if (event.function != ATTACK_DONE_EVENT) {
        return;
    }
    if (EnemyController* controller = _enemyController.Get()) {
        controller->OnAttackDone();
    }
}

} // namespace Managements::Gameplay::Enemy

// A pooled enemy model: nothing to initialise from the container (its controller sets it up).
MORVESSA_POOLED_BEHAVIOR(Managements::Gameplay::Enemy::EnemyAnimationController);
