/*
 * Both the delta and the wait are measured from the start of the current frame, so NextFrame has
 * to run before WaitBeforeNext in each frame.
 */
#include "engine/backend/window/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(Now now) : _now(std::move(now)), _start(_now()), _frameStart(_start) {}

FramePacer::Tick FramePacer::NextFrame()
{
    // An injected clock may step backwards; holding at the last start keeps delta from going
    // negative.
    const Clock::time_point now = std::max(_now(), _frameStart);
    const double delta = _first ? 0.0 : std::chrono::duration<double>(now - _frameStart).count();
    _first = false;
    _frameStart = now;
    return Tick{delta, std::chrono::duration<double>(now - _start).count()};
}

FramePacer::Clock::duration FramePacer::WaitBeforeNext(int framesPerSecond) const
{
    if (framesPerSecond <= 0) {
        return Clock::duration::zero();
    }
    // At 50 frames per second the period is 20 ms, so a frame 12 ms old waits 8.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    const Clock::time_point due = _frameStart + period;
    const Clock::time_point now = _now();
    return due > now ? due - now : Clock::duration::zero();
}

} // namespace Engine
