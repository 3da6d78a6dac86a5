/*
 * Turns the end of a drag, or a request by index, into a glide that centres one child in the
 * viewport. Both ways go through SnapToItem, which records the selection, works out a target
 * position for the content and raises the snapping flag. Update then moves the content until it
 * lands and clears the flag, as a new drag also does. Awake must have found the scroll view first;
 * until then the calls return without effect.
 */
#include "game/ui/screen/mainmenu/SnapToScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace UI::Screen::MainMenu {

void SnapToScrollView::Awake()
{
    if (auto* scroll = GetComponent<Engine::ScrollView>()) {
        _scrollRect = Engine::Ref<Engine::ScrollView>(scroll);
        _contentPanel = Engine::Ref<Engine::RectTransform>(scroll->Content());
        _viewPort = Engine::Ref<Engine::RectTransform>(scroll->Viewport());
        scroll->SetInertia(false);
    }
}

float SnapToScrollView::Axis(Engine::Vector3 point) const
{
    return direction == SnapDirection::Horizontal ? point.x : point.y;
}

float SnapToScrollView::AxisScale() const
{
    const Engine::RectTransform* content = _contentPanel.Get();
    const Engine::Vector3 scale = content->GetTransform().LossyScale();
    const float value = direction == SnapDirection::Horizontal ? scale.x : scale.y;
    // The caller divides by this, so a zero scale counts as 1.
    return value == 0.0f ? 1.0f : value;
}

void SnapToScrollView::OnBeginDrag(Engine::PointerEvent& /*event*/)
{
    // Otherwise Update would keep pulling the content towards the old target during the drag.
    _isSnapping = false;
}

void SnapToScrollView::OnEndDrag(Engine::PointerEvent& /*event*/)
{
    Engine::RectTransform* content = _contentPanel.Get();
    Engine::RectTransform* viewport = _viewPort.Get();
    if (content == nullptr || viewport == nullptr) {
        return;
    }
    const float centre = Axis(viewport->WorldCenter());
    std::int32_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    const Engine::Transform& list = content->GetTransform();
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        Engine::SceneObject& child = list.Child(i).Owner();
        auto* rect = child.GetComponent<Engine::RectTransform>();
        if (rect == nullptr || !child.ActiveInHierarchy() || child.Tag() == IGNORE_SNAP_TAG) {
            continue;
        }
        const float distance = std::fabs(centre - Axis(rect->WorldCenter()));
        if (distance < best) {
            best = distance;
            // The index counts skipped children too, as SnapToItem expects: with an ignored child
            // in front, the first card is 1.
            nearest = static_cast<std::int32_t>(i);
        }
    }
    SnapToItem(nearest);
}

void SnapToScrollView::SnapToItem(std::int32_t index)
{
    Engine::RectTransform* content = _contentPanel.Get();
    Engine::RectTransform* viewport = _viewPort.Get();
    if (content == nullptr || viewport == nullptr) {
        return;
    }
    const Engine::Transform& list = content->GetTransform();
    if (list.ChildCount() == 0) {
        return;
    }
    // With three children, -1 becomes 0 and 7 becomes 2. The empty list has to be ruled out before
    // this, as the upper bound would be -1.
    index = std::clamp(index, 0, static_cast<std::int32_t>(list.ChildCount()) - 1);
    // The selection starts at 0, so a first snap to child 0 notifies no listener, though it still
    // centres the child.
    if (index != _selectedIndex) {
        _selectedIndex = index;
        _onSelectionChanged.Invoke(index);
    }
    auto* child = list.Child(static_cast<std::size_t>(index)).Owner().GetComponent<Engine::RectTransform>();
    if (child == nullptr) {
        return;
    }
    // World distance turned into the content's own units. With the viewport centre at 500, the
    // child at 800 and a scale of 2, the offset is -150, so an anchored x of 40 gets the target
    // -110.
    const float offset = (Axis(viewport->WorldCenter()) - Axis(child->WorldCenter())) / AxisScale();
    _targetAnchoredPos = content->AnchoredPosition();
    if (direction == SnapDirection::Horizontal) {
        _targetAnchoredPos.x += offset;
    } else {
        _targetAnchoredPos.y += offset;
    }
    _isSnapping = true;
}

void SnapToScrollView::ForceSnap(std::int32_t index, bool immediate)
{
    SnapToItem(index);
    if (immediate && _isSnapping) {
        if (Engine::RectTransform* content = _contentPanel.Get()) {
            content->SetAnchoredPosition(_targetAnchoredPos);
        }
        _isSnapping = false;
    }
}

void SnapToScrollView::Update()
{
    Engine::RectTransform* content = _contentPanel.Get();
    if (!_isSnapping || content == nullptr) {
        return;
    }
    // At speed 10 a 0.016 s frame covers 0.16 of the way, so 100 units left become 84. The upper
    // limit stops a long frame from overshooting.
    const float t = std::clamp(snapSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    Engine::Vector2 position = content->AnchoredPosition();
    position += (_targetAnchoredPos - position) * t;
    // Each step covers only a share of the rest, so the threshold is what ends the glide.
    if (glm::length(_targetAnchoredPos - position) < snapThreshold) {
        position = _targetAnchoredPos;
        _isSnapping = false;
    }
    content->SetAnchoredPosition(position);
}

} // namespace UI::Screen::MainMenu
