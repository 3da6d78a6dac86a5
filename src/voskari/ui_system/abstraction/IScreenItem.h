// IScreenItem: the contract between the screen stack and a screen (BaseScreenItem implements it).
//
// A screen is created inactive by the stack, initialised once (OnInitialized), then shown (OnShow),
// hidden (OnHide) and closed (OnClose) as the stack's rules say. A delay of a close or hide counts scaled
// seconds; IsDestroy marks a second instance of a screen name, destroyed rather than deactivated when it
// ends at once.
#pragma once

#include "engine/delegate/Delegate.h"

#include <string>

namespace Voskari::UIDomain::Abstraction {

class IScreenItem
{
public:
    using Action = Engine::Delegate<void()>;

    virtual ~IScreenItem() = default;

    virtual bool HasBlackScreen() const = 0;
    virtual std::string ScreenName() const = 0;
    virtual bool HasLogEvent() const = 0;
    // Seconds; 0 without the clip.
    virtual float CloseAnimationDuration() const = 0;
    virtual float OpenAnimationDuration() const = 0;
    virtual bool IsDestroy() const = 0;
    virtual void SetIsDestroy(bool value) = 0;
    virtual void SetActivation(bool state) = 0;
    virtual void OnInitialized() = 0;
    // An empty onClose keeps the close callback given earlier.
    virtual void OnShow(Action onClose, bool showAnimation) = 0;
    // A delay of 0 uses the close clip's length; a negative one ends the screen at once.
    virtual void OnClose(float delay) = 0;
    virtual void OnHide(bool isDeactivate, float delay) = 0;
    virtual void OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) = 0;

protected:
    IScreenItem() = default;
    IScreenItem(const IScreenItem&) = default;
    IScreenItem& operator=(const IScreenItem&) = default;
};

} // namespace Voskari::UIDomain::Abstraction
