// MovementData: what a resource mover is given: the amount it carries, the transform it flies to (its object,
// kept by handle: a target that goes away is no longer followed), where it starts (world point), the middle
// of the screen (the effects parent's position; read by nothing) and the object it is placed under.
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace UI::Screen::HUD {

struct MovementData
{
    std::int32_t Weight = 0;
    Engine::Ref<Engine::SceneObject> TargetPosition;
    Engine::Vector3 StartPosition{0.0f};
    Engine::Vector3 MiddleOfScreen{0.0f};
    Engine::Ref<Engine::SceneObject> Parent;
};

} // namespace UI::Screen::HUD
