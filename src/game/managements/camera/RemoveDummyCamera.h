// RemoveDummyCamera: removes its own object (a placeholder camera of a scene) when it starts.
#pragma once

#include "engine/scene/Component.h"

namespace Managements::Camera {

class RemoveDummyCamera final : public Engine::Component
{
protected:
    void Start() override;
};

} // namespace Managements::Camera
