// CharacterAnimation: the thin wrapper of the hero's animator. It sets the animator's parameters ("Run"
// and "Die" flags, "Jump", "Attack" and "Damage" triggers, the "Dizzy" flag) and passes the clips' two
// events on to its hero: "OnAttackDone" (the bow is released) and "OnJumpDone" (the jump has landed).
//
// Without an animator nothing plays, and the two events come at once: a shot is released as soon as it
// is asked for and a jump's landing turn runs when the jump starts, so the battle never waits on a clip
// that cannot play. The hero is held by a Ref: an event after the hero is gone goes nowhere.
#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace Managements::Gameplay {

class Hero;

class CharacterAnimation final : public Engine::Component, public Engine::AnimationEventReceiver
{
public:
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Damage = "Damage";
    static constexpr std::string_view Die = "Die";
    static constexpr std::string_view Dizzy = "Dizzy";
    static constexpr std::string_view ATTACK_DONE_EVENT = "OnAttackDone";
    static constexpr std::string_view JUMP_DONE_EVENT = "OnJumpDone";

    // Template data.
    void Configure(Engine::Animator* animator, Hero* hero);

    void PlayRunAnimation(bool value);
    void PlayJumpAnimation();
    void PlayShootAnimation();
    void PlayDamageAnimation(bool value);
    void PlayDieAnimation(bool value);
    void PlayDizzyAnimation(bool value);

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

private:
    void OnAttackDone();
    void OnJumpDone();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Hero> _hero;
};

} // namespace Managements::Gameplay
