// FocusTarget: one queued focus shot: what to look at, what to call when the shot has arrived, how long to
// hold it (the handler's own duration when not given), what to call once every queued shot has ended, and
// the blend time into it (2 s unless given).
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>

namespace Managements::Camera {

struct FocusTarget
{
    Engine::Ref<Engine::SceneObject> Target;
    std::function<void()> OnFocusReached;
    std::optional<float> CustomDuration;
    std::function<void()> OnFocusEnd;
    float CustomBlend = 2.0f;
};

} // namespace Managements::Camera
