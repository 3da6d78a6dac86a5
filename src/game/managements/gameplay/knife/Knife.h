// Knife: the falling-knife projectile of a perk (from the pool of template instances). StopParticle stops
// its particle with its children.
#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Managements::Gameplay::Knife {

class Knife final : public Engine::Component
{
public:
    void Configure(Engine::ParticleEffect* particleSystem, Engine::SceneObject* target)
    {
        _particleSystem = Engine::Ref<Engine::ParticleEffect>(particleSystem);
        _target = Engine::Ref<Engine::SceneObject>(target);
    }

    void StopParticle()
    {
        if (Engine::ParticleEffect* particle = _particleSystem.Get()) {
            particle->Stop(true);
        }
    }

private:
    Engine::Ref<Engine::ParticleEffect> _particleSystem;
    Engine::Ref<Engine::SceneObject> _target;
};

} // namespace Managements::Gameplay::Knife
