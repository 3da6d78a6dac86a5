// HaloEffect: the halo-armour shield around the hero (from the pool of template instances).
//
// Hide (only with a material): the explosion object turns to the camera, the shield swells to 1.2 in
// 0.15 s while the material's "_Color" fades to alpha 0 in 0.25 s, the explosion shows, and 1 s later (on
// unscaled time) the halo goes back to the pool with the explosion hidden, the shield's scale back at 1 and
// the alpha back at 1. A material without "_Color" skips the fade and the alpha reset. Destroying the halo
// kills its tweens and the pending return.
//
// The camera is the one the location service has registered when the halo is initialised (on every
// spawn); the halo keeps that camera by handle and nothing of the service, since pooled halos outlive a
// level. Without a camera the explosion keeps its rotation.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "game/services/abstraction/ILocationService.h"

#include <memory>

namespace Managements::Gameplay::VFX {

class HaloEffect final : public Engine::Component
{
public:
    static constexpr float SWELL_SCALE = 1.2f;
    static constexpr float RETURN_DELAY = 1.0f;

    // Template data.
    void Configure(Engine::Renderer* meshRenderer, Engine::SceneObject* explosionParticle,
                   Engine::SceneObject* shieldTransform);

    void Initialize(Services::Abstraction::ILocationService* locationService);
    // The same with the camera's object given directly.
    void Initialize(Engine::SceneObject* cameraObject);
    void Hide();
    void ResetAlpha();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Renderer> _meshRenderer;
    Engine::Ref<Engine::SceneObject> _explosionParticle;
    Engine::Ref<Engine::SceneObject> _shieldTransform;
    Engine::Ref<Engine::SceneObject> _camera;
    std::shared_ptr<Engine::Material> _material;
    Engine::Sequence _fadeSequence;
};

} // namespace Managements::Gameplay::VFX
