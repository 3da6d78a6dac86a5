// ParticleSFX: plays the fireworks sound when an animation event asks for it (the menu's celebration
// particles). Initialised with the provider by the start-up; without an audio service it stays silent.
#pragma once

#include "engine/scene/Component.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/pool_system/abstraction/IInitializable.h"

namespace Managements::Particle {

class ParticleSFX final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) override;
    void PlaySFX_AnimationEvent();

private:
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
};

} // namespace Managements::Particle
