/*
 * Plays a screen's open and close clips, times its deactivation, and holds the static locator
 * through which screens reach the stack, the toasts and the services. OnInitialized caches the
 * animation that the durations and PlayAnimation read, so until it has run the durations are 0 and
 * no clip plays. Whatever takes a screen down ends in SetActivation(false) or ForceExit, which
 * destroy the object when the destroy flag is set and otherwise only deactivate it for reuse.
 */
#include "voskari/ui_system/core/BaseScreenItem.h"

#include "engine/scene/World.h"

namespace Voskari::UIDomain::Core {

namespace {

struct Locator
{
    Abstraction::IScreenStack* screenHandler = nullptr;
    Abstraction::IToast* toastNotification = nullptr;
    DependencyInjection::Abstraction::IServiceProvider* serviceProvider = nullptr;
    std::weak_ptr<DependencyInjection::Abstraction::IServiceProvider> alive;
    bool tracked = false; // whether the provider is shared, so its end can be seen
};

Locator& Statics()
{
    static Locator locator;
    return locator;
}

// An untracked provider counts as alive. weak_from_this() of an object that no shared_ptr owns is
// empty and would read as expired at once, so without the flag such a provider, or a null one,
// would hide the stack and the toasts as well.
bool LocatorAlive()
{
    const Locator& locator = Statics();
    return !locator.tracked || !locator.alive.expired();
}

} // namespace

void BaseScreenItem::Initialization(Abstraction::IScreenStack* screenHandler,
                                    IServiceProvider* serviceProvider,
                                    Abstraction::IToast* ToastNotificationHandler)
{
    Locator& locator = Statics();
    locator.screenHandler = screenHandler;
    locator.serviceProvider = serviceProvider;
    locator.toastNotification = ToastNotificationHandler;
    locator.alive =
        serviceProvider != nullptr ? serviceProvider->weak_from_this() : std::weak_ptr<IServiceProvider>();
    locator.tracked = !locator.alive.expired();
}

Abstraction::IScreenStack* BaseScreenItem::ScreenHandler()
{
    return LocatorAlive() ? Statics().screenHandler : nullptr;
}

Abstraction::IToast* BaseScreenItem::ToastNotification()
{
    return LocatorAlive() ? Statics().toastNotification : nullptr;
}

BaseScreenItem::IServiceProvider* BaseScreenItem::ServiceProvider()
{
    return LocatorAlive() ? Statics().serviceProvider : nullptr;
}

float BaseScreenItem::OpenAnimationDuration() const
{
    const Engine::ClipAnimation* animation = _animation.Get();
    return animation != nullptr ? animation->ClipLength(OpenScreenAnimationName()) : 0.0f;
}

float BaseScreenItem::CloseAnimationDuration() const
{
    const Engine::ClipAnimation* animation = _animation.Get();
    return animation != nullptr ? animation->ClipLength(CloseScreenAnimationName()) : 0.0f;
}

void BaseScreenItem::OnInitialized()
{
    _animation = GetComponent<Engine::ClipAnimation>();
    GetTransform().SetLocalScale(Engine::Vector3(1.0f));
}

void BaseScreenItem::OnShow(Action onClose, bool showAnimation)
{
    if (showAnimation) {
        PlayAnimation(OpenScreenAnimationName());
    }
    if (onClose) {
        _onClose = std::move(onClose);
    }
    GetTransform().SetAsLastSibling();
    // Stops the wait of an earlier OnHide or OnClose, which would otherwise deactivate, or
    // destroy, the screen just shown again.
    StopAllRoutines();
    Owner().SetActive(true);
}

void BaseScreenItem::OnHide(bool isDeactivate, float delay)
{
    if (!isDeactivate) {
        return;
    }
    // A negative delay also becomes the clip length here, unlike in OnClose.
    if (delay <= 0.0f) {
        delay = CloseAnimationDuration();
    }
    if (delay > 0.0f) {
        StartRoutine(WaitAndAction(delay, [this]() { Deactivate(); }));
        PlayAnimation(CloseScreenAnimationName());
    } else {
        Deactivate();
    }
}

void BaseScreenItem::OnClose(float delay)
{
    // The callback is moved out before it runs, so if it closes this screen again there is nothing
    // left to call twice.
    if (Action onClose = std::exchange(_onClose, Action()); onClose) {
        onClose();
    }
    // The comparison is exact so that the stack's -1 passes both tests and reaches ForceExit, even
    // when a close clip exists.
    if (delay == 0.0f) {
        delay = CloseAnimationDuration();
    }
    if (delay > 0.0f) {
        PlayAnimation(CloseScreenAnimationName());
        StartRoutine(WaitAndAction(delay, [this]() { Deactivate(); }));
    } else {
        ForceExit();
    }
}

void BaseScreenItem::OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation)
{
    // The stack passes isLastScreen as true when one screen is open, so a back request leaves that
    // one standing.
    if (!CanCloseByBack() || isLastScreen) {
        return;
    }
    if (Abstraction::IScreenStack* stack = ScreenHandler()) {
        stack->CloseScreen(ScreenName(), showOpenAnimation);
    }
}

void BaseScreenItem::SetActivation(bool state)
{
    Owner().SetActive(state);
    if (state) {
        GetTransform().SetAsLastSibling();
    } else if (_isDestroy) {
        Engine::Destroy(&Owner());
    }
}

void BaseScreenItem::ForceExit()
{
    if (_isDestroy) {
        Engine::Destroy(&Owner());
    } else {
        Owner().SetActive(false);
    }
}

Engine::Routine BaseScreenItem::WaitAndAction(float delay, std::function<void()> action)
{
    co_await Engine::WaitSeconds{delay};
    if (action) {
        action();
    }
}

void BaseScreenItem::Deactivate()
{
    SetActivation(false);
}

void BaseScreenItem::PlayAnimation(const std::string& animationName)
{
    if (Engine::ClipAnimation* animation = _animation.Get()) {
        animation->Stop();
        animation->Play(animationName);
    }
}

} // namespace Voskari::UIDomain::Core
