#include "engine/time/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Whole steps are counted with a little slack so that 0.02 s frames make exactly one step each even
// though 0.02 is not exact in binary.
constexpr double kStepSlack = 1e-9;
} // namespace

void FrameClock::SetTimeScale(float scale)
{
    _timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

void FrameClock::SetFixedDeltaTime(double seconds)
{
    if (std::isfinite(seconds) && seconds > 0.0) {
        _fixedDelta = seconds;
    }
}

void FrameClock::SetMaximumDeltaTime(double seconds)
{
    if (std::isfinite(seconds) && seconds > 0.0) {
        _maximumDelta = seconds;
    }
}

void FrameClock::BeginFrame(double unscaledDelta, double realTimeSinceStart)
{
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) {
        unscaledDelta = 0.0;
    }
    ++_frameCount;
    _unscaledDelta = unscaledDelta;
    _delta = std::min(unscaledDelta, _maximumDelta) * _timeScale;
    _scaledTime += _delta;
    _unscaledTime += unscaledDelta;
    _realTime = realTimeSinceStart >= _realTime ? realTimeSinceStart : _realTime + unscaledDelta;
    _accumulator += _delta;
    _inFixedStep = false;
}

bool FrameClock::BeginFixedStep()
{
    if (_accumulator + kStepSlack < _fixedDelta) {
        return false;
    }
    _accumulator = std::max(0.0, _accumulator - _fixedDelta);
    _fixedTime += _fixedDelta;
    _inFixedStep = true;
    return true;
}

} // namespace Engine
