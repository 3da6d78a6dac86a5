/*
 * Drives the pacer from a clock the test moves by hand, so frame times and waits are exact and
 * nothing sleeps.
 */
#include "engine/backend/window/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace std::chrono_literals;

TEST(FramePacer, HandsOutRealTimeAndHoldsTheRate)
{
    FramePacer::Clock::time_point now{};
    FramePacer pacer([&now] { return now; });

    FramePacer::Tick tick = pacer.NextFrame();
    EXPECT_EQ(tick.delta, 0.0) << "the first frame has no time before it";
    EXPECT_EQ(tick.realTime, 0.0);

    now += 5ms;
    // At 50 frames a second a frame lasts 20 ms; 5 have passed, so 15 remain. A rate of 0 means no
    // limit.
    EXPECT_NEAR(std::chrono::duration<double>(pacer.WaitBeforeNext(50)).count(), 0.015, 1e-9);
    EXPECT_EQ(pacer.WaitBeforeNext(0), FramePacer::Clock::duration::zero());
    now += 25ms;
    EXPECT_EQ(pacer.WaitBeforeNext(50), FramePacer::Clock::duration::zero())
        << "a slow frame waits for nothing";

    tick = pacer.NextFrame();
    // Asking for the wait did not restart the frame: 5 + 25 ms are handed out together.
    EXPECT_NEAR(tick.delta, 0.030, 1e-9);
    EXPECT_NEAR(tick.realTime, 0.030, 1e-9);

    now -= 10ms; // a clock that steps back never gives a negative frame
    tick = pacer.NextFrame();
    EXPECT_EQ(tick.delta, 0.0);
    EXPECT_NEAR(tick.realTime, 0.030, 1e-9);
}

} // namespace
