/*
 * Turns failed shows into log lines and polls the back key once per SystemUpdate. The untyped show
 * goes through the base's ShowScreenItem, which turns to MissingScreenEntry for an unknown name.
 */
#include "voskari/ui_system/core/UISystem.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"

#include <exception>

namespace Voskari::UIDomain::Core {

void UISystem::ShowScreen(const std::string& screenName, Abstraction::ECanvasType canvasType,
                          Abstraction::EPreviousScreenAct previousScreenAct, Action onClose)
{
    // On this early return onClose is dropped without being run.
    if (!IsLoaded()) {
        Engine::Log::ErrorF("The screen {0} cannot be shown before the screen configuration has been applied; "
                            "nothing is shown",
                            screenName);
        return;
    }
    // Only errors derived from std::exception stop here; anything else thrown still reaches the
    // caller.
    try {
        ShowScreenItem(screenName, canvasType, previousScreenAct, std::move(onClose));
    } catch (const std::exception& error) {
        Engine::Log::ErrorF("Showing the screen {0} failed: {1}", screenName, error.what());
    }
}

void UISystem::SystemUpdate()
{
    if (IsLoaded() && Engine::Input::KeyDown(Engine::Key::Escape)) {
        RequestBack();
    }
}

Abstraction::IScreenItem* UISystem::MissingScreenEntry(const std::string& screenName)
{
    // Unlike the base version this does not throw, so callers of the typed show must expect null.
    Engine::Log::Error(screenName + " not found");
    return nullptr;
}

} // namespace Voskari::UIDomain::Core
