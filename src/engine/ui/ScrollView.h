// ScrollView: a window (the viewport, by default its own rect) onto a larger content rect that the player
// drags. Dragging moves the content with the pointer on the allowed axes; with Clamped movement the
// content never leaves a gap at an edge (content smaller than the viewport stays inside it). With inertia
// the content glides on after release at the drag's speed, slowing by the deceleration rate (the share of
// speed left after one second); without inertia it stops where it was released, which is what snapping
// lists want: they move the content themselves (SetContentPosition or a tween of its anchored position).
// Moves made by code are not clamped.
//
// The normalised position is where the viewport stands over the content on each axis: 0 at the left or
// bottom end, 1 at the right or top end (0 when the content is not larger than the viewport). Value
// listeners hear it after every drag step and glide step.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform;

enum class ScrollMovement
{
    Unrestricted,
    Clamped,
};

class ScrollView : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler
{
public:
    ScrollView();

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    // Its own rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetAxes(bool horizontal, bool vertical);
    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia);
    float DecelerationRate() const { return _deceleration; }
    void SetDecelerationRate(float rate) { _deceleration = rate; }
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vector2(0.0f); }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    // The content's anchored position (what snapping code moves).
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);

    // The content's rect in the viewport's local space.
    Rect ContentBounds() const;

    CallbackList<void(Vector2)>& OnValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool PointerInViewport(const PointerEvent& event, Vector2& local) const;
    Vector2 Clamp(Vector2 position) const;
    void MoveContent(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Clamped;
    bool _inertia = true;
    float _deceleration = 0.135f;
    Vector2 _velocity{0.0f};
    bool _dragging = false;
    Vector2 _dragStartPointer{0.0f};
    Vector2 _dragStartContent{0.0f};
    Vector2 _previousContent{0.0f};
    CallbackList<void(Vector2)> _onValueChanged;
};

} // namespace Engine
