// Slider: a value between a minimum and a maximum, shown by a fill rect (and an optional handle) that
// covers the matching part of the slider's rect along its direction. Progress bars are sliders that are
// not interactable. While interactable, pressing or dragging on the slider sets the value from where the
// pointer is. Setting the value clamps it (and rounds it with whole numbers); listeners hear every change.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

class Slider : public Selectable, public DragHandler
{
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    // The value mapped to [0, 1]; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    RectTransform* FillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* rect);

    CallbackList<void(float)>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEvent& event);

    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    CallbackList<void(float)> _onValueChanged;
};

} // namespace Engine
