// LayoutGroup: lines up the active children of its object in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup) inside its rect, less the padding, with spacing between them.
//
// Each child counts with its preferred size on the group's axis when the group controls that size (from
// a LayoutHint, a nested group's own preferred size, or a label's text), else with its current size.
// When the group controls a size and has room to spare, children with a flexible share (or every child,
// with force-expand) grow to fill it; without control, force-expand spreads the children over the room.
// On the other axis a controlled child takes its preferred size (the whole room with force-expand); the
// child alignment places the children where room is left. Children are re-anchored to the group's
// top-left corner and keep their pivots. Inactive children and children whose LayoutHint ignores
// layout are left alone.
//
// A group re-places its children only when something it lays out by has changed (its size and settings,
// which children take part - a child that left and came back counts as new, so views a pool hands back in
// the same order are placed again - and their sizes): canvas updates check whenever some layout input changed (see
// Canvas), so a child that a tween moves inside a group is not pulled back while nothing else changes.
// LayoutPass's ForceRebuild re-places regardless.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine {

enum class ChildAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component
{
public:
    Axis GroupAxis() const { return _axis; }

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    ChildAlignment Alignment() const { return _alignment; }
    void SetAlignment(ChildAlignment alignment);
    bool ChildControlWidth() const { return _controlWidth; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlSize(bool width, bool height);
    bool ChildForceExpandWidth() const { return _expandWidth; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpand(bool width, bool height);

    // Padding plus the children's sizes (and spacing) along the axis, the largest child across it.
    Vector2 PreferredSize() const;
    // Places (and, where controlled, sizes) the children when their inputs changed since the last time,
    // or always with force.
    void Arrange(bool force = true);

    // What a child counts with (its layout element, nested group or label, else its current size).
    static Vector2 PreferredSizeOf(const RectTransform& child);
    static Vector2 MinSizeOf(const RectTransform& child);
    static Vector2 FlexibleOf(const RectTransform& child);

protected:
    explicit LayoutGroup(Axis axis);

private:
    std::vector<RectTransform*> LaidOutChildren() const;
    std::size_t Signature(const std::vector<RectTransform*>& children) const;

    Axis _axis;
    Padding _padding;
    float _spacing = 0.0f;
    ChildAlignment _alignment = ChildAlignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    std::size_t _arrangedSignature = 0; // what the children were last placed for (0: never)
};

class HorizontalLayoutGroup : public LayoutGroup
{
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup
{
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

} // namespace Engine
