// ArrowEffects: the hero's arrow (from the pool of template instances) with its optional fire, poison and
// ice effects. It only shows what it is told:
//  - Initialize shows the arrow, rebuilds the type -> entry map from the configured entries (a later entry
//    of a type replaces an earlier one), hides every effect and clears the active set.
//  - EnableEffect shows and plays an effect (ignored for None, a type without an entry, or one already
//    active) and lays the active ones out: one sits at the default position, several each at their own
//    circular place.
//  - DisableEffect drops a type from the active set (its object hides 1.25 s later); DisableAllEffects
//    stops every active particle and hides it 1.25 s later.
//  - HideArrow hides the arrow, disables every effect and gives the arrow back to the pool 1.5 s later.
// Delayed hides are timed on scaled game time and tied to this component (skipped once it is gone). Pooled
// arrows outlive a level, so the arrow keeps nothing of the container: Initialize takes the task runner as
// its callers hand it, and the delays run on the world's own timers.
#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/managements/gameplay/vfx/EArrowEffectType.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <cstddef>
#include <map>
#include <set>
#include <vector>

namespace Managements::Gameplay::VFX {

class ArrowEffects final : public Engine::Component
{
public:
    static constexpr float EFFECT_HIDE_DELAY = 1.25f;
    static constexpr float ARROW_RETURN_DELAY = 1.5f;

    struct EffectEntry
    {
        EArrowEffectType Type = EArrowEffectType::None;
        Engine::Ref<Engine::ParticleEffect> Particle;
        Engine::Ref<Engine::SceneObject> CircularTransform;
    };

    // Template data.
    void Configure(std::vector<EffectEntry> effects, Engine::SceneObject* arrowObject,
                   Engine::SceneObject* defaultPosition);

    void Initialize(Voskari::TaskDomain::Abstraction::ITaskRunner* taskRunner);
    void EnableEffect(EArrowEffectType type);
    void DisableEffect(EArrowEffectType type);
    void DisableAllEffects();
    void HideArrow();
    void UpdateEffectLayout();

    std::size_t ActiveEffectCount() const { return _activeEffects.size(); }
    bool IsActive(EArrowEffectType type) const { return _activeEffects.contains(type); }

private:
    void HideLater(const Engine::Ref<Engine::ParticleEffect>& particle);

    std::vector<EffectEntry> _effects;
    Engine::Ref<Engine::SceneObject> _arrowObject;
    Engine::Ref<Engine::SceneObject> _defaultPosition;
    std::map<EArrowEffectType, EffectEntry> _effectMap;
    std::set<EArrowEffectType> _activeEffects;
};

} // namespace Managements::Gameplay::VFX
