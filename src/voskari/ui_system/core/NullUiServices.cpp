// The null objects of the screen stack, the toasts and the UI event handler.
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/abstraction/IToast.h"
#include "voskari/ui_system/abstraction/IUIEventHandler.h"

namespace Voskari::UIDomain::Abstraction {

namespace {

using DependencyInjection::NullObjectNote;

// Queries answer quietly as an empty stack would, while requests leave a note. Callbacks passed in
// are dropped without being called, so a caller must not wait for onClose here.
class NullScreenStack final : public IScreenStack
{
public:
    IScreenItem* LastScreen() const override { return nullptr; }
    int OpenScreenCount() const override { return 0; }
    void ShowScreen(const std::string&, ECanvasType, EPreviousScreenAct, Action) override { _note.Say(); }
    // A real stack also returns null while it is not loaded, so one null check in the caller
    // covers both cases.
    IScreenItem* ShowScreenItem(const std::string&, ECanvasType, EPreviousScreenAct, Action) override
    {
        _note.Say();
        return nullptr;
    }
    void CloseScreen(const std::string&, bool) override { _note.Say(); }
    // Null matches what a ScreenStack without a dimming panel returns.
    Engine::Transform* ShowBlackScreen() override
    {
        _note.Say();
        return nullptr;
    }
    // Like a stack without a dimming panel: there is nothing to fade, so the callback is not called.
    void HideBlackScreen(Action) override { _note.Say(); }
    void ClearScreens(bool) override { _note.Say(); }
    bool IsScreenInList(const std::string&) const override { return false; }
    IScreenItem* FindScreenItemInStack(const std::string&) const override { return nullptr; }
    void SetBackLockState(bool) override { _note.Say(); }

private:
    NullObjectNote _note{"The screen stack", "no screen is shown or closed"};
};

// Both forms share one note, so the log gets a single line however many toasts are asked for.
class NullToast final : public IToast
{
public:
    void ShowToast(const std::string&, float) override { _note.Say(); }
    void ShowToast(const std::string&, EToastPlace, float) override { _note.Say(); }

private:
    NullObjectNote _note{"The toasts", "short messages are not shown"};
};

// ScreenStack calls its handler without checking for null, so an object like this has to stand in
// where no real handler exists. It leaves the screens and toasts it is given untouched.
class NullUIEventHandler final : public IUIEventHandler
{
public:
    void OnToastRises(float, IToastItem&) override { _note.Say(); }
    void OnCloseLastScreen() override { _note.Say(); }
    void OnShowScreen(IScreenItem&) override { _note.Say(); }
    void OnCloseScreen(IScreenItem&) override { _note.Say(); }
    void OnOpenScreen(IScreenItem&) override { _note.Say(); }
    void OnHideScreen(IScreenItem&) override { _note.Say(); }
    void OnScreenForceClose(IScreenItem&) override { _note.Say(); }
    void OnCanvasCameraChange(Engine::Camera*) override { _note.Say(); }

private:
    NullObjectNote _note{"The UI event handler", "screen changes and toasts are not followed"};
};

} // namespace

// The object is built on the first call and shared by all later callers, which also makes its note
// count once for the whole program. The two accessors below work the same way.
IScreenStack& IScreenStack::Null()
{
    static NullScreenStack stack;
    return stack;
}

IToast& IToast::Null()
{
    static NullToast toast;
    return toast;
}

IUIEventHandler& IUIEventHandler::Null()
{
    static NullUIEventHandler handler;
    return handler;
}

} // namespace Voskari::UIDomain::Abstraction
