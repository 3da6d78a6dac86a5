// UiRaycaster: makes a canvas's graphics reachable by the pointer. A graphic can be hit only while the
// nearest canvas at or above it has an enabled raycaster, so every canvas that takes taps carries one
// (nested canvases too: a nested canvas without its own raycaster shows its graphics but lets the
// pointer pass through them). The event system asks every such canvas at once and sorts the hits
// topmost first (see EventSystem).
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class UiRaycaster : public Component
{};

} // namespace Engine
