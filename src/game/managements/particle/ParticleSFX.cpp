/*
 * Fetches the audio effect service once at initialisation and uses it whenever the animation event
 * calls in.
 */
#include "game/managements/particle/ParticleSFX.h"

#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <vector>

namespace Managements::Particle {

void ParticleSFX::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    _audioEffect = Voskari::DependencyInjection::Extensions::GetService<System::Audio::IAudioEffect>(serviceProvider);
}

void ParticleSFX::PlaySFX_AnimationEvent()
{
    // The sound is passed as a list, here with a single entry.
    _audioEffect->PlaySound(
        std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::FireWorks});
}

} // namespace Managements::Particle
