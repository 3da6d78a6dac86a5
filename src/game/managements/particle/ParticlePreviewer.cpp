/*
 * Connects an interface image to the rig that renders its particle. Awake finds the rig once and
 * keeps a reference, and OnEnable uses it each time the component is enabled.
 */
#include "game/managements/particle/ParticlePreviewer.h"

#include "game/managements/core/MainManager.h"
#include "game/services/abstraction/IParticlePreviewService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace Managements::Particle {

void ParticlePreviewer::SetParts(EParticleType type, Engine::RawImage* rawImage)
{
    _particleType = type;
    _rawImage = Engine::Ref<Engine::RawImage>(rawImage);
}

void ParticlePreviewer::Awake()
{
    // The type is read here, so SetParts must run before waking; the rig must also be registered
    // under this same name by then.
    _particleId = std::string(ParticleTypeName(_particleType));
    auto* provider = Managements::Core::MainManager::ServiceProvider();
    if (provider == nullptr) {
        return;
    }
    if (auto* previews =
            Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::IParticlePreviewService>(
                provider)) {
        particleToRenderTexture = Engine::Ref<ParticleToRenderTexture>(previews->GetRenderTexture(_particleId));
    }
}

void ParticlePreviewer::OnEnable()
{
    ParticleToRenderTexture* rig = particleToRenderTexture.Get();
    if (rig == nullptr) {
        return;
    }
    // The rig has no texture while off, so it is activated before its texture is read.
    rig->Activate(true);
    if (Engine::RawImage* image = _rawImage.Get()) {
        image->SetTexture(rig->RenderTexture());
    }
}

} // namespace Managements::Particle
