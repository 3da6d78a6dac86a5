// NewUISystem: the screen stack the game registers (ScreenStack.h holds its rules).
//
// What is its own: the untyped ShowScreen waits for loading first (within the call when the stack is
// already loaded) and logs its failures; a name without a configuration entry is the not-found error
// "<name> not found". The back request (ApplyBackButton) has no caller in the game: SystemUpdate does
// nothing, so this stack has no back key.
#pragma once

#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/ui_system/core/ScreenStack.h"

namespace Voskari::UIDomain::Core {

class NewUISystem final : public ScreenStack
{
public:
    using ScreenStack::ShowScreen;

    using ScreenStack::ScreenStack;

    // With two or more screens the top is asked to close; with one, it is told it is the last.
    void ApplyBackButton() { RequestBack(); }

    void ShowScreen(const std::string& screenName, Abstraction::ECanvasType canvasType,
                    Abstraction::EPreviousScreenAct previousScreenAct, Action onClose = {}) override;
    void SystemUpdate() override {}

private:
    static Engine::Task<void> ShowWhenLoaded(std::weak_ptr<ScreenStack*> self, std::string screenName,
                                             Abstraction::ECanvasType canvasType,
                                             Abstraction::EPreviousScreenAct previousScreenAct,
                                             Action onClose);

    MORVESSA_CONSTRUCT(Abstraction::IUIEventHandler, Abstraction::IUIResources,
                       Abstraction::IDependencyInjector, IServiceProvider);
};

} // namespace Voskari::UIDomain::Core
