// AttackHUD: the hero's total attack on the battle interface, with the multiplier pop-ups.
//
//  - The total is the hero service's GetCurrentAttack with the accumulated multiplier (a whole number,
//    rounded half to even like a shot).
//  - OnAttackMultiplied with exactly 1 resets: the multiplier goes back to 1, the label to white at its
//    start scale, every pop-up goes back to the pool, and the total is written again.
//  - Any other value v multiplies the accumulated multiplier and shows an "x v" pop-up from the pool under
//    the pop-up parent; it punches after 0.2 s, flies to the total in 0.2 s, and on arrival the total
//    punches, the pop-up goes back and the total shows the new value in the multiplied colour.
//  - PlayUpdateEffect (a stat change): the sound UpdateTotalAttack, then after 0.1 s the damage object
//    grows to 1.35 over 0.2 s while the label turns green, and back to 1 over 0.1 s while it turns white
//    (the multiplied colour while the multiplier is above 1).
// Tweens end with this component, and so does its subscription.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/Fwd.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Label;
class SceneObject;
} // namespace Engine

namespace UI::Gameplay {

class AttackHUD final : public Engine::Component
{
public:
    static constexpr Engine::Color MULTIPLIED_COLOR{1.0f, 0.62f, 0.15f, 1.0f};

    // Template data: the total's label, the object that grows on an update, the pop-ups' parent and
    // their template.
    void Configure(Engine::Label* playerDamageText, Engine::SceneObject* damageObject,
                   Engine::SceneObject* popupParent, std::string popupTemplate);
    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);

    void RefreshTotal();
    void PlayUpdateEffect();
    float Multiplier() const { return _multiplier; }
    std::size_t ActivePopups() const;

protected:
    void OnDestroy() override;

private:
    void OnAttackMultiplied(float value);
    void ResetMultiplier();
    Engine::Color RestingColor() const;

    Engine::Ref<Engine::Label> _playerDamageText;
    Engine::Ref<Engine::SceneObject> _damageObject;
    Engine::Ref<Engine::SceneObject> _verticalLayoutGroup;
    std::string _popupTemplate;
    Engine::Sequence _scaleSequence;
    float _multiplier = 1.0f;
    Engine::Vector3 _playerDamageStartSize{1.0f};
    std::vector<Engine::Ref<Engine::SceneObject>> _activeTexts;
    Services::Abstraction::IHeroService* _heroService = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace UI::Gameplay
