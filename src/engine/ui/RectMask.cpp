/*
 * Gives a mask's object a rect to clip with, and tests a screen point against the masks met while
 * climbing from an object to its root.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectMask::RectMask()
{
    if (Owner().GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

bool RectMask::PassesMasks(const SceneObject& object, Vector2 screen, const Camera* camera)
{
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        const SceneObject& owner = at->Owner();
        const auto* mask = owner.GetComponent<RectMask>();
        if (mask == nullptr || !mask->IsEnabled()) {
            continue;
        }
        const auto* rect = owner.GetComponent<RectTransform>();
        // Missing one enabled mask is enough to hide the point; a mask whose object has no rect is
        // passed over.
        if (rect != nullptr && !RectPoints::RectangleContainsScreenPoint(*rect, screen, camera)) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
