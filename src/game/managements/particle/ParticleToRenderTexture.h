// ParticleToRenderTexture: a particle preview rig: a particle effect object and a camera that films it into
// a square texture for the interface. When it wakes its id becomes its type's name and its camera is set to
// clear depth only, draw only the layer "3DUI" and target display 1. Initialize registers it with the
// preview service under its id and hides the particle. Activate(true) shows the particle and, when it has
// none, creates the texture ("RuntimeRT_{0}" with the side, no depth buffer) for the camera; Activate(false)
// hides the particle and releases the texture. Two previewers of one type share the rig and its texture.
//
// Our window draws every enabled camera without a texture onto the screen whatever its display, so the
// rig's camera is enabled only while the rig is on (with its texture).
#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Fwd.h"
#include "game/managements/particle/EParticleType.h"

#include <memory>
#include <string>
#include <string_view>

namespace Managements::Particle {

enum class ResolutionOption
{
    Low = 256,
    Mid = 512,
    High = 1024,
};

class ParticleToRenderTexture final : public Engine::Component
{
public:
    static constexpr std::string_view PARTICLE_LAYER = "3DUI";
    // The layer the game gives that name (named when the first rig wakes).
    static constexpr int PARTICLE_LAYER_INDEX = 9;

    // Scene set-up.
    void SetParts(EParticleType type, Engine::SceneObject* particle, Engine::Camera* targetCamera,
                  ResolutionOption resolution = ResolutionOption::Mid);

    void Initialize(Services::Abstraction::IParticlePreviewService* particlePreviewService);
    void Activate(bool on);

    const std::string& ParticleId() const { return _particleId; }
    EParticleType ParticleType() const { return _particleType; }
    Engine::Camera* TargetCamera() const { return _targetCamera.Get(); }
    // Null while the rig is off.
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

protected:
    void Awake() override;

private:
    std::string _particleId;
    EParticleType _particleType = EParticleType::LightParticle;
    Engine::Ref<Engine::SceneObject> _particle;
    Engine::Ref<Engine::Camera> _targetCamera;
    ResolutionOption _resolutionOption = ResolutionOption::Mid;
    Engine::TextureFormat _textureFormat = Engine::TextureFormat::Default;
    Engine::FilterMode _filterMode = Engine::FilterMode::Bilinear;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    Services::Abstraction::IParticlePreviewService* _particlePreviewService = nullptr;
};

} // namespace Managements::Particle
