// Button: runs its click listeners when the player taps it (pointer down and up on it, see
// PointerEvent.h) while it is interactable. Click() does the same from code (and from the headless
// script's press), with the same interactable test.
#pragma once

#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler
{
public:
    CallbackList<void()>& OnClick() { return _onClick; }

    // Runs the listeners when interactable; false when it is not.
    bool Click();

    void OnPointerClick(PointerEvent& event) override;

private:
    CallbackList<void()> _onClick;
};

} // namespace Engine
