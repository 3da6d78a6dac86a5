// BlackPanelFade: the fade both dimming panels run (ImageBlackPanel, SpriteBlackPanel): a target alpha, a
// speed in alpha units per second (0 while no fade runs) and the callback of a pending fade out.
//
//   BeginIn   target = the panel's maximum; speed = distance / length; a pending fade-out callback runs
//             now (and is forgotten); then the speed is raised to at least 0.01
//   BeginOut  target 0; speed = alpha / length, at least 0.01; the callback replaces any earlier one
//             without running it
//   Step      one frame: moves the alpha by frame time x speed towards the target, landing on it when the
//             rest is not larger than the step; within 0.01 of the target the fade ends there, and Step
//             reports whether it was a fade out that ended (its callback is then TakeFadeOutDone's)
// A length that is not positive (or not a number) makes the fade end in its first frame, where a division
// would give a speed that never lands.
#pragma once

#include "engine/delegate/Delegate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Voskari::UIDomain::Core {

class BlackPanelFade
{
public:
    using Action = Engine::Delegate<void()>;

    static constexpr float MINIMUM_SPEED = 0.01f;
    static constexpr float CLOSE_ENOUGH = 0.01f;

    void BeginIn(float alpha, float maxAlpha, float length)
    {
        _targetAlpha = maxAlpha;
        _fadeSpeed = Speed(_targetAlpha - alpha, length);
        if (Action done = TakeFadeOutDone(); done) {
            done();
        }
        _fadeSpeed = std::max(_fadeSpeed, MINIMUM_SPEED);
    }

    void BeginOut(float alpha, float length, Action fadeOutDone)
    {
        _targetAlpha = 0.0f;
        _fadeSpeed = std::max(Speed(alpha, length), MINIMUM_SPEED);
        _fadeOutDone = std::move(fadeOutDone);
    }

    void Stop() { _fadeSpeed = 0.0f; }

    // setAlpha(alpha) applies the frame's alpha; true when a fade out has just ended.
    template <class SetAlpha>
    bool Step(float alpha, float deltaTime, SetAlpha&& setAlpha)
    {
        if (!(_fadeSpeed > 0.0f)) {
            return false;
        }
        const float distance = _targetAlpha - alpha;
        if (std::fabs(distance) > CLOSE_ENOUGH) {
            const float step = deltaTime * _fadeSpeed;
            setAlpha(std::fabs(distance) <= step ? _targetAlpha : alpha + (distance > 0.0f ? step : -step));
            return false;
        }
        _fadeSpeed = 0.0f;
        setAlpha(_targetAlpha);
        return _targetAlpha == 0.0f;
    }

    Action TakeFadeOutDone() { return std::exchange(_fadeOutDone, Action()); }

    float TargetAlpha() const { return _targetAlpha; }
    float FadeSpeed() const { return _fadeSpeed; }

private:
    static float Speed(float distance, float length)
    {
        // The largest finite speed lands in one frame and stays 0 at a frame time of 0 (a paused game).
        constexpr float fastest = std::numeric_limits<float>::max();
        return length > 0.0f ? std::min(distance / length, fastest) : fastest;
    }

    float _targetAlpha = 0.0f;
    float _fadeSpeed = 0.0f;
    Action _fadeOutDone;
};

} // namespace Voskari::UIDomain::Core
