// ParticlePreviewer: shows one particle preview in a raw image of the interface. When it wakes it looks its
// rig up by the type's name through the main manager's provider; when enabled it switches the rig on and
// shows the rig's texture. Without a provider or a rig it shows nothing (the lookup logs why).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "game/managements/particle/EParticleType.h"
#include "game/managements/particle/ParticleToRenderTexture.h"

#include <string>

namespace Managements::Particle {

class ParticlePreviewer final : public Engine::Component
{
public:
    // Scene set-up.
    void SetParts(EParticleType type, Engine::RawImage* rawImage);

    ParticleToRenderTexture* Rig() const { return particleToRenderTexture.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    EParticleType _particleType = EParticleType::LightParticle;
    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<ParticleToRenderTexture> particleToRenderTexture;
    std::string _particleId;
};

} // namespace Managements::Particle
