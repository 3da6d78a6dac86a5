/*
 * Moves a content rect under a viewport, first by pointer drags and then by the speed left over.
 * OnBeginDrag records where pointer and content stand, OnDrag applies the pointer's total travel
 * since then and measures speed, and Update glides on with it after release. Both move through
 * MoveContent, which locks axes, clamps and tells listeners; the public position setters write the
 * anchored position directly. Bounds and pointer positions are in the viewport's local space and
 * anchored positions in the space of the content's parent, so offsets pass through world space
 * between them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Gives the owner a rect if it has none, since Viewport falls back to it when no viewport is set.
ScrollView::ScrollView()
{
    if (Owner().GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

void ScrollView::SetContent(RectTransform* content)
{
    _content = content;
}

RectTransform* ScrollView::Viewport() const
{
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetComponent<RectTransform>();
}

void ScrollView::SetViewport(RectTransform* viewport)
{
    _viewport = viewport;
}

void ScrollView::SetAxes(bool horizontal, bool vertical)
{
    _horizontal = horizontal;
    _vertical = vertical;
}

void ScrollView::SetInertia(bool inertia)
{
    _inertia = inertia;
    // Update leaves the speed alone while inertia is off, so an old value would start a glide once
    // inertia is turned on again.
    if (!inertia) {
        _velocity = Vector2(0.0f);
    }
}

// Clearing both means that later drag events are ignored until a new drag begins, and that no old
// glide resumes when the view is enabled again.
void ScrollView::OnDisable()
{
    _dragging = false;
    _velocity = Vector2(0.0f);
}

// Takes the box around the content's corners after moving them into viewport space, so it also
// holds for rotated or scaled content. Without content or viewport the result is an empty rect.
Rect ScrollView::ContentBounds() const
{
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return Rect{};
    }
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 local = viewport->GetTransform().InverseTransformPoint(corner);
        low = glm::min(low, Vector2(local));
        high = glm::max(high, Vector2(local));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 ScrollView::NormalizedPosition() const
{
    const RectTransform* viewport = Viewport();
    if (Content() == nullptr || viewport == nullptr) {
        return Vector2(0.0f);
    }
    const Rect view = viewport->GetRect();
    const Rect content = ContentBounds();
    Vector2 result(0.0f);
    // The range is how far the content can travel. With a view at 0 of width 100 and content at
    // -50 of width 300, the range is 200 and the position is 50 / 200 = 0.25. An axis without
    // range stays at 0, which also avoids dividing by zero.
    const float rangeX = content.width - view.width;
    const float rangeY = content.height - view.height;
    if (rangeX > 0.0f) {
        result.x = std::clamp((view.x - content.x) / rangeX, 0.0f, 1.0f);
    }
    if (rangeY > 0.0f) {
        result.y = std::clamp((view.y - content.y) / rangeY, 0.0f, 1.0f);
    }
    return result;
}

Vector2 ScrollView::ContentPosition() const
{
    const RectTransform* content = Content();
    return content != nullptr ? content->AnchoredPosition() : Vector2(0.0f);
}

void ScrollView::SetContentPosition(Vector2 position)
{
    if (RectTransform* content = Content()) {
        content->SetAnchoredPosition(position);
    }
}

// The inverse of NormalizedPosition: with a view at 0 of width 100 and content of width 300,
// asking for 0.25 puts the content's low edge at -50. An axis on which the content is not larger
// stays where it is. Axis locks are not consulted and listeners are not told.
void ScrollView::SetNormalizedPosition(Vector2 position)
{
    RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return;
    }
    const Rect view = viewport->GetRect();
    const Rect bounds = ContentBounds();
    // How far the content's low edge must move, in the viewport's space, for the asked position.
    Vector2 shift(0.0f);
    if (bounds.width > view.width) {
        shift.x = (view.x - std::clamp(position.x, 0.0f, 1.0f) * (bounds.width - view.width)) - bounds.x;
    }
    if (bounds.height > view.height) {
        shift.y = (view.y - std::clamp(position.y, 0.0f, 1.0f) * (bounds.height - view.height)) - bounds.y;
    }
    // The shift is an offset, not a point, so it is converted as a vector and the transforms'
    // positions do not enter into it. For content without a parent, world space is the parent
    // space.
    const Vector3 worldShift = viewport->GetTransform().TransformVector(Vector3(shift, 0.0f));
    const Transform* parent = content->GetTransform().Parent();
    const Vector3 parentShift = parent != nullptr ? parent->InverseTransformVector(worldShift) : worldShift;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(parentShift));
}

// Works out the allowed position without moving the content, by shifting its current bounds as if
// the move had been made.
Vector2 ScrollView::Clamp(Vector2 position) const
{
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (_movement != ScrollMovement::Clamped || content == nullptr || viewport == nullptr) {
        return position;
    }
    // Bounds at the asked position: the current bounds moved by the change (content under the viewport).
    const Vector2 change = position - content->AnchoredPosition();
    const Vector3 worldChange = content->GetTransform().Parent() != nullptr
                                    ? content->GetTransform().Parent()->TransformVector(Vector3(change, 0.0f))
                                    : Vector3(change, 0.0f);
    const Vector2 viewChange(viewport->GetTransform().InverseTransformVector(worldChange));
    Rect bounds = ContentBounds();
    bounds.x += viewChange.x;
    bounds.y += viewChange.y;
    const Rect view = viewport->GetRect();
    Vector2 correction(0.0f);
    // Returns how far one axis must move. Larger content has to cover the view: with a view from 0
    // to 100 and content of size 300 at -220, the high end is at 80, so the answer is 20. Content
    // that fits has to stay inside instead, so the comparisons are reversed.
    auto axis = [&](float low, float size, float viewLow, float viewSize) {
        if (size > viewSize) {
            if (low > viewLow) {
                return viewLow - low;
            }
            if (low + size < viewLow + viewSize) {
                return viewLow + viewSize - (low + size);
            }
            return 0.0f;
        }
        if (low < viewLow) {
            return viewLow - low;
        }
        if (low + size > viewLow + viewSize) {
            return viewLow + viewSize - (low + size);
        }
        return 0.0f;
    };
    correction.x = axis(bounds.x, bounds.width, view.x, view.width);
    correction.y = axis(bounds.y, bounds.height, view.y, view.height);
    // Handing back the asked value untouched keeps rounding from the space conversions out of
    // moves that need no correction.
    if (correction == Vector2(0.0f)) {
        return position;
    }
    const Vector3 worldCorrection = viewport->GetTransform().TransformVector(Vector3(correction, 0.0f));
    const Transform* parent = content->GetTransform().Parent();
    const Vector2 parentCorrection(parent != nullptr ? parent->InverseTransformVector(worldCorrection)
                                                     : worldCorrection);
    return position + parentCorrection;
}

void ScrollView::MoveContent(Vector2 position)
{
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its current value. This happens before Clamp, so the clamping has the
    // last word on both axes.
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    position = Clamp(position);
    // Pushing against an edge leaves the position unchanged, and listeners then hear nothing.
    if (position != current) {
        content->SetAnchoredPosition(position);
        _onValueChanged.Invoke(NormalizedPosition());
    }
}

// Fills local with the pointer's place in the viewport's space. The result is false without a
// viewport or a canvas above, and callers then drop the event.
bool ScrollView::PointerInViewport(const PointerEvent& event, Vector2& local) const
{
    const RectTransform* viewport = Viewport();
    Canvas* canvas = GetComponentInParent<Canvas>();
    return viewport != nullptr && canvas != nullptr &&
           RectPoints::ScreenPointToLocalPointInRectangle(*viewport, event.position, canvas->EventCamera(),
                                                          local);
}

void ScrollView::OnBeginDrag(PointerEvent& event)
{
    // From where the pointer went down, so the content follows the finger from the first pixel.
    PointerEvent atPress = event;
    atPress.position = event.pressPosition;
    if (Content() == nullptr || !PointerInViewport(atPress, _dragStartPointer)) {
        return;
    }
    _dragging = true;
    _velocity = Vector2(0.0f);
    _dragStartContent = Content()->AnchoredPosition();
    // Starting from the same position makes the first OnDrag measure its speed from the start of
    // the drag.
    _previousContent = _dragStartContent;
}

void ScrollView::OnDrag(PointerEvent& event)
{
    Vector2 local;
    if (!_dragging || Content() == nullptr || !PointerInViewport(event, local)) {
        return;
    }
    // The pointer's movement in the viewport's space, carried into the content's parent space.
    const Vector3 worldMove =
        Viewport()->GetTransform().TransformVector(Vector3(local - _dragStartPointer, 0.0f));
    const Transform* parent = Content()->GetTransform().Parent();
    const Vector2 move(parent != nullptr ? parent->InverseTransformVector(worldMove) : worldMove);
    // The target is the start position plus the whole travel, not the last step added on. A finger
    // that goes 30 past an edge must come back those 30 before the content leaves the edge.
    MoveContent(_dragStartContent + move);
    const float delta = Time::UnscaledDeltaTime();
    const Vector2 now = Content()->AnchoredPosition();
    // Speed comes from what the content really did after locks and clamping, so a drag held
    // against an edge leaves none. Moving 12 units in 0.02 seconds gives 600 per second; a frame
    // of zero length keeps the earlier speed.
    if (delta > 0.0f) {
        _velocity = (now - _previousContent) / delta;
    }
    _previousContent = now;
}

void ScrollView::OnEndDrag(PointerEvent& /*event*/)
{
    _dragging = false;
    // With inertia the last measured speed is left in place, and Update takes over from there.
    if (!_inertia) {
        _velocity = Vector2(0.0f);
    }
}

void ScrollView::Update()
{
    if (_dragging || !_inertia || _velocity == Vector2(0.0f) || Content() == nullptr) {
        return;
    }
    const float delta = Time::UnscaledDeltaTime();
    const Vector2 before = Content()->AnchoredPosition();
    MoveContent(before + _velocity * delta);
    // No movement means that the step was clamped or locked away, so the glide ends here rather
    // than pushing on.
    if (Content()->AnchoredPosition() == before) {
        _velocity = Vector2(0.0f);
        return;
    }
    // Raising the rate to the elapsed time makes the slowing independent of frame rate: at 0.135,
    // two steps of half a second keep about 0.367 each, together 0.135. The clamp stops a rate
    // above 1 from speeding the glide up.
    _velocity *= std::pow(std::clamp(_deceleration, 0.0f, 1.0f), delta);
    // The decay alone only approaches zero, so a glide slower than one unit per second is ended.
    if (glm::length(_velocity) < 1.0f) {
        _velocity = Vector2(0.0f);
    }
}

} // namespace Engine
