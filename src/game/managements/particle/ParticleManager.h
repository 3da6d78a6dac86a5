// ParticleManager: the first scene's particle preview rigs. Initialize (from the start-up, once its build is
// done) initialises every rig with the provider's preview service and switches it off. ArrangeCamerasInRow
// lines the rigs up along x from the start position, each twice its camera's orthographic size times the
// spacing further, so no rig films another.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "game/managements/particle/ParticleToRenderTexture.h"
#include "voskari/pool_system/abstraction/IInitializable.h"

#include <vector>

namespace Managements::Particle {

class ParticleManager final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    // Scene set-up.
    void SetRigs(const std::vector<ParticleToRenderTexture*>& rigs);
    void SetSpacing(float spacingMultiplier, Engine::Vector3 startPosition);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) override;
    void ArrangeCamerasInRow();

    const std::vector<Engine::Ref<ParticleToRenderTexture>>& Rigs() const { return _particleToRenderTextures; }

private:
    std::vector<Engine::Ref<ParticleToRenderTexture>> _particleToRenderTextures;
    float _spacingMultiplier = 1.0f;
    Engine::Vector3 _startPosition{0.0f};
};

} // namespace Managements::Particle
