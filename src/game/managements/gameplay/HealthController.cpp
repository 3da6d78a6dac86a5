/*
 * Keeps one character's hit points and mirrors them on a fill bar, an optional trailing bar and a
 * number. The methods that change health or its maximum first settle _currentHealth, _maxHealth
 * and _isDead, then call UpdateUI, which derives everything drawn from those fields and replaces
 * the running tweens. Damage and healing also pass through ShowEffectText, which borrows a
 * DamageText from the pool, broadcasts the value and schedules the text's return. Initialize must
 * come before the first hit or heal, because that path uses the event service.
 */
#include "game/managements/gameplay/HealthController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/DamageText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <string>

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void HealthController::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(serviceProvider);
    _taskRunner = GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider);
}

void HealthController::Configure(Engine::Image* bar, Engine::Image* trailingBar, Engine::Label* label,
                                 Engine::SceneObject* spawnPoint)
{
    _healthBarImage = Engine::Ref<Engine::Image>(bar);
    _healthBarImageWhite = Engine::Ref<Engine::Image>(trailingBar);
    _healthText = Engine::Ref<Engine::Label>(label);
    _spawnPoint = Engine::Ref<Engine::SceneObject>(spawnPoint);
}

void HealthController::SetData(std::int32_t initialMax, std::int32_t current)
{
    // All three fields are set before the refresh because UpdateUI reads the health values. The
    // current value is stored as given, without being cut to the maximum.
    _maxHealth = initialMax;
    _currentHealth = current;
    _isDead = false;
    UpdateUI(false);
}

void HealthController::TakeDamage(std::int32_t amount)
{
    if (_isDead) {
        return;
    }
    _currentHealth = Common::Numeric::SubtractSaturating(_currentHealth, amount);
    // The text shows the whole hit, even beyond the health left: 45 damage at 30 health floats -45
    // while the health ends at 0. Saturating keeps the negation defined for the lowest 32-bit
    // value.
    ShowEffectText(Common::Numeric::SubtractSaturating(0, amount));
    if (_currentHealth <= 0) {
        // Health and flag are settled before the listeners run, so a listener that calls
        // TakeDamage or Heal on this controller returns at once. The refresh comes after them and
        // therefore draws whatever health they leave behind.
        _currentHealth = 0;
        _isDead = true;
        // A listener may add or remove others: call the ones present now.
        const std::vector<DieCallback> listeners = _onDie;
        for (const DieCallback& listener : listeners) {
            listener();
        }
    }
    UpdateUI(true);
}

void HealthController::Heal(std::int32_t amount)
{
    if (_isDead) {
        return;
    }
    // The sum may pass the maximum until the cut two lines below: 90 of 100 healed by 25 reaches
    // 115, floats 25 and ends at 100.
    _currentHealth = Common::Numeric::AddSaturating(_currentHealth, amount);
    ShowEffectText(amount);
    _currentHealth = std::min(_currentHealth, _maxHealth);
    UpdateUI(true);
}

void HealthController::UpgradeMaxHealth(std::int32_t amount, bool healFully)
{
    _maxHealth = Common::Numeric::AddSaturating(_maxHealth, amount);
    // The maximum is raised first, so a full heal reaches the new one. From 40 of 100, an upgrade
    // by 20 gives 60 of 120, or 120 of 120 with healFully. The dead flag is left alone.
    _currentHealth = healFully ? _maxHealth : Common::Numeric::AddSaturating(_currentHealth, amount);
    UpdateUI(true);
}

void HealthController::SetDebuffReduceHealth(float percent)
{
    _healthDebuffPercent = percent;
    UpdateUI(true);
}

void HealthController::RemoveOnDie(const DieCallback& callback)
{
    // Only the first match is removed, so a callback added twice stays registered once.
    const auto found = std::find(_onDie.begin(), _onDie.end(), callback);
    if (found != _onDie.end()) {
        _onDie.erase(found);
    }
}

std::int32_t HealthController::ShownHealth() const
{
    return Common::Numeric::RoundHalfEvenToInt(_shownValue);
}

void HealthController::WriteNumber(float value)
{
    // Kept unrounded, and even without a label, so that a count interrupted by a new change
    // carries on from exactly where it stopped.
    _shownValue = value;
    if (Engine::Label* label = _healthText.Get()) {
        label->SetText(std::to_string(Common::Numeric::RoundHalfEvenToInt(value)));
    }
}

void HealthController::UpdateUI(bool animate)
{
    // Both operands become float before dividing, since integer division would drop the fraction:
    // 30 of 120 gives 0.25.
    const float target =
        _maxHealth > 0 ? static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth) : 0.0f;
    if (Engine::Image* bar = _healthBarImage.Get()) {
        Engine::Image* trail = _healthBarImageWhite.Get();
        if (animate) {
            // The old tween has to go first, or two tweens would write the fill of the same image.
            _fillTween.Kill();
            _fillTween =
                Engine::Tweens::FillAmount(*bar, target, animationDuration).SetEase(Engine::Ease::OutCubic);
            if (trail != nullptr) {
                _trailTween.Kill();
                _trailTween = Engine::Tweens::FillAmount(*trail, target, animationDuration)
                                  .SetEase(Engine::Ease::OutCubic)
                                  .SetDelay(TRAIL_DELAY_SECONDS)
                                  .SetUnscaled(true);
            }
        } else {
            // A tween still running would overwrite the fill set directly below on its next step.
            _fillTween.Kill();
            _trailTween.Kill();
            bar->SetFillAmount(target);
            if (trail != nullptr) {
                trail->SetFillAmount(target);
            }
        }
    }
    // Done outside the bar's branch, so the number is also refreshed when there is no bar. Without
    // the kill, an older count could overwrite the value written directly.
    _textTween.Kill();
    if (animate && _healthText.Get() != nullptr) {
        // The callback captures this, so the tween must not outlive the component; the link and
        // OnDestroy both see to that.
        _textTween = Engine::Tweens::Value(_shownValue, static_cast<float>(_currentHealth), animationDuration,
                                           [this](float value) { WriteNumber(value); })
                         .SetEase(Engine::Ease::OutCubic)
                         .SetLink(*this);
    } else {
        WriteNumber(static_cast<float>(_currentHealth));
    }
}

void HealthController::ShowEffectText(std::int32_t value)
{
    DamageText* text = nullptr;
    if (_pool != nullptr) {
        text = _pool->GetGameBehavior<DamageText>(std::string(DamageText::POOL_NAME));
    }
    if (text != nullptr) {
        Engine::Transform& textTransform = text->GetTransform();
        textTransform.SetParent(&GetTransform(), false);
        const Engine::SceneObject* spawn = _spawnPoint.Get();
        const Engine::Vector3 start = spawn != nullptr ? spawn->GetTransform().LocalPosition() : Engine::Vector3(0.0f);
        textTransform.SetLocalPosition(start);
        // Pooled texts are reused, and the previous flight grew this one towards scale 2.
        textTransform.SetLocalScale(Engine::Vector3(1.0f));
        if (Engine::Label* label = text->Text()) {
            label->SetText(std::to_string(value));
            label->SetColor(value <= 0 ? DAMAGE_COLOR : HEAL_COLOR);
        }
    }
    // Broadcast even when no text could be had from the pool, so listeners hear of each change
    // regardless of the visuals.
    EventExtension::BroadcastEvent<EEventType::OnDamageEffectGenerated>(*_event, value);
    if (text == nullptr) {
        return;
    }
    Engine::Transform& textTransform = text->GetTransform();
    // Clears tweens left from an earlier use of this transform, so that only the rise and the
    // growth started below drive it.
    Engine::Tweens::Kill(textTransform);
    const float startY = textTransform.LocalPosition().y;
    Engine::Tweens::LocalMoveY(textTransform, startY + TEXT_RISE, TEXT_FLOAT_SECONDS).SetEase(Engine::Ease::OutCubic);
    Engine::Tweens::Scale(textTransform, 2.0f, TEXT_FLOAT_SECONDS).SetEase(Engine::Ease::OutCubic);
    // The delayed call holds a Ref and checks it, because the text may be destroyed before the
    // delay ends. The pool needs no check there: a text exists only if the pool supplied it.
    Engine::Ref<DamageText> textRef(text);
    Voskari::PoolDomain::Abstraction::IPool* pool = _pool;
    Engine::Tweens::DelayedCall(
        TEXT_RETURN_SECONDS,
        [textRef, pool] {
            if (DamageText* pooled = textRef.Get()) {
                pool->AddGameBehavior(*pooled);
            }
        },
        true)
        .SetLink(*this);
}

void HealthController::Update()
{
    // Reapplied each frame because the rotation is a world one and would otherwise turn along with
    // a moving parent.
    GetTransform().SetEulerAngles(Engine::Vector3(45.0f, 0.0f, 0.0f));
}

void HealthController::OnDestroy()
{
    _fillTween.Kill();
    _trailTween.Kill();
    _textTween.Kill();
    _onDie.clear();
}

} // namespace Managements::Gameplay
