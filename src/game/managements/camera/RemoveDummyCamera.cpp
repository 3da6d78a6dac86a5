/*
 * Destroys the whole scene object at Start, not just this component.
 */
#include "game/managements/camera/RemoveDummyCamera.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Managements::Camera {

void RemoveDummyCamera::Start()
{
    Engine::Destroy(&Owner());
}

} // namespace Managements::Camera
