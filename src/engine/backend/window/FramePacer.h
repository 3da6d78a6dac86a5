// FramePacer: real time for the window's frames. Each frame asks NextFrame for the time since the
// previous frame (0 for the first) and the real time since the pacer started, which the world's clock
// turns into scaled time and fixed steps. After drawing, WaitBeforeNext says how long to sleep so that
// frames start no more often than the target rate (no wait for a rate of 0 or less, or when the frame
// already took longer). The clock is injectable so tests can step it by hand.
#pragma once

#include <chrono>
#include <functional>

namespace Engine {

class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    struct Tick
    {
        double delta = 0.0;    // seconds since the previous frame began
        double realTime = 0.0; // seconds since the pacer started
    };

    explicit FramePacer(Now now = [] { return Clock::now(); });

    Tick NextFrame();
    Clock::duration WaitBeforeNext(int framesPerSecond) const;

private:
    Now _now;
    Clock::time_point _start;
    Clock::time_point _frameStart;
    bool _first = true;
};

} // namespace Engine
