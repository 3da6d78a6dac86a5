/*
 * Maps the hero's play requests onto animator parameters and hands two clip events back to Hero.
 * Bool parameters stay as set until the opposite call comes, while triggers are requests the
 * animator uses up. The private handlers serve both the real clip events and the fallback without
 * an animator, so Hero sees one path in either case.
 */
#include "game/managements/gameplay/hero/CharacterAnimation.h"

#include "game/managements/gameplay/hero/Hero.h"

namespace Managements::Gameplay {

void CharacterAnimation::Configure(Engine::Animator* animator, Hero* hero)
{
    _animator = Engine::Ref<Engine::Animator>(animator);
    _hero = Engine::Ref<Hero>(hero);
}

void CharacterAnimation::PlayRunAnimation(bool value)
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(Run, value);
    }
}

void CharacterAnimation::PlayJumpAnimation()
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(Jump);
    } else {
        // Hero::MoveTo sets its pending turn before asking for the jump, so this immediate call
        // still finds it.
        OnJumpDone();
    }
}

void CharacterAnimation::PlayShootAnimation()
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(Attack);
    } else {
        OnAttackDone();
    }
}

void CharacterAnimation::PlayDamageAnimation(bool value)
{
    if (Engine::Animator* animator = _animator.Get()) {
        if (value) {
            animator->SetTrigger(Damage);
        } else {
            // Withdraws a hit not yet played, so it cannot start after a revive.
            animator->ResetTrigger(Damage);
        }
    }
}

void CharacterAnimation::PlayDieAnimation(bool value)
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(Die, value);
    }
}

void CharacterAnimation::PlayDizzyAnimation(bool value)
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(Dizzy, value);
    }
}

void CharacterAnimation::OnAnimationEvent(const Engine::AnimationEvent& event)
{
    // Events with other names are ignored.
    if (event.function == ATTACK_DONE_EVENT) {
        OnAttackDone();
    } else if (event.function == JUMP_DONE_EVENT) {
        OnJumpDone();
    }
}

void CharacterAnimation::OnAttackDone()
{
    if (Hero* hero = _hero.Get()) {
        hero->AttackAnimationTrigger();
    }
}

void CharacterAnimation::OnJumpDone()
{
    if (Hero* hero = _hero.Get()) {
        hero->OnJumpDone();
    }
}

} // namespace Managements::Gameplay
