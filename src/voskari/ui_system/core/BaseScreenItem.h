// BaseScreenItem: the base of every screen, a scene component that implements the screen contract.
//
// A screen has a constant name, a dimming flag (true unless overridden) and, when its object carries a
// ClipAnimation, an open clip "PanelAnimationOpen" and a close clip "PanelAnimationClose" whose lengths are
// its open and close durations (0 without them).
//   OnShow     plays the open clip when asked, keeps a given close callback (an empty one keeps the old),
//              moves the screen above its siblings, cancels a pending delayed deactivation, activates it.
//   OnHide     with isDeactivate false does nothing; otherwise deactivates after the delay (the close
//              clip's length for a delay of 0 or less) while the close clip plays, or at once.
//   OnClose    runs and forgets the close callback; a delay of exactly 0 becomes the close clip's length;
//              a positive delay plays the close clip and deactivates after it; a negative delay or a zero
//              length ends the screen at once (ForceExit: destroyed when IsDestroy, else deactivated).
// Delays count scaled seconds, so they stand still while the time scale is 0.
//
// The static locator (ScreenHandler, ServiceProvider, ToastNotification) is set by the UI manager at each
// start-up; screens resolve their services from it in OnInitialized. It does not keep the container alive:
// once the container it was set from is gone, the three accessors give null until it is set again.
#pragma once

#include "engine/anim/ClipAnimation.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/ui_system/abstraction/IScreenItem.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/abstraction/IToast.h"

#include <functional>
#include <memory>
#include <string>

namespace Voskari::UIDomain::Core {

class BaseScreenItem : public Engine::Component, public Abstraction::IScreenItem
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;

    static void Initialization(Abstraction::IScreenStack* screenHandler, IServiceProvider* serviceProvider,
                               Abstraction::IToast* ToastNotificationHandler);
    static Abstraction::IScreenStack* ScreenHandler();
    static Abstraction::IToast* ToastNotification();
    static IServiceProvider* ServiceProvider();

    float OpenAnimationDuration() const override;
    float CloseAnimationDuration() const override;
    std::string ScreenName() const override = 0;
    virtual bool CanCloseByBack() const { return true; }
    bool HasBlackScreen() const override { return true; }
    virtual bool IsActive() const { return Owner().ActiveSelf(); }
    bool HasLogEvent() const override { return true; }
    virtual std::string OpenScreenAnimationName() const { return "PanelAnimationOpen"; }
    virtual std::string CloseScreenAnimationName() const { return "PanelAnimationClose"; }
    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;
    void OnHide(bool isDeactivate, float delay) override;
    void OnClose(float delay) override;
    void OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) override;
    bool IsDestroy() const override { return _isDestroy; }
    void SetIsDestroy(bool value) override { _isDestroy = value; }
    void SetActivation(bool state) override;

    // The screen's clips (null without an animation component); cached by OnInitialized.
    Engine::ClipAnimation* Animation() const { return _animation.Get(); }

    // Fills the screen's injectable services; a screen with injectable properties overrides it (the
    // default dependency injector calls it before OnInitialized). The base has none.
    virtual void InjectProperties(IServiceProvider* serviceProvider) { (void)serviceProvider; }

protected:
    BaseScreenItem() = default;

    void ForceExit();
    Engine::Routine WaitAndAction(float delay, std::function<void()> action);

private:
    void Deactivate();
    void PlayAnimation(const std::string& animationName);

    Action _onClose;
    bool _isDestroy = false;
    Engine::Ref<Engine::ClipAnimation> _animation;
};

} // namespace Voskari::UIDomain::Core
