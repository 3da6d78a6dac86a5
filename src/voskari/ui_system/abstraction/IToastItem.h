// IToastItem: a pooled toast view of the screen stack's toast service.
#pragma once

#include "engine/scene/Math.h"

#include <string>

namespace Voskari::UIDomain::Abstraction {

class IToastItem
{
public:
    virtual ~IToastItem() = default;

    // Called once, when the slot is made.
    virtual void Initialization() = 0;
    // Shows the toast with the text.
    virtual void SetData(const std::string& context) = 0;
    // Anchored position of the toast on the screen canvas.
    virtual Engine::Vector2 Position() const = 0;
    virtual void SetPosition(Engine::Vector2 position) = 0;
    virtual bool Activation() const = 0;
    virtual void SetActivation(bool active) = 0;

protected:
    IToastItem() = default;
    IToastItem(const IToastItem&) = default;
    IToastItem& operator=(const IToastItem&) = default;
};

} // namespace Voskari::UIDomain::Abstraction
