/*
 * Keeps references to the preview rigs, prepares them with the preview service and can space them
 * out in a row. SetRigs and SetSpacing only store values, so both must come before the calls that
 * use them.
 */
#include "game/managements/particle/ParticleManager.h"

#include "game/services/abstraction/IParticlePreviewService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace Managements::Particle {

void ParticleManager::SetRigs(const std::vector<ParticleToRenderTexture*>& rigs)
{
    _particleToRenderTextures.clear();
    for (ParticleToRenderTexture* rig : rigs) {
        _particleToRenderTextures.emplace_back(rig);
    }
}

void ParticleManager::SetSpacing(float spacingMultiplier, Engine::Vector3 startPosition)
{
    _spacingMultiplier = spacingMultiplier;
    _startPosition = startPosition;
}

void ParticleManager::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    auto* previews =
        Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::IParticlePreviewService>(
            serviceProvider);
    for (const Engine::Ref<ParticleToRenderTexture>& handle : _particleToRenderTextures) {
        if (ParticleToRenderTexture* rig = handle.Get()) {
            rig->Initialize(previews);
            // Initialize hides just the particle object; this also turns the camera off and drops
            // any texture.
            rig->Activate(false);
        }
    }
}

void ParticleManager::ArrangeCamerasInRow()
{
    // With start x 0, spacing 1.5 and sizes 5, 3 and 4, the rigs land at x 0, 15 and 24.
    Engine::Vector3 position = _startPosition;
    for (const Engine::Ref<ParticleToRenderTexture>& handle : _particleToRenderTextures) {
        ParticleToRenderTexture* rig = handle.Get();
        if (rig == nullptr) {
            continue;
        }
        rig->GetTransform().SetPosition(position);
        const Engine::Camera* camera = rig->TargetCamera();
        // A rig without a camera adds no width, so the next one gets the same position.
        const float size = camera != nullptr ? camera->OrthographicSize() : 0.0f;
        position.x += 2.0f * size * _spacingMultiplier;
    }
}

} // namespace Managements::Particle
