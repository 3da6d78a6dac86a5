// IParticlePreviewService: the particle preview rigs of the first scene by key (the rig's particle type
// name). A previewer looks its rig up, switches it on and shows the rig's texture. Main thread.
#pragma once

#include <string>

namespace Managements::Particle {
class ParticleToRenderTexture;
} // namespace Managements::Particle

namespace Services::Abstraction {

class IParticlePreviewService
{
public:
    virtual ~IParticlePreviewService() = default;

    // False, with an error line, for a key already registered (the first rig stays).
    virtual bool Register(const std::string& key, Managements::Particle::ParticleToRenderTexture& rig) = 0;
    // The rig under key; null, with an error line, for an empty or blank key or one without a rig.
    virtual Managements::Particle::ParticleToRenderTexture* GetRenderTexture(const std::string& key) = 0;
};

} // namespace Services::Abstraction
