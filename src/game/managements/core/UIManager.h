// UIManager: the screen stack's event handler, a component on the start-up object. It hides a toast once
// its life time has passed (only the latest toast: a toast raised while another's timer runs cancels that
// timer) and hears every screen change, which it does not act on.
//
// Initialization (called by the container, and again at the end of start-up) sets the screen base's static
// locator and registers the screen stack's per-frame step with the task scheduler; run twice, it registers
// the step twice. The toast timer counts scaled seconds on the manager's own object.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/ui_system/abstraction/IUIEventHandler.h"

namespace Managements::Core {

class UIManager final : public Engine::Component, public Voskari::UIDomain::Abstraction::IUIEventHandler
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using IScreenItem = Voskari::UIDomain::Abstraction::IScreenItem;
    using IToastItem = Voskari::UIDomain::Abstraction::IToastItem;

    void Initialization(IServiceProvider* serviceProvider);

    void OnToastRises(float showTimeLength, IToastItem& toast) override;
    void OnCloseLastScreen() override {}
    void OnShowScreen(IScreenItem&) override {}
    void OnCloseScreen(IScreenItem&) override {}
    void OnOpenScreen(IScreenItem&) override {}
    void OnHideScreen(IScreenItem&) override {}
    void OnScreenForceClose(IScreenItem&) override {}
    void OnCanvasCameraChange(Engine::Camera*) override {}

    // The latest toast raised, while it lives.
    IToastItem* LastToast() const { return _lastToastObject.Get(); }

private:
    Engine::Routine HideToastAfter(float showTimeLength);

    Engine::Ref<IToastItem> _lastToastObject;
    Engine::RoutineHandle _lastToast;

    MORVESSA_INIT(Initialization);
};

} // namespace Managements::Core
