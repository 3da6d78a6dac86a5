// HealthController: the hit points of the hero or of an enemy, drawn as a world-space bar with a number
// that faces the camera at a fixed tilt (world Euler angles (45, 0, 0), set every frame). Every change
// floats a coloured number above the bar (a pooled DamageText).
//
// Rules (the view only shows them):
//  - TakeDamage and Heal are ignored while dead, so OnDie runs once per death: damage that brings the
//    health to 0 or below sets it to 0, marks the controller dead and then calls OnDie.
//  - Heal floats the full amount but stops at the maximum.
//  - The owner sets the maximum and the current health directly (SetMaxHealth, SetCurrentHealth) and
//    refreshes. Only MarkAlive (a level's set-up, a revive) clears the dead flag: a new maximum alone
//    never brings a dead owner back to life.
//  - Health arithmetic saturates at the 32-bit limits.
// View:
//  - UpdateUI(animate) fills the bar to current / maximum (0 for a maximum of 0 or less) and writes the
//    number; animated, the fill eases there over animationDuration (out-cubic), the trailing bar follows
//    0.5 s later on unscaled time, and the number counts from the value last written to the new one,
//    written rounded half to even. The count starts from the number this controller last wrote, never from
//    parsing the label's text.
//  - A floating number is red for 0 or below, green above; it rises 50 units and grows to scale 2 in 1 s
//    (out-cubic) and goes back to the pool 1.1 s after it was shown (unscaled time). OnDamageEffectGenerated
//    is broadcast with its value.
// Tweens and delayed calls are linked to this component: destroying it kills them. Services are borrowed
// from the container, which outlives the level's objects.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IInitializable.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <cstdint>
#include <vector>

namespace Managements::Gameplay {

class HealthController final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    using DieCallback = Engine::Delegate<void()>;

    static constexpr Engine::Color DAMAGE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color HEAL_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr float TEXT_RISE = 50.0f;
    static constexpr float TEXT_FLOAT_SECONDS = 1.0f;
    static constexpr float TEXT_RETURN_SECONDS = 1.1f;
    static constexpr float TRAIL_DELAY_SECONDS = 0.5f;

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) override;

    // Template data: the bar, the optional trailing bar, the number and where floating numbers start
    // (null: the controller's own origin).
    void Configure(Engine::Image* bar, Engine::Image* trailingBar, Engine::Label* label,
                   Engine::SceneObject* spawnPoint);
    float animationDuration = 0.5f;

    // Sets both, marks alive and refreshes without animation.
    void SetData(std::int32_t initialMax, std::int32_t current);
    void TakeDamage(std::int32_t amount);
    void Heal(std::int32_t amount);
    void UpgradeMaxHealth(std::int32_t amount, bool healFully);
    void SetDebuffReduceHealth(float percent);
    void UpdateUI(bool animate);

    std::int32_t MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(std::int32_t value) { _maxHealth = value; }
    std::int32_t CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(std::int32_t value) { _currentHealth = value; }
    bool IsDead() const { return _isDead; }
    void MarkAlive() { _isDead = false; }

    // OnDie listeners, called in the order added; a listener whose target is gone is skipped.
    void AddOnDie(DieCallback callback) { _onDie.push_back(std::move(callback)); }
    void RemoveOnDie(const DieCallback& callback);
    void ClearOnDie() { _onDie.clear(); }

    // The number the label shows (the last one written).
    std::int32_t ShownHealth() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowEffectText(std::int32_t value);
    void WriteNumber(float value);

    Engine::Ref<Engine::Image> _healthBarImage;
    Engine::Ref<Engine::Image> _healthBarImageWhite;
    Engine::Ref<Engine::Label> _healthText;
    Engine::Ref<Engine::SceneObject> _spawnPoint;

    std::int32_t _maxHealth = 0;
    std::int32_t _currentHealth = 0;
    bool _isDead = false;
    float _healthDebuffPercent = 0.0f;
    float _shownValue = 0.0f;
    std::vector<DieCallback> _onDie;
    Engine::Tween _fillTween;
    Engine::Tween _trailTween;
    Engine::Tween _textTween;

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
};

} // namespace Managements::Gameplay
