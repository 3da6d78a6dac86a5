/*
 * Runs a rig's particle, camera and render texture as one unit. SetParts supplies the pieces,
 * Awake prepares the layer and camera, Initialize registers the rig, and Activate makes or frees
 * the texture as the rig goes on and off.
 */
#include "game/managements/particle/ParticleToRenderTexture.h"

#include "engine/physics/LayerMask.h"
#include "game/services/abstraction/IParticlePreviewService.h"

#include <fmt/format.h>

namespace Managements::Particle {

void ParticleToRenderTexture::SetParts(EParticleType type, Engine::SceneObject* particle, Engine::Camera* targetCamera,
                                       ResolutionOption resolution)
{
    _particleType = type;
    _particle = Engine::Ref<Engine::SceneObject>(particle);
    _targetCamera = Engine::Ref<Engine::Camera>(targetCamera);
    _resolutionOption = resolution;
    _particleId = std::string(ParticleTypeName(type));
}

void ParticleToRenderTexture::Awake()
{
    _particleId = std::string(ParticleTypeName(_particleType));
    // The layer needs its name before GetMask below looks it up.
    if (Engine::LayerMask::NameToLayer(PARTICLE_LAYER) < 0) {
        Engine::LayerMask::SetLayerName(PARTICLE_LAYER_INDEX, std::string(PARTICLE_LAYER));
    }
    if (Engine::Camera* camera = _targetCamera.Get()) {
        camera->SetClear(Engine::ClearMode::DepthOnly);
        camera->SetCullingMask(Engine::LayerMask::GetMask({PARTICLE_LAYER}));
        camera->SetTargetDisplay(1);
        // Normally there is no texture yet and the camera stays off; a rig activated before it
        // woke keeps its camera on.
        camera->SetEnabled(_renderTexture != nullptr);
    }
}

void ParticleToRenderTexture::Initialize(Services::Abstraction::IParticlePreviewService* particlePreviewService)
{
    _particlePreviewService = particlePreviewService;
    if (_particlePreviewService != nullptr) {
        _particlePreviewService->Register(_particleId, *this);
    }
    if (Engine::SceneObject* particle = _particle.Get()) {
        particle->SetActive(false);
    }
}

void ParticleToRenderTexture::Activate(bool on)
{
    Engine::Camera* camera = _targetCamera.Get();
    if (Engine::SceneObject* particle = _particle.Get()) {
        particle->SetActive(on);
    }
    if (on) {
        // A repeated Activate(true) keeps the existing texture, so an image already showing it
        // stays valid.
        if (_renderTexture == nullptr) {
            // The enumerator's value is the side in pixels: Mid gives a 512 by 512 texture.
            const int side = static_cast<int>(_resolutionOption);
            _renderTexture = Engine::RenderTexture::Make(side, side, 0, _textureFormat);
            _renderTexture->SetName(fmt::format("RuntimeRT_{0}", side));
            _renderTexture->SetFilter(_filterMode);
            _renderTexture->Create();
        }
        if (camera != nullptr) {
            camera->SetTargetTexture(_renderTexture);
            camera->SetEnabled(true);
        }
        return;
    }
    if (camera != nullptr) {
        // The reverse of switching on: the camera is disabled before it loses its texture, and the
        // texture is released after the camera has let go of it.
        camera->SetEnabled(false);
        camera->SetTargetTexture(nullptr);
    }
    if (_renderTexture != nullptr) {
        _renderTexture->Release();
        _renderTexture.reset();
    }
}

} // namespace Managements::Particle
