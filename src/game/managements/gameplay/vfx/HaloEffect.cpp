/*
 * Plays the end of a shield: a tween sequence swells and fades it, while a separate delayed call
 * restores it and returns the object to its pool. Configure or Awake supplies the material,
 * without which Hide does nothing, and Initialize supplies the camera the explosion faces. Because
 * the object is reused, the scale, alpha and explosion visibility that Hide changes are put back
 * before the return.
 */
#include "game/managements/gameplay/vfx/HaloEffect.h"

#include "engine/anim/InstancePool.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Managements::Gameplay::VFX {

namespace {
constexpr const char* COLOR_PROPERTY = "_Color";
}

void HaloEffect::Configure(Engine::Renderer* meshRenderer, Engine::SceneObject* explosionParticle,
                           Engine::SceneObject* shieldTransform)
{
    _meshRenderer = Engine::Ref<Engine::Renderer>(meshRenderer);
    _explosionParticle = Engine::Ref<Engine::SceneObject>(explosionParticle);
    _shieldTransform = Engine::Ref<Engine::SceneObject>(shieldTransform);
    if (meshRenderer != nullptr) {
        _material = meshRenderer->SharedMaterial();
    }
}

void HaloEffect::Awake()
{
    if (Engine::Renderer* renderer = _meshRenderer.Get()) {
        _material = renderer->SharedMaterial();
    }
}

void HaloEffect::Initialize(Services::Abstraction::ILocationService* locationService)
{
    Engine::Transform* camera = locationService != nullptr ? locationService->CameraTransform() : nullptr;
    // A missing service or camera is passed on as a null object, which replaces the camera handle
    // kept from an earlier spawn.
    Initialize(camera != nullptr ? &camera->Owner() : nullptr);
}

void HaloEffect::Initialize(Engine::SceneObject* cameraObject)
{
    _camera = Engine::Ref<Engine::SceneObject>(cameraObject);
}

void HaloEffect::ResetAlpha()
{
    if (_material != nullptr && _material->HasProperty(COLOR_PROPERTY)) {
        Engine::Color color = _material->GetColor(COLOR_PROPERTY);
        color.a = 1.0f;
        _material->SetColor(COLOR_PROPERTY, color);
    }
}

void HaloEffect::Hide()
{
    if (_material == nullptr) {
        return;
    }
    Engine::SceneObject* explosion = _explosionParticle.Get();
    if (explosion != nullptr) {
        if (const Engine::SceneObject* camera = _camera.Get()) {
            explosion->GetTransform().LookAt(camera->GetTransform());
        }
    }
    // Ends a sequence left from an earlier Hide, so that two of them do not drive the same scale
    // and alpha.
    _fadeSequence.Kill();
    _fadeSequence = Engine::Tweens::NewSequence();
    if (Engine::SceneObject* shield = _shieldTransform.Get()) {
        _fadeSequence.Append(Engine::Tweens::Scale(shield->GetTransform(), SWELL_SCALE, 0.15f));
    }
    if (_material->HasProperty(COLOR_PROPERTY)) {
        // Join starts the fade together with the swell instead of after it, so the swell ends at
        // 0.15 s and the fade at 0.25 s.
        _fadeSequence.Join(Engine::Tweens::Fade(_material, 0.0f, 0.25f));
    }
    _fadeSequence.SetLink(*this);
    if (explosion != nullptr) {
        explosion->SetActive(true);
    }
    Engine::Tweens::DelayedCall(
        RETURN_DELAY,
        [this] {
            // The handles are resolved again here because either object may have gone during the
            // delay.
            if (Engine::SceneObject* blast = _explosionParticle.Get()) {
                blast->SetActive(false);
            }
            if (Engine::SceneObject* shield = _shieldTransform.Get()) {
                shield->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
            }
            // Restored before the despawn, so the next spawn starts with full alpha.
            ResetAlpha();
            if (Engine::InstancePool::IsSpawned(Owner())) {
                Engine::InstancePool::Despawn(Owner());
            }
        },
        true)
        .SetLink(*this);
}

void HaloEffect::OnDestroy()
{
    _fadeSequence.Kill();
}

} // namespace Managements::Gameplay::VFX
