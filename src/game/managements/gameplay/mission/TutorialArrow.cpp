/*
 * Keeps the arrow at its target's position plus an offset; Show and the per-frame LateUpdate share
 * one placement step.
 */
#include "game/managements/gameplay/mission/TutorialArrow.h"

#include "engine/scene/SceneObject.h"
#include "voskari/pool_system/core/BehaviorTypes.h"

namespace Managements::Gameplay::Mission {

void TutorialArrow::Show(Engine::Transform* target)
{
    _target = Engine::TransformRef(target);
    // Placed before activation, so the arrow is already over a live target when it becomes
    // visible.
    Follow();
    Owner().SetActive(true);
}

void TutorialArrow::Hide()
{
    Owner().SetActive(false);
}

void TutorialArrow::LateUpdate()
{
    Follow();
}

void TutorialArrow::Follow()
{
    if (Engine::Transform* target = _target.Get()) {
        GetTransform().SetPosition(target->Position() + _offset);
    }
}

} // namespace Managements::Gameplay::Mission

MORVESSA_POOLED_BEHAVIOR(Managements::Gameplay::Mission::TutorialArrow);
