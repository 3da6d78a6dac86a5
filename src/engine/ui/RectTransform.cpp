/*
 * Keeps a rect's anchored position and its object's local x and y in step. Write carries the
 * anchored position to the Transform, Sync goes the other way, and both record the xy and parent
 * they agreed on, so a later Sync can tell an outside move from its own work. The setters for
 * anchors, pivot and size delta sync first, then store the new value and refresh the children,
 * whose anchor references depend on this rect. Sizes are not cached but computed up the parent
 * chain on demand.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Ray.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

void RectTransform::Awake()
{
    Sync();
}

RectTransform* RectTransform::ParentRect() const
{
    Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const
{
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->Size() : Vector2(0.0f);
}

Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return Vector2(0.0f);
    }
    const Rect p = parent->GetRect();
    const Vector2 size(p.width, p.height);
    // For a parent 200 wide with pivot 0.5, p.x is -100; anchors 0 to 1 and an own pivot of 0.25
    // give -100 + 200 * 0.25 = -50.
    return Vector2(p.x, p.y) + size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Sync() const
{
    const Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    const Vector2 xy(local.x, local.y);
    // This case must come first: the test below also matches a changed parent, and would recompute
    // the anchored position instead of keeping it.
    if (_hasWritten && transform.Parent() != _writtenParent && xy == _written) {
        // Moved under another parent keeping its local values: it keeps its anchored position and
        // lands at the new parent's anchors.
        const_cast<RectTransform*>(this)->Write();
        return;
    }
    if (!_hasWritten || xy != _written || transform.Parent() != _writtenParent) {
        _anchored = xy - AnchorReference();
        _written = xy;
        _writtenParent = transform.Parent();
        _hasWritten = true;
    }
}

void RectTransform::Write()
{
    const Vector2 xy = AnchorReference() + _anchored;
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition(Vector3(xy, local.z));
    // Recording the written xy and parent keeps the next Sync from taking this write for an
    // outside move.
    _written = xy;
    _writtenParent = transform.Parent();
    _hasWritten = true;
}

void RectTransform::RefreshChildren()
{
    Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        // A child without a RectTransform ends the descent; rects below it have no parent rect, so
        // nothing here affects them.
        if (auto* child = transform.Child(i).Owner().GetComponent<RectTransform>()) {
            child->Refresh();
        }
    }
}

void RectTransform::Refresh()
{
    Sync();
    Write();
    RefreshChildren();
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    SetAnchors(anchor, _anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 anchor)
{
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    // A pending Transform move has to be measured against the old anchors, before they are
    // replaced.
    Sync();
    if (anchorMin != _anchorMin || anchorMax != _anchorMax) {
        NoteLayoutChange();
    }
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    Write();
    RefreshChildren();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    Sync();
    if (pivot != _pivot) {
        NoteLayoutChange();
    }
    // With equal anchors the reference does not involve the pivot, so the object stays put and the
    // rect shifts about it: at width 100, going from pivot 0.5 to 0 moves the left edge from -50
    // to 0.
    _pivot = pivot;
    Write();
    RefreshChildren();
}

Vector2 RectTransform::AnchoredPosition() const
{
    Sync();
    return _anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Sync();
    _anchored = position;
    // The children need no refresh, since their local positions depend on this rect's size and
    // pivot, not on where it lies.
    Write();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    Sync();
    if (sizeDelta != _sizeDelta) {
        NoteLayoutChange();
    }
    _sizeDelta = sizeDelta;
    // No Write here: the rect's own anchor reference does not depend on its own size.
    RefreshChildren();
}

Vector2 RectTransform::Size() const
{
    return ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Vector2 size)
{
    // Under a parent 200 wide with anchors 0 to 1, a wanted width of 150 stores a size delta of
    // -50.
    SetSizeDelta(size - ParentSize() * (_anchorMax - _anchorMin));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Vector2 wanted = Size();
    (axis == Axis::Horizontal ? wanted.x : wanted.y) = size;
    SetSize(wanted);
}

Rect RectTransform::GetRect() const
{
    const Vector2 size = Size();
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    // Sync may itself move the object after a change of parent, so it has to run before the
    // Transform is read.
    Sync();
    const Rect r = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(Vector3(r.XMin(), r.YMin(), 0.0f)),
            transform.TransformPoint(Vector3(r.XMin(), r.YMax(), 0.0f)),
            transform.TransformPoint(Vector3(r.XMax(), r.YMax(), 0.0f)),
            transform.TransformPoint(Vector3(r.XMax(), r.YMin(), 0.0f))};
}

Vector3 RectTransform::WorldCenter() const
{
    Sync();
    const Rect r = GetRect();
    return GetTransform().TransformPoint(Vector3(r.CenterX(), r.CenterY(), 0.0f));
}

namespace RectPoints {

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    if (camera == nullptr) {
        return Vector2(world.x, world.y);
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector3& world)
{
    const Transform& transform = rect.GetTransform();
    const Vector3 planePoint = transform.Position();
    const Vector3 normal = transform.Forward();
    Ray ray;
    if (camera != nullptr) {
        ray = camera->ScreenPointToRay(screen);
    } else {
        // Without a camera the ray starts one unit before the rect's position in z and runs along
        // +z.
        ray = Ray(Vector3(screen, planePoint.z - 1.0f), Vector3(0.0f, 0.0f, 1.0f));
    }
    const float facing = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane would mean dividing by almost zero; world is then left
    // untouched.
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    const float distance = glm::dot(planePoint - ray.origin, normal) / facing;
    // Only a camera ray rejects a negative distance: on a tilted rect without a camera, the plane
    // may lie behind the ray's start and still be under the point.
    if (camera != nullptr && distance < 0.0f) {
        return false;
    }
    world = ray.Point(distance);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) {
        return false;
    }
    const Vector3 point = rect.GetTransform().InverseTransformPoint(world);
    local = Vector2(point.x, point.y);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera)
{
    Vector2 local;
    // Testing in local space lets the plain axis-aligned check work for a rotated or scaled rect.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect.GetRect().Contains(local.x, local.y);
}

} // namespace RectPoints

} // namespace Engine
