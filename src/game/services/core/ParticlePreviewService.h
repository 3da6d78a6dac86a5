// ParticlePreviewService: the container's map from key to particle preview rig. Rigs are kept by handle,
// so a rig destroyed with its scene is simply not found any more. One per container: after a return to the
// menu the new first scene's rigs register in the new service.
#pragma once

#include "engine/scene/Ref.h"
#include "game/managements/particle/ParticleToRenderTexture.h"
#include "game/services/abstraction/IParticlePreviewService.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

#include <map>
#include <string>

namespace Services::Core {

class ParticlePreviewService final : public Abstraction::IParticlePreviewService
{
public:
    bool Register(const std::string& key, Managements::Particle::ParticleToRenderTexture& rig) override;
    Managements::Particle::ParticleToRenderTexture* GetRenderTexture(const std::string& key) override;
    // Forgets the rig under key (nothing for an unknown key).
    void Unregister(const std::string& key);

    MORVESSA_CONSTRUCT();

private:
    std::map<std::string, Engine::Ref<Managements::Particle::ParticleToRenderTexture>> _particleToRenderTextures;
};

} // namespace Services::Core
