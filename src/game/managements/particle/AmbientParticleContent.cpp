/*
 * Builds the ambient particle object in one call: it makes the object inactive, fills in the
 * effect's settings, attaches the component that starts and stops it, then activates it.
 */
#include "game/managements/particle/AmbientParticleContent.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/camera/CameraFitData.h"
#include "game/managements/particle/RandomParticleActivator.h"

namespace Managements::Particle {

Engine::SceneObject& AmbientParticleContent::AddTo(Engine::World& world)
{
    Engine::SceneObject& object = world.CreateObject("AmbientParticle");
    object.SetActive(false); // set up before it wakes
    object.GetTransform().SetPosition(Engine::Vector3(0.0f, HEIGHT, 0.3f));
    auto& particle = object.AddComponent<Engine::ParticleEffect>();
    Engine::ParticleSettings& settings = particle.MutableSettings();
    settings.looping = true;
    settings.duration = 4.0f;
    settings.emissionRate = 5.0f;
    settings.spread = 180.0f;
    settings.startSize = 0.3f;
    settings.startColor = Engine::Color(1.0f, 0.95f, 0.6f, 0.8f);
    settings.gravity = -0.05f;
    settings.maxParticles = 60;
    if (const auto* board = CameraSystems::ChosenBoardFit()) {
        settings.startSpeed = board->_ambientSpeed;
        // Lifetimes spread over the top quarter of the board's value, so an _ambientLifetime of 4
        // gives 3 to 4.
        settings.startLifetimeMin = board->_ambientLifetime * 0.75f;
        settings.startLifetimeMax = board->_ambientLifetime;
    }
    // The effect must be set before activation, because the activator's Awake stops it through
    // this reference.
    object.AddComponent<RandomParticleActivator>().SetParticle(&particle);
    object.SetActive(true);
    return object;
}

} // namespace Managements::Particle
