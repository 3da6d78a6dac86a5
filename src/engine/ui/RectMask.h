// RectMask: clips everything below it to its own rect (a scroll view's viewport). A renderer clips the
// graphics below to the mask's rect; the pointer does not hit the parts of them outside it. Masks nest
// (a graphic shows only inside all of them). A disabled mask clips nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

class Camera;

class RectMask : public Component
{
public:
    RectMask();

    // Whether the point is visible through every enabled mask at or above the object.
    static bool PassesMasks(const SceneObject& object, Vector2 screen, const Camera* camera);
};

} // namespace Engine
