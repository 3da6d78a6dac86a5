/*
 * Walks a branch of interface objects three times, calling the fitters and groups on each active
 * object through small lambdas. Both walkers return at an inactive object, so nothing below it is
 * visited either. The middle walk finishes the children before their parent, and the last goes
 * back down because a parent may have resized a nested group after that group had placed its own
 * children.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

template <class Visit>
void TopDown(Transform& transform, Visit& visit)
{
    if (!transform.Owner().ActiveInHierarchy()) {
        return;
    }
    visit(transform.Owner());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        TopDown(transform.Child(i), visit);
    }
}

template <class Visit>
void BottomUp(Transform& transform, Visit& visit)
{
    if (!transform.Owner().ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        BottomUp(transform.Child(i), visit);
    }
    visit(transform.Owner());
}

} // namespace

void LayoutPass::Rebuild(RectTransform& root, bool force)
{
    Transform& top = root.GetTransform();
    auto aspect = [force](SceneObject& object) {
        if (auto* fitter = object.GetComponent<AspectRatioFitter>()) {
            fitter->Apply(force);
        }
    };
    auto fitAndArrange = [force](SceneObject& object) {
        // The fitter runs before the group on the same object, so a size it sets is the one the
        // group arranges in.
        if (auto* fitter = object.GetComponent<ContentFitter>()) {
            fitter->Apply();
        }
        if (auto* group = object.GetComponent<LayoutGroup>()) {
            group->Arrange(force);
        }
    };
    auto arrange = [](SceneObject& object) {
        if (auto* group = object.GetComponent<LayoutGroup>()) {
            group->Arrange(false); // only a group its parent changed
        }
    };
    TopDown(top, aspect);
    BottomUp(top, fitAndArrange);
    TopDown(top, arrange);
}

} // namespace Engine
