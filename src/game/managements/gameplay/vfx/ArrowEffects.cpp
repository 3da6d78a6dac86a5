/*
 * Switches particle effects on an arrow and places them according to how many are active.
 * Configure stores the template entries and Initialize turns them into the lookup map that the
 * other methods read, so the calls go in that order before any effect is enabled. The active set
 * only holds types found in the map, which is what lets the layout and the bulk disable index the
 * map directly.
 */
#include "game/managements/gameplay/vfx/ArrowEffects.h"

#include "engine/anim/InstancePool.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Managements::Gameplay::VFX {

void ArrowEffects::Configure(std::vector<EffectEntry> effects, Engine::SceneObject* arrowObject,
                             Engine::SceneObject* defaultPosition)
{
    _effects = std::move(effects);
    _arrowObject = Engine::Ref<Engine::SceneObject>(arrowObject);
    _defaultPosition = Engine::Ref<Engine::SceneObject>(defaultPosition);
}

void ArrowEffects::Initialize(Voskari::TaskDomain::Abstraction::ITaskRunner* /*taskRunner*/)
{
    if (Engine::SceneObject* arrow = _arrowObject.Get()) {
        arrow->SetActive(true);
    }
    _effectMap.clear();
    for (const EffectEntry& entry : _effects) {
        _effectMap[entry.Type] = entry;
    }
    for (const auto& [type, entry] : _effectMap) {
        if (Engine::ParticleEffect* particle = entry.Particle.Get()) {
            particle->Owner().SetActive(false);
        }
    }
    _activeEffects.clear();
}

void ArrowEffects::EnableEffect(EArrowEffectType type)
{
    if (type == EArrowEffectType::None || _activeEffects.contains(type)) {
        return;
    }
    const auto found = _effectMap.find(type);
    if (found == _effectMap.end()) {
        return;
    }
    if (Engine::ParticleEffect* particle = found->second.Particle.Get()) {
        particle->Owner().SetActive(true);
        particle->Play();
    }
    _activeEffects.insert(type);
    // Runs after the insert so the count includes the new type: enabling a second effect also
    // moves the first from the default position to its circular place.
    UpdateEffectLayout();
}

void ArrowEffects::UpdateEffectLayout()
{
    const bool single = _activeEffects.size() == 1;
    for (const EArrowEffectType type : _activeEffects) {
        const EffectEntry& entry = _effectMap[type];
        Engine::ParticleEffect* particle = entry.Particle.Get();
        const Engine::SceneObject* place = single ? _defaultPosition.Get() : entry.CircularTransform.Get();
        if (particle != nullptr && place != nullptr) {
            particle->GetTransform().SetPosition(place->GetTransform().Position());
        }
    }
}

void ArrowEffects::HideLater(const Engine::Ref<Engine::ParticleEffect>& particle)
{
    // The handle is captured by value, so the callback owns its copy and checks again, when the
    // delay ends, that the particle still exists.
    Engine::Tweens::DelayedCall(EFFECT_HIDE_DELAY, [particle] {
        if (Engine::ParticleEffect* effect = particle.Get()) {
            effect->Owner().SetActive(false);
        }
    }).SetLink(*this);
}

void ArrowEffects::DisableEffect(EArrowEffectType type)
{
    const auto found = _effectMap.find(type);
    if (found == _effectMap.end()) {
        return;
    }
    _activeEffects.erase(type);
    // Places the remaining effects: going from two to one brings the survivor back to the default
    // position, while the dropped one stays where it was.
    UpdateEffectLayout();
    HideLater(found->second.Particle);
}

void ArrowEffects::DisableAllEffects()
{
    for (const EArrowEffectType type : _activeEffects) {
        const EffectEntry& entry = _effectMap[type];
        if (Engine::ParticleEffect* particle = entry.Particle.Get()) {
            particle->Stop(true);
        }
        HideLater(entry.Particle);
    }
    // Cleared only after the loop, which iterates over this set.
    _activeEffects.clear();
}

void ArrowEffects::HideArrow()
{
    if (Engine::SceneObject* arrow = _arrowObject.Get()) {
        arrow->SetActive(false);
    }
    DisableAllEffects();
    // An arrow that did not come from the pool is only hidden. The return delay of 1.5 exceeds the
    // hide delay of 1.25, leaving 0.25 for the effects to be hidden first.
    if (Engine::InstancePool::IsSpawned(Owner())) {
        Engine::InstancePool::Despawn(Owner(), ARROW_RETURN_DELAY);
    }
}

} // namespace Managements::Gameplay::VFX
