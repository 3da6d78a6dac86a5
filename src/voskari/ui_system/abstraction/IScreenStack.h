// IScreenStack: the stack of shown screens, bottom first, with the rule each show applies to the screen
// below (EPreviousScreenAct), the shared dimming panel and the back lock.
//
// The typed show, ShowScreen<T>, shows at once and returns the screen as a T: it throws NotFoundException
// ("<name> not found") for a name the screen configuration does not list, and std::bad_cast when the
// screen is not a T (after it has been shown). The untyped show of the game's stack waits for the screen
// configuration first, then shows; its failures go to the log (the framework's stack says its own rule). FindScreenInStack<T> gives the lowest stacked screen of that name.
// Main thread only.
#pragma once

#include "engine/scene/Transform.h"
#include "voskari/ui_system/abstraction/ECanvasType.h"
#include "voskari/ui_system/abstraction/EPreviousScreenAct.h"
#include "voskari/ui_system/abstraction/IScreenItem.h"

#include <string>
#include <typeinfo>

namespace Voskari::UIDomain::Abstraction {

class IScreenStack
{
public:
    using Action = IScreenItem::Action;

    virtual ~IScreenStack() = default;

    // The stack used where none was given (see DependencyInjection::OptionalService): it shows nothing,
    // finds nothing, is always empty, and says once in the log that the stack is missing.
    static IScreenStack& Null();

    // The top screen, or null when the stack is empty.
    virtual IScreenItem* LastScreen() const = 0;
    virtual int OpenScreenCount() const = 0;

    virtual void ShowScreen(const std::string& screenName, ECanvasType canvasType,
                            EPreviousScreenAct previousScreenAct, Action onClose = {}) = 0;
    template <class T>
    T* ShowScreen(const std::string& screenName, ECanvasType canvasType, EPreviousScreenAct previousScreenAct,
                  Action onClose = {})
    {
        return Cast<T>(ShowScreenItem(screenName, canvasType, previousScreenAct, std::move(onClose)));
    }
    // The typed show as IScreenItem; null for an empty name.
    virtual IScreenItem* ShowScreenItem(const std::string& screenName, ECanvasType canvasType,
                                        EPreviousScreenAct previousScreenAct, Action onClose = {}) = 0;

    virtual void CloseScreen(const std::string& screenName, bool showOpenAnimation) = 0;
    // Fades the dimming panel in; null when there is no panel.
    virtual Engine::Transform* ShowBlackScreen() = 0;
    virtual void HideBlackScreen(Action hideBlackPanelDone) = 0;
    virtual void ClearScreens(bool isCloseLastScreen) = 0;
    virtual bool IsScreenInList(const std::string& targetName) const = 0;

    template <class T>
    T* FindScreenInStack(const std::string& screenName) const
    {
        return Cast<T>(FindScreenItemInStack(screenName));
    }
    virtual IScreenItem* FindScreenItemInStack(const std::string& screenName) const = 0;

    virtual void SetBackLockState(bool state) = 0;

protected:
    IScreenStack() = default;
    IScreenStack(const IScreenStack&) = delete;
    IScreenStack& operator=(const IScreenStack&) = delete;

private:
    template <class T>
    static T* Cast(IScreenItem* screen)
    {
        if (screen == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, IScreenItem>) {
            return screen;
        } else {
            return &dynamic_cast<T&>(*screen);
        }
    }
};

} // namespace Voskari::UIDomain::Abstraction
