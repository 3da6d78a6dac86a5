// Toggle: an on/off switch. A tap (while interactable) flips it and tells the value listeners the new
// value; SetIsOn does the same from code when the value changes, SetIsOnWithoutNotify only sets it. The
// check graphic, when set, is shown exactly while the toggle is on.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;

class Toggle : public Selectable, public PointerClickHandler
{
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    CallbackList<void(bool)>& OnValueChanged() { return _onValueChanged; }

    Graphic* CheckGraphic() const { return _check.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEvent& event) override;

private:
    void ShowCheck();

    bool _isOn = false;
    Ref<Graphic> _check;
    CallbackList<void(bool)> _onValueChanged;
};

} // namespace Engine
