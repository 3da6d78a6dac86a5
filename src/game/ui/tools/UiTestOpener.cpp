/*
 * Polls one key each frame and turns a press into Toggle, which reuses the panel while its handle
 * resolves and otherwise builds one.
 */
#include "game/ui/tools/UiTestOpener.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace UI::Tools {

void UiTestOpener::Update()
{
    if (Engine::Input::KeyDown(OPEN_KEY)) {
        Toggle();
    }
}

void UiTestOpener::Toggle()
{
    if (Engine::SceneObject* panel = _panel.Get()) {
        panel->SetActive(!panel->ActiveSelf());
        return;
    }
    Engine::SceneObject* panel = GetWorld().Templates().Instantiate(PANEL_TEMPLATE);
    if (panel == nullptr) {
        Engine::Log::ErrorF("The developer panel's template \"{0}\" is missing", PANEL_TEMPLATE);
        return;
    }
    // Stored only on success, so after a missing template the next press tries again.
    _panel = Engine::Ref<Engine::SceneObject>(panel);
    Engine::Log::Info("The developer panel is open");
}

} // namespace UI::Tools
