// IBaseTutorial: how a mission guides the player to its current target (an arrow over it, a path to it).
// Targets are kept by handle: a target whose object has gone reads as none. Main thread.
#pragma once

#include "engine/scene/TransformRef.h"
#include "voskari/pool_system/abstraction/IInitializable.h"

#include <functional>

namespace Managements::Gameplay::Mission {

class IBaseTutorial : public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    // Shows the guidance on the mission's first target; findCurrentTarget asks the mission for its target
    // again (the replay button does).
    virtual void PlayStartTutorial(Engine::Transform* target, std::function<void()> findCurrentTarget) = 0;
    virtual void PlayStepTutorial(Engine::Transform* target) = 0;
    virtual void OnTutorialDone() = 0;
    virtual void SetTarget(Engine::Transform* currentTarget) = 0;
};

} // namespace Managements::Gameplay::Mission
