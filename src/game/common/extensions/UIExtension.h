// Screen-stack helpers.
#pragma once

#include "voskari/ui_system/abstraction/IScreenStack.h"

namespace Common::Extensions {

class UIExtension
{
public:
    // Whether the camera should hold still: the top screen dims what is behind it, or screens are stacked.
    static bool IsFreezeCameraMovement(const Voskari::UIDomain::Abstraction::IScreenStack& screenHandler)
    {
        const Voskari::UIDomain::Abstraction::IScreenItem* top = screenHandler.LastScreen();
        return (top != nullptr && top->HasBlackScreen()) || screenHandler.OpenScreenCount() > 1;
    }
};

} // namespace Common::Extensions
