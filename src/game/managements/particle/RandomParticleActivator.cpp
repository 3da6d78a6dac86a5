/*
 * Runs an endless play and stop cycle as a routine that starts on enable and is stopped on
 * disable.
 */
#include "game/managements/particle/RandomParticleActivator.h"

#include "engine/random/Random.h"

namespace Managements::Particle {

void RandomParticleActivator::Awake()
{
    if (Engine::ParticleEffect* particle = _particle.Get()) {
        particle->Stop(true);
    }
}

void RandomParticleActivator::OnEnable()
{
    _routine = StartRoutine(Cycle());
}

void RandomParticleActivator::OnDisable()
{
    // The loop in Cycle has no end of its own, so the stored handle is what stops it.
    if (_routine) {
        StopRoutine(*_routine);
        _routine.reset();
    }
}

Engine::Routine RandomParticleActivator::Cycle()
{
    while (true) {
        co_await Engine::WaitSeconds{Engine::Random::Shared().Range(MIN_DELAY, MAX_DELAY)};
        // The reference is looked up again after each wait, since the effect may have gone in the
        // meantime.
        if (Engine::ParticleEffect* particle = _particle.Get()) {
            particle->Play(true);
        }
        co_await Engine::WaitSeconds{Engine::Random::Shared().Range(MIN_DELAY, MAX_DELAY)};
        if (Engine::ParticleEffect* particle = _particle.Get()) {
            particle->Stop(true);
        }
    }
}

} // namespace Managements::Particle
