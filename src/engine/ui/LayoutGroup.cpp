/*
 * Lays out child rects in a row or column and reports the size they would like. PreferredSize
 * measures from the children upwards, recursing into nested groups, while Arrange shares out the
 * group's actual size and writes the children's rects. Both use LaidOutChildren and
 * PreferredSizeOf, so they agree on who takes part and how large they want to be. Arrange
 * remembers a Signature of its inputs and skips the work while that is unchanged.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutHint.h"

#include <algorithm>
#include <functional>

namespace Engine {

namespace {

int Index(Axis axis)
{
    // The result indexes a Vector2, 0 for x and 1 for y, which lets one piece of code serve rows
    // and columns; 1 - index is the other axis.
    return axis == Axis::Horizontal ? 0 : 1;
}

// 0 start (left / top), 0.5 middle, 1 end (right / bottom) along each axis.
Vector2 AlignmentFactors(ChildAlignment alignment)
{
    // Relies on the enumerators running row by row, three to a row: value 5 gives 5 % 3 = 2 and 5
    // / 3 = 1, hence factors (1, 0.5), right and middle.
    const int value = static_cast<int>(alignment);
    return Vector2(static_cast<float>(value % 3) * 0.5f, static_cast<float>(value / 3) * 0.5f);
}

// Re-anchors a child to a point (where the size delta is the size) and places it; only what changed is set.
void Place(RectTransform& rect, Vector2 anchor, Vector2 size, Vector2 position)
{
    // Anchors go first, because the size delta and anchored position written below are relative to
    // them.
    if (rect.AnchorMin() != anchor || rect.AnchorMax() != anchor) {
        rect.SetAnchors(anchor, anchor);
    }
    if (rect.SizeDelta() != size) {
        rect.SetSizeDelta(size);
    }
    if (rect.AnchoredPosition() != position) {
        rect.SetAnchoredPosition(position);
    }
}

} // namespace

LayoutGroup::LayoutGroup(Axis axis) : _axis(axis)
{
    if (Owner().GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

void LayoutGroup::SetPadding(const Padding& padding)
{
    _padding = padding;
    NoteLayoutChange();
}

void LayoutGroup::SetSpacing(float spacing)
{
    _spacing = spacing;
    NoteLayoutChange();
}

void LayoutGroup::SetAlignment(ChildAlignment alignment)
{
    _alignment = alignment;
    NoteLayoutChange();
}

void LayoutGroup::SetChildControlSize(bool width, bool height)
{
    NoteLayoutChange();
    _controlWidth = width;
    _controlHeight = height;
}

void LayoutGroup::SetChildForceExpand(bool width, bool height)
{
    NoteLayoutChange();
    _expandWidth = width;
    _expandHeight = height;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const
{
    std::vector<RectTransform*> children;
    const Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.Child(i).Owner();
        // Tests the child's own active flag, not its state in the hierarchy, so a group below an
        // inactive parent can still be measured.
        if (!child.ActiveSelf() || child.IsDestroyed()) {
            continue;
        }
        auto* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        // A disabled hint has no say, so its IgnoreLayout does not exclude the child.
        if (const auto* element = child.GetComponent<LayoutHint>();
            element != nullptr && element->IsEnabled() && element->IgnoreLayout()) {
            continue;
        }
        children.push_back(rect);
    }
    return children;
}

// Sources in rising priority: the child's current size, its enabled group or label, then its hint
// for each axis separately. The minimum is a floor under the result: preferred 50 with minimum 80
// gives 80.
Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child)
{
    const SceneObject& owner = child.Owner();
    Vector2 size = child.Size();
    if (const auto* group = owner.GetComponent<LayoutGroup>(); group != nullptr && group->IsEnabled()) {
        size = group->PreferredSize();
    } else if (const auto* label = owner.GetComponent<Label>(); label != nullptr && label->IsEnabled()) {
        size = label->PreferredSize();
    }
    if (const auto* element = owner.GetComponent<LayoutHint>(); element != nullptr && element->IsEnabled()) {
        // A negative value means that the hint leaves this axis alone; zero is a real request.
        if (element->PreferredWidth() >= 0.0f) {
            size.x = element->PreferredWidth();
        }
        if (element->PreferredHeight() >= 0.0f) {
            size.y = element->PreferredHeight();
        }
    }
    return glm::max(size, MinSizeOf(child));
}

Vector2 LayoutGroup::MinSizeOf(const RectTransform& child)
{
    Vector2 size(0.0f);
    if (const auto* element = child.Owner().GetComponent<LayoutHint>();
        element != nullptr && element->IsEnabled()) {
        // Negative minimums count as zero, so the result can serve directly as a lower bound.
        size = Vector2(std::max(element->MinWidth(), 0.0f), std::max(element->MinHeight(), 0.0f));
    }
    return size;
}

Vector2 LayoutGroup::FlexibleOf(const RectTransform& child)
{
    Vector2 flexible(0.0f);
    if (const auto* element = child.Owner().GetComponent<LayoutHint>();
        element != nullptr && element->IsEnabled()) {
        flexible =
            Vector2(std::max(element->FlexibleWidth(), 0.0f), std::max(element->FlexibleHeight(), 0.0f));
    }
    return flexible;
}

// Hashes the group's size and settings and, in order, its children with their sizes and pivots.
// Child positions are not included, so a child moved by hand stays where it is until something
// else changes or Arrange is forced.
std::size_t LayoutGroup::Signature(const std::vector<RectTransform*>& children) const
{
    std::size_t hash = 0x9e3779b97f4a7c15ull;
    auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    auto mixFloat = [&mix](float value) { mix(std::hash<float>()(value)); };
    const auto* own = GetComponent<RectTransform>();
    const Vector2 size = own != nullptr ? own->Size() : Vector2(0.0f);
    mixFloat(size.x);
    mixFloat(size.y);
    for (float value : {_padding.left, _padding.right, _padding.top, _padding.bottom, _spacing}) {
        mixFloat(value);
    }
    // The alignment values 0 to 8 fit below 16, so the four flags occupy bits of their own.
    mix(static_cast<std::size_t>(_alignment) | (_controlWidth ? 16u : 0u) | (_controlHeight ? 32u : 0u) |
        (_expandWidth ? 64u : 0u) | (_expandHeight ? 128u : 0u));
    for (const RectTransform* child : children) {
        mix(std::hash<const void*>()(child));
        mix(child->Owner().GetTransform().ParentChanges());
        const Vector2 preferred = PreferredSizeOf(*child);
        const Vector2 current = child->Size();
        const Vector2 pivot = child->Pivot();
        for (float value : {preferred.x, preferred.y, current.x, current.y, pivot.x, pivot.y}) {
            mixFloat(value);
        }
    }
    // Zero is never returned, so a stored signature of zero cannot match.
    return hash == 0 ? 1 : hash;
}

Vector2 LayoutGroup::PreferredSize() const
{
    const int main = Index(_axis);
    const int cross = 1 - main;
    const bool control[2] = {_controlWidth, _controlHeight};
    Vector2 total(0.0f);
    const auto children = LaidOutChildren();
    for (const RectTransform* child : children) {
        const Vector2 preferred = PreferredSizeOf(*child);
        const Vector2 current = child->Size();
        // An axis the group does not control keeps the child's current size, and so is measured
        // with it.
        const float along = control[main] ? preferred[main] : current[main];
        const float across = control[cross] ? preferred[cross] : current[cross];
        total[main] += along;
        // Children add up along the main axis, but the largest one decides across it. A row of
        // widths 100 and 50 with spacing 10 and padding 5 on both sides prefers 100 + 50 + 10 + 10
        // = 170.
        total[cross] = std::max(total[cross], across);
    }
    // Besides sparing a single child the spacing, this guard keeps the unsigned size() - 1 from
    // wrapping when there are no children.
    if (children.size() > 1) {
        total[main] += _spacing * static_cast<float>(children.size() - 1);
    }
    total.x += _padding.left + _padding.right;
    total.y += _padding.top + _padding.bottom;
    return total;
}

void LayoutGroup::Arrange(bool force)
{
    auto* own = GetComponent<RectTransform>();
    if (own == nullptr || !IsEnabled()) {
        return;
    }
    const auto children = LaidOutChildren();
    const std::size_t signature = Signature(children);
    if (!force && signature == _arrangedSignature) {
        return;
    }
    // Leaving here guarantees at least one child below, where the count is reduced by one and used
    // as a divisor.
    if (children.empty()) {
        _arrangedSignature = signature;
        return;
    }
    const int main = Index(_axis);
    const int cross = 1 - main;
    const bool control[2] = {_controlWidth, _controlHeight};
    const bool expand[2] = {_expandWidth, _expandHeight};
    const Vector2 size = own->Size();
    const Vector2 inner(size.x - _padding.left - _padding.right, size.y - _padding.top - _padding.bottom);
    const Vector2 align = AlignmentFactors(_alignment);

    std::vector<Vector2> sizes;
    std::vector<float> flexible;
    float used = 0.0f;
    float flexibleTotal = 0.0f;
    // A first pass collects sizes and totals, because no child's share is known until the sums are
    // complete.
    for (const RectTransform* child : children) {
        const Vector2 preferred = PreferredSizeOf(*child);
        Vector2 childSize = child->Size();
        if (control[main]) {
            childSize[main] = preferred[main];
        }
        if (control[cross]) {
            // With force expand the child fills the inner room across, but never goes below its
            // minimum even if it then sticks out.
            childSize[cross] =
                expand[cross] ? std::max(inner[cross], MinSizeOf(*child)[cross]) : preferred[cross];
        }
        float flex = FlexibleOf(*child)[main];
        if (expand[main]) {
            // Force expand gives a child without a flexible weight a weight of 1; larger weights
            // keep their proportion.
            flex = std::max(flex, 1.0f);
        }
        sizes.push_back(childSize);
        flexible.push_back(flex);
        used += childSize[main];
        flexibleTotal += flex;
    }
    used += _spacing * static_cast<float>(children.size() - 1);
    // Negative when the children do not fit. Nothing is shrunk then: they run past the far edge.
    float spare = inner[main] - used;
    float gap = _spacing;
    if (spare > 0.0f && control[main] && flexibleTotal > 0.0f) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // Spare room is divided by weight: 90 spare with weights 1 and 2 adds 30 and 60.
            sizes[i][main] += spare * flexible[i] / flexibleTotal;
        }
        // The room is used up, so the first child starts right at the padding.
        spare = 0.0f;
    } else if (spare > 0.0f && !control[main] && expand[main]) {
        // Sizes are not the group's to change here, so the room goes around the children: 60 spare
        // for three widens the gaps by 20 and leaves 10 before the first and 10 after the last.
        // The gap must be computed before spare is overwritten.
        gap += spare / static_cast<float>(children.size());
        spare = spare / static_cast<float>(children.size()) / 2.0f; // half a share before the first child
    } else {
        // The row or column moves as one block: 60 spare starts it at 0, 30 or 60. An overflowing
        // one starts at the padding whatever the alignment.
        spare = std::max(spare, 0.0f) * align[main];
    }

    // Positions measured from the group's top-left inner corner, down and to the right.
    const float startMain = (main == 0 ? _padding.left : _padding.top) + spare;
    float cursor = startMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Vector2 childSize = sizes[i];
        const float crossRoom = inner[cross] - childSize[cross];
        // A child larger than the room across also stays at the starting edge instead of moving
        // out over it.
        const float crossOffset =
            (cross == 0 ? _padding.left : _padding.top) + std::max(crossRoom, 0.0f) * align[cross];
        Vector2 fromTopLeft(0.0f);
        fromTopLeft[main] = cursor;
        fromTopLeft[cross] = crossOffset;
        cursor += childSize[main] + gap;

        // The anchor sits at the group's top-left corner; the anchored position is the child's pivot.
        const Vector2 pivot = child.Pivot();
        // Anchored y grows upwards, hence the minus sign, and pivot.y counts from the bottom,
        // hence 1 - pivot.y. A 100 by 40 child with a centred pivot, placed 10 from the left and 5
        // down, gets (60, -25).
        const Vector2 position(fromTopLeft.x + pivot.x * childSize.x,
                               -(fromTopLeft.y + (1.0f - pivot.y) * childSize.y));
        Place(child, Vector2(0.0f, 1.0f), childSize, position);
    }
    // Computed again because placing may have changed the children's current sizes, which are part
    // of the hash; storing the earlier value would make the next call arrange once more.
    _arrangedSignature = Signature(children);
}

} // namespace Engine
