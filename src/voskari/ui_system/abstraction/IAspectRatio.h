// IAspectRatio: the screen's proportions against the portrait reference (1080 x 1920, about 0.5624).
#pragma once

#include "engine/ui/AspectRatioFitter.h"

namespace Voskari::UIDomain::Abstraction {

class IAspectRatio
{
public:
    virtual ~IAspectRatio() = default;

    virtual float BaseAspect() const = 0;
    // Half of what the safe area leaves off the screen's height, in pixels.
    virtual float TopSideSafeAreaOffset() const = 0;
    // Screen width over height.
    virtual float CurrentAspect() const = 0;
    // Narrows the fitter's ratio on screens narrower than the reference; nothing on wider ones.
    virtual void AdjustAspect(Engine::AspectRatioFitter& fitter) = 0;

protected:
    IAspectRatio() = default;
    IAspectRatio(const IAspectRatio&) = delete;
    IAspectRatio& operator=(const IAspectRatio&) = delete;
};

} // namespace Voskari::UIDomain::Abstraction
