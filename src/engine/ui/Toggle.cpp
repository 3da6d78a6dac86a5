/*
 * Keeps the check graphic in step with the on/off state, whether a click or code changes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool value)
{
    if (value == _isOn) {
        return;
    }
    _isOn = value;
    ShowCheck();
    // Comes last, so listeners find the state and the check graphic already updated.
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    _isOn = value;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    _check = graphic;
    ShowCheck();
}

void Toggle::ShowCheck()
{
    if (Graphic* check = _check.Get()) {
        check->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(PointerEvent& /*event*/)
{
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

} // namespace Engine
