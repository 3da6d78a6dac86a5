// UISystem: the screen framework's own screen stack (ScreenStack.h holds its rules); the game registers
// NewUISystem instead.
//
// What is its own:
//   - The untyped ShowScreen shows at once, without waiting. Before the configuration has been applied it
//     logs that the screen cannot be shown yet and shows nothing.
//   - A name without a configuration entry logs "<name> not found" as an error and shows nothing (both
//     shows return nothing).
//   - The back key: SystemUpdate, a per-frame action, makes the back request when Escape went down this
//     frame (the window's Escape key; the headless script's "back" command presses it). Nothing happens
//     while the back lock is set (SetBackLockState, or LockAllInputs with the back) or before loading.
#pragma once

#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/ui_system/core/ScreenStack.h"

namespace Voskari::UIDomain::Core {

class UISystem final : public ScreenStack
{
public:
    using ScreenStack::ShowScreen;

    using ScreenStack::ScreenStack;

    void ShowScreen(const std::string& screenName, Abstraction::ECanvasType canvasType,
                    Abstraction::EPreviousScreenAct previousScreenAct, Action onClose = {}) override;
    void SystemUpdate() override;

protected:
    Abstraction::IScreenItem* MissingScreenEntry(const std::string& screenName) override;

private:
    MORVESSA_CONSTRUCT(Abstraction::IUIEventHandler, Abstraction::IUIResources,
                       Abstraction::IDependencyInjector, IServiceProvider);
};

} // namespace Voskari::UIDomain::Core
