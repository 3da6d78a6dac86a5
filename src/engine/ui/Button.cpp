/*
 * Sends pointer clicks through Click(), which invokes the listeners only while interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

bool Button::Click()
{
    if (!IsInteractable()) {
        return false;
    }
    _onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEvent& /*event*/)
{
    Click();
}

} // namespace Engine
