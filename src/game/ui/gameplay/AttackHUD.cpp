/*
 * Keeps the attack total on screen in step with an accumulated multiplier. Multiplier events
 * change the stored factor at once, but the label follows only when the pop-up has landed and the
 * total's own punch has ended. Stat updates go through a separate effect that writes the total
 * immediately and animates it. Both paths share the label, the multiplier and the resting colour,
 * and tween callbacks reach the component through handles because it may be gone by then.
 * Configure has to come before Initialize, which reads the label's scale.
 */
#include "game/ui/gameplay/AttackHUD.h"

#include "engine/anim/InstancePool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/InvariantNumber.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <algorithm>
#include <array>

namespace UI::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void AttackHUD::Configure(Engine::Label* playerDamageText, Engine::SceneObject* damageObject,
                          Engine::SceneObject* popupParent, std::string popupTemplate)
{
    _playerDamageText = Engine::Ref<Engine::Label>(playerDamageText);
    _damageObject = Engine::Ref<Engine::SceneObject>(damageObject);
    _verticalLayoutGroup = Engine::Ref<Engine::SceneObject>(popupParent);
    _popupTemplate = std::move(popupTemplate);
}

void AttackHUD::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (Engine::Label* label = _playerDamageText.Get()) {
        // The scale found here is the one that punches and resets return the label to.
        _playerDamageStartSize = label->GetTransform().LocalScale();
    }
    if (serviceProvider != nullptr && !_event.IsGiven()) { // a second Initialize must not listen twice
        _heroService = GetService<Services::Abstraction::IHeroService>(serviceProvider);
        _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
        EventExtension::ListenToEvent<EEventType::OnAttackMultiplied, &AttackHUD::OnAttackMultiplied>(*_event,
                                                                                                      this);
    }
    RefreshTotal();
}

// The colour the label settles on after an animation. Only a factor above 1 is highlighted: 2
// gives the multiplied colour, while 1 and 0.5 both give white.
Engine::Color AttackHUD::RestingColor() const
{
    return _multiplier > 1.0f ? MULTIPLIED_COLOR : Engine::Color::White();
}

void AttackHUD::RefreshTotal()
{
    Engine::Label* label = _playerDamageText.Get();
    if (label == nullptr) {
        return;
    }
    // The service takes a collection of multipliers, so the accumulated factor is passed as its
    // single element. Without a hero service the label shows 0.
    const std::array<float, 1> multipliers{_multiplier};
    const std::int32_t total = _heroService != nullptr ? _heroService->GetCurrentAttack(multipliers) : 0;
    label->SetText(std::to_string(total));
}

// An entry stays in the list after its pop-up has gone back to the pool, until ResetMultiplier
// clears it, so the list's size would count too many. Only objects that still exist and are active
// are counted.
std::size_t AttackHUD::ActivePopups() const
{
    return static_cast<std::size_t>(std::count_if(_activeTexts.begin(), _activeTexts.end(), [](const auto& text) {
        const Engine::SceneObject* object = text.Get();
        return object != nullptr && object->ActiveSelf();
    }));
}

void AttackHUD::ResetMultiplier()
{
    // The update effect has to stop first, or its colour tween would go on painting over the white
    // set below.
    _scaleSequence.Kill();
    _multiplier = 1.0f;
    if (Engine::Label* label = _playerDamageText.Get()) {
        label->SetColor(Engine::Color::White());
        label->GetTransform().SetLocalScale(_playerDamageStartSize);
    }
    for (const auto& text : _activeTexts) {
        if (Engine::SceneObject* object = text.Get()) {
            // The tweens are stopped before the object goes back, so that none keeps moving an
            // instance the pool may hand out again.
            Engine::Tweens::Kill(object->GetTransform());
            if (object->ActiveSelf()) {
                Engine::InstancePool::Despawn(*object);
            }
        }
    }
    _activeTexts.clear();
    // The total is written last because it reads the multiplier reset above.
    RefreshTotal();
}

void AttackHUD::OnAttackMultiplied(float value)
{
    // Exactly 1 is the reset signal rather than a factor; multiplying by it would leave the old
    // multiplier standing.
    if (value == 1.0f) {
        ResetMultiplier();
        return;
    }
    // Factors build up: 2 followed by 1.5 makes 3, while each pop-up shows only its own value.
    _multiplier *= value;
    Engine::SceneObject* parent = _verticalLayoutGroup.Get();
    Engine::Label* total = _playerDamageText.Get();
    Engine::SceneObject* popup =
        parent != nullptr && !_popupTemplate.empty()
            ? Engine::InstancePool::Spawn(_popupTemplate, parent->GetTransform().Position(), Engine::Math::Identity(),
                                          &parent->GetTransform())
            : nullptr;
    // With no pop-up there is no landing to update the label, so the total is written now.
    if (popup == nullptr || total == nullptr) {
        RefreshTotal();
        return;
    }
    // A pooled instance can still carry the place and scale of its last flight, which ended on the
    // total.
    popup->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    popup->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    if (auto* text = popup->GetComponent<Engine::Label>()) {
        text->SetText("x " + Engine::InvariantNumber::Format(value));
    }
    _activeTexts.emplace_back(popup);
    const Engine::Ref<AttackHUD> self(this);
    const Engine::Ref<Engine::SceneObject> flying(popup);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // The steps run one after another: wait until 0.2 s, punch until 0.4 s, fly until 0.6 s. The
    // total's punch then takes 0.1 s, so the new number appears about 0.7 s after the event. The
    // target position is read now, not at take-off.
    sequence.AppendInterval(0.2f);
    sequence.Append(Engine::Tweens::PunchScale(popup->GetTransform(), Engine::Vector3(1.1f), 0.2f, 10, 1.0f));
    sequence.Append(Engine::Tweens::Move(popup->GetTransform(), total->GetTransform().Position(), 0.2f));
    sequence.OnComplete([self, flying] {
        AttackHUD* hud = self.Get();
        if (hud == nullptr) {
            return;
        }
        // A reset may already have sent this pop-up back; the active test keeps it from being
        // returned twice.
        if (Engine::SceneObject* object = flying.Get(); object != nullptr && object->ActiveSelf()) {
            Engine::InstancePool::Despawn(*object);
        }
        Engine::Label* label = hud->_playerDamageText.Get();
        if (label == nullptr) {
            return;
        }
        // Two landings close together could start the second punch from a half-punched scale, so
        // the start scale is restored first.
        label->GetTransform().SetLocalScale(hud->_playerDamageStartSize);
        Engine::Tweens::PunchScale(label->GetTransform(), Engine::Vector3(1.1f), 0.1f, 10, 1.0f)
            .SetLink(*hud)
            .OnComplete([self] {
                // Colour and total use the multiplier as it is now, not as it was when this pop-up
                // started. If factors 2 and 3 arrive in quick succession, the first landing
                // already shows the total for 6.
                if (AttackHUD* me = self.Get()) {
                    if (Engine::Label* text = me->_playerDamageText.Get()) {
                        text->GetTransform().SetLocalScale(me->_playerDamageStartSize);
                        text->SetColor(me->RestingColor());
                    }
                    me->RefreshTotal();
                }
            });
    });
    sequence.SetLink(*this);
}

// The sound and the new number do not depend on the animation: both come before the check for the
// objects that are animated.
void AttackHUD::PlayUpdateEffect()
{
    _audioEffect->PlaySound(
        std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::UpdateTotalAttack});
    RefreshTotal();
    Engine::SceneObject* object = _damageObject.Get();
    Engine::Label* label = _playerDamageText.Get();
    if (object == nullptr || label == nullptr) {
        return;
    }
    // A second update during the effect replaces the first, so two sequences never drive the same
    // scale and colour.
    _scaleSequence.Kill();
    _scaleSequence = Engine::Tweens::NewSequence();
    _scaleSequence.AppendInterval(0.1f);
    _scaleSequence.Append(Engine::Tweens::Scale(object->GetTransform(), 1.35f, 0.2f));
    _scaleSequence.Join(Engine::Tweens::ColorTo(*label, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f), 0.2f));
    _scaleSequence.Append(Engine::Tweens::Scale(object->GetTransform(), 1.0f, 0.1f));
    // Join runs the colour alongside the scale step appended just before it. The resting colour is
    // picked while the sequence is built, so a multiplier that changes during the effect does not
    // alter it.
    _scaleSequence.Join(Engine::Tweens::ColorTo(*label, RestingColor(), 0.1f));
    _scaleSequence.SetLink(*this);
}

void AttackHUD::OnDestroy()
{
    _scaleSequence.Kill();
}

} // namespace UI::Gameplay
