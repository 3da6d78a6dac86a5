// RandomParticleActivator: a decorative particle that comes and goes: stopped when it wakes; while the
// component is enabled it waits a random 2 to 20 s, plays the particle (with its children), waits another
// random 2 to 20 s, stops it, and so on. The waits are drawn from the game's seeded generator, so a seed
// gives the same ambient effects. Disabling stops the cycle.
#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace Managements::Particle {

class RandomParticleActivator final : public Engine::Component
{
public:
    static constexpr float MIN_DELAY = 2.0f;
    static constexpr float MAX_DELAY = 20.0f;

    // Scene set-up.
    void SetParticle(Engine::ParticleEffect* particle) { _particle = Engine::Ref<Engine::ParticleEffect>(particle); }
    Engine::ParticleEffect* Particle() const { return _particle.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Cycle();

    Engine::Ref<Engine::ParticleEffect> _particle;
    std::optional<Engine::RoutineHandle> _routine;
};

} // namespace Managements::Particle
