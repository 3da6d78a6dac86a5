/*
 * Combines the groups on an object and its ancestors into one alpha, interactable or raycast
 * result. The three queries share WalkGroups and differ only in how they fold each group in;
 * nothing is cached, so a changed setting shows at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha)
{
    // std::clamp would let NaN through, so non-finite input becomes 1.
    _alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
}

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class Visit>
void WalkGroups(const SceneObject& object, Visit visit)
{
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->Owner().GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            visit(*group);
            // Acted on only after the inner loop, so other groups on the same object still count
            // whatever their order.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25; if the lower one ignores its parents, the result is 0.5.
    WalkGroups(object, [&alpha](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object)
{
    bool interactable = true;
    WalkGroups(object, [&interactable](const CanvasGroup& group) {
        interactable = interactable && group.Interactable();
    });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object)
{
    bool blocks = true;
    WalkGroups(object, [&blocks](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); });
    return blocks;
}

} // namespace Engine
