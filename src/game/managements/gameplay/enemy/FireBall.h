// FireBall: an enemy's projectile (from the pool of template instances). Its visual shows whenever it is
// enabled; Stop stops its particle and hides the visual.
#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Managements::Gameplay::Enemy {

class FireBall final : public Engine::Component
{
public:
    void Configure(Engine::ParticleEffect* particle, Engine::SceneObject* visual)
    {
        _particle = Engine::Ref<Engine::ParticleEffect>(particle);
        _visual = Engine::Ref<Engine::SceneObject>(visual);
    }

    void Stop()
    {
        if (Engine::ParticleEffect* particle = _particle.Get()) {
            particle->Stop(true);
        }
        if (Engine::SceneObject* visual = _visual.Get()) {
            visual->SetActive(false);
        }
    }

protected:
    void OnEnable() override
    {
        if (Engine::SceneObject* visual = _visual.Get()) {
            visual->SetActive(true);
        }
        if (Engine::ParticleEffect* particle = _particle.Get()) {
            particle->Play(true);
        }
    }

private:
    Engine::Ref<Engine::ParticleEffect> _particle;
    Engine::Ref<Engine::SceneObject> _visual;
};

} // namespace Managements::Gameplay::Enemy
