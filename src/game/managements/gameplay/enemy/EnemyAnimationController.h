// EnemyAnimationController: an enemy's model, taken from the pools of behaviours by enemy id (one pool
// per id, the template named after the id). It wraps the model's animator ("Attack", "Die" triggers,
// "Run" flag, the "Taking Punch" state, the float "HitMultiplier" set when it wakes), swaps the shader of
// its renderer's shared material for the ice look, and passes the attack clip's "OnAttackDone" event on to
// its enemy. The enemy is held by a Ref: an event after the enemy is gone goes nowhere.
#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace Managements::Gameplay::Enemy {

class EnemyController;

class EnemyAnimationController final : public Engine::Component, public Engine::AnimationEventReceiver
{
public:
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Damage = "Damage";
    static constexpr std::string_view Die = "Die";
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view TakingPunch = "Taking Punch";
    static constexpr std::string_view HIT_MULTIPLIER = "HitMultiplier";
    static constexpr std::string_view ATTACK_DONE_EVENT = "OnAttackDone";

    // Template data. fireBallParticle: the template of the model's own fireball (empty: none).
    void Configure(Engine::Animator* animator, Engine::Renderer* meshRenderer, Engine::SceneObject* healthBarAnchor,
                   std::string fireBallParticle, bool shouldChangeShader = true, float takingHitMultiplier = 4.0f);

    void SetData(EnemyController& controller);
    void ChangeShader(const Engine::Shader& shader);
    // Null when the renderer is gone or there is none.
    const Engine::Shader* CurrentShader() const;
    void PlayAttackAnimation();
    void PlayTakeDamageAnimation();
    void PlayDieAnimation();
    void PlayRunAnimation(bool value);
    void SetAnimatorEnabled(bool enabled);
    bool IsAnimatorEnabled() const;
    Engine::Animator* GetAnimator() const { return _animator.Get(); }
    const std::string& FireBallParticle() const { return _fireBallParticle; }

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

protected:
    void Awake() override;

private:
    Engine::Ref<EnemyController> _enemyController;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _healthBarAnchor;
    Engine::Ref<Engine::Renderer> _meshRenderer;
    bool _shouldChangeShader = true;
    float _takingHitMultiplier = 4.0f;
    std::string _fireBallParticle;
};

} // namespace Managements::Gameplay::Enemy
