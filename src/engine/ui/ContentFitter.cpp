/*
 * Resizes the object's rect from an enabled LayoutGroup on it, or from an enabled Label when there
 * is no such group; with neither, the rect stays as it is. Apply measures both axes first and then
 * fits them one after the other.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentFitter::Apply()
{
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || !IsEnabled()) {
        return;
    }
    Vector2 preferred = rect->Size();
    Vector2 minimum(0.0f);
    if (const auto* group = GetComponent<LayoutGroup>(); group != nullptr && group->IsEnabled()) {
        preferred = group->PreferredSize();
        // A group's minimum is its padding alone: left 10 and right 20 give a width of 30. For a
        // label the minimum stays zero.
        minimum = Vector2(group->GetPadding().left + group->GetPadding().right,
                          group->GetPadding().top + group->GetPadding().bottom);
    } else if (const auto* label = GetComponent<Label>(); label != nullptr && label->IsEnabled()) {
        preferred = label->PreferredSize();
    } else {
        return;
    }
    auto fit = [&](FitMode mode, Axis axis) {
        const int i = axis == Axis::Horizontal ? 0 : 1;
        if (mode == FitMode::Unconstrained) {
            return;
        }
        const float wanted = mode == FitMode::PreferredSize ? preferred[i] : minimum[i];
        // Writing only a differing size makes a repeated Apply leave a settled rect untouched.
        if (rect->Size()[i] != wanted) {
            rect->SetSizeWithCurrentAnchors(axis, wanted);
        }
    };
    fit(_horizontal, Axis::Horizontal);
    fit(_vertical, Axis::Vertical);
}

} // namespace Engine
