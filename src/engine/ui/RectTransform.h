// RectTransform: the interface layout of a scene object, a rectangle placed relative to its parent's.
//
// The anchors (anchorMin, anchorMax, normalised in the parent's rect) mark where the rect hangs from the
// parent; the pivot (normalised in the rect itself) is the point that sits at the object's position and
// that it scales and turns about. With the parent's rect P:
//   size                = P.size * (anchorMax - anchorMin) + sizeDelta
//   anchor reference    = P.min + P.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   local position (xy) = anchor reference + anchoredPosition
//   rect (local space)  = (-pivot * size, size)
// A rect without a parent rect (a canvas root, or an object whose parent has no RectTransform) takes its
// size from sizeDelta and its anchored position is simply its local position.
//
// The object's Transform stays the truth for everything else (rotation, scale, z, world pose): setting an
// anchored position writes the local x and y; moving the object through its Transform (a tween, a world
// position) is picked up the next time the rect is read, as the matching anchored position. Changing a
// rect's size or anchors re-places its children so that their anchored positions are kept. Moved under
// another parent keeping its local values, a rect keeps its anchored position (and lands at the new
// parent's anchors); moved keeping its world pose, it takes the anchored position that pose gives.
//
// A renderer reads WorldCorners (or GetRect with the object's world matrix) to know where a widget is.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Rect.h"

#include <array>

namespace Engine {

class Camera;

enum class Axis
{
    Horizontal,
    Vertical,
};

class RectTransform : public Component
{
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    // Both anchors at once (the common case: a point or a stretch).
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    // The rect's size (what the size delta adds up to with the anchors).
    Vector2 Size() const;
    // Sets the size on both axes by changing the size delta (anchors kept).
    void SetSize(Vector2 size);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space, pivot at the origin.
    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> WorldCorners() const;
    // The world point at the centre of the rect.
    Vector3 WorldCenter() const;

    // The parent's RectTransform, or null.
    RectTransform* ParentRect() const;

    // Re-places this rect from its anchored position (after the parent's rect changed) and its children.
    void Refresh();

protected:
    void Awake() override;

private:
    friend class Canvas;
    // Where the anchor reference point lies in the parent's local space.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Takes over a position set through the Transform since the last write.
    void Sync() const;
    void Write();
    void RefreshChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchored{0.0f};
    mutable Vector2 _written{0.0f};
    mutable const Transform* _writtenParent = nullptr;
    mutable bool _hasWritten = false;
};

// Conversions between screen points and interface rects (camera null for a screen-overlay canvas, whose
// world space is the screen's pixel space).
namespace RectPoints {

// The screen point of a world point: through the camera, or the point itself without one.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
// The point in the rect's local space under the screen point, on the rect's plane; false when the ray
// from the camera runs parallel to the plane or meets it behind the camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local);
// The same point in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector3& world);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);

} // namespace RectPoints

} // namespace Engine
