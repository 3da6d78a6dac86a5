// UiTestOpener: the key that opens the developer test panel. Each press of OPEN_KEY (F2) in the window
// shows the panel, or hides it while it is shown. The panel is made from its template ("UiTestPanel") at
// the first press, so that it takes the services of the running game, and made again when it has gone
// (with the scene it stood in).
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

namespace UI::Tools {

class UiTestOpener final : public Engine::Component
{
public:
    static constexpr Engine::Key OPEN_KEY = Engine::Key::F2;
    static constexpr std::string_view PANEL_TEMPLATE = "UiTestPanel";

    // Shows the panel (making it when there is none), or hides it when it is shown.
    void Toggle();
    // The panel, or null before the first press or once it has gone.
    Engine::SceneObject* Panel() const { return _panel.Get(); }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> _panel;
};

} // namespace UI::Tools
