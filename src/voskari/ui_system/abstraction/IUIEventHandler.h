// IUIEventHandler: told by the screen stack about every screen change and every toast (the UI manager).
// The screens and toasts handed over belong to the stack; keep them only through handles.
#pragma once

#include "engine/camera/Camera.h"
#include "voskari/ui_system/abstraction/IScreenItem.h"
#include "voskari/ui_system/abstraction/IToastItem.h"

namespace Voskari::UIDomain::Abstraction {

class IUIEventHandler
{
public:
    virtual ~IUIEventHandler() = default;

    // The handler used where none was given (see DependencyInjection::OptionalService): it ignores every
    // change (a toast it is told of stays up) and says once in the log that it is missing.
    static IUIEventHandler& Null();

    // A toast went up and should go down again after showTimeLength scaled seconds.
    virtual void OnToastRises(float showTimeLength, IToastItem& toast) = 0;
    virtual void OnCloseLastScreen() = 0;
    virtual void OnShowScreen(IScreenItem& screen) = 0;
    virtual void OnCloseScreen(IScreenItem& screen) = 0;
    virtual void OnOpenScreen(IScreenItem& screen) = 0;
    virtual void OnHideScreen(IScreenItem& screen) = 0;
    virtual void OnScreenForceClose(IScreenItem& screen) = 0;
    virtual void OnCanvasCameraChange(Engine::Camera* newCamera) = 0;

protected:
    IUIEventHandler() = default;
    IUIEventHandler(const IUIEventHandler&) = default;
    IUIEventHandler& operator=(const IUIEventHandler&) = default;
};

} // namespace Voskari::UIDomain::Abstraction
