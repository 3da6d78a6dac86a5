// IUIOperation: the screen stack's input lock, canvas camera and per-frame step.
#pragma once

#include "engine/camera/Camera.h"

namespace Voskari::UIDomain::Abstraction {

class IUIOperation
{
public:
    virtual ~IUIOperation() = default;

    // Puts the input-lock panel over everything; with isLockBack also locks the back request.
    virtual void LockAllInputs(bool isLockBack) = 0;
    virtual void UnlockAllInputs(bool isUnlockBack) = 0;
    // The world camera of both canvases; null clears it.
    virtual void ChangeCanvasCamera(Engine::Camera* newCamera) = 0;
    // Registered as a per-frame action by the UI manager.
    virtual void SystemUpdate() = 0;

protected:
    IUIOperation() = default;
    IUIOperation(const IUIOperation&) = delete;
    IUIOperation& operator=(const IUIOperation&) = delete;
};

} // namespace Voskari::UIDomain::Abstraction
