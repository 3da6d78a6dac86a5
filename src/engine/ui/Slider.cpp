/*
 * Turns numbers and pointer positions into one stored value and shows it by moving anchors. Value
 * and range changes all end in Set, which clamps, stores, redraws and then notifies; pointer input
 * gets there through a normalized position. The direction and rect setters only redraw.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::Clamped(float value) const
{
    // NaN would pass through std::clamp unchanged, because its comparisons with the bounds are
    // false, so non-finite input becomes _min first.
    if (!std::isfinite(value)) {
        value = _min;
    }
    // _min may be larger than _max, while std::clamp needs its bounds in ascending order.
    value = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamped(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Runs even when the value stays the same: widening 0..100 to 0..200 at value 50 moves the
    // fill from 0.5 to 0.25 without notifying anyone.
    UpdateVisuals();
    if (changed && notify) {
        _onValueChanged.Invoke(_value);
    }
}

void Slider::SetValue(float value)
{
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void Slider::SetRange(float minValue, float maxValue)
{
    _min = minValue;
    _max = maxValue;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::NormalizedValue() const
{
    if (_max == _min) {
        return 0.0f;
    }
    // A descending range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(_min + (_max - _min) * value);
}

void Slider::SetDirection(SliderDirection direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fill = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handle = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const float t = NormalizedValue();
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = _fill.Get()) {
        Vector2 low(0.0f);
        Vector2 high(1.0f);
        // At t = 0.3 the fill spans 0 to 0.3 of the axis, or 0.7 to 1 when reversed.
        if (reversed) {
            low[axis] = 1.0f - t;
        } else {
            high[axis] = t;
        }
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = _handle.Get()) {
        Vector2 low(0.0f);
        Vector2 high(1.0f);
        // Equal anchors on the axis pin the handle to one point; across it the anchors still span
        // the whole parent.
        low[axis] = reversed ? 1.0f - t : t;
        high[axis] = low[axis];
        handle->SetAnchors(low, high);
    }
}

void Slider::SetFromPointer(const PointerEvent& event)
{
    if (!IsInteractable()) {
        return;
    }
    auto* rect = GetComponent<RectTransform>();
    Graphic* graphic = TargetGraphic();
    Canvas* canvas = graphic != nullptr ? graphic->GetCanvas() : GetComponentInParent<Canvas>();
    Vector2 local;
    if (rect == nullptr || canvas == nullptr ||
        !RectPoints::ScreenPointToLocalPointInRectangle(*rect, event.position, canvas->EventCamera(),
                                                        local)) {
        return;
    }
    const Rect r = rect->GetRect();
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    float t = horizontal ? (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f)
                         : (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // Mirrors t the way UpdateVisuals does, so the handle lands under the pointer: reversed, a
    // press at 0.7 stores 0.3, which is drawn at 0.7.
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::OnDrag(PointerEvent& event)
{
    SetFromPointer(event);
}

} // namespace Engine
