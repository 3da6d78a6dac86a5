// Time: the static face of the current world's FrameClock and FrameSettings, for game code that reads
// "the time" without holding a world. Every call reads World::Current(); with no current world the calls
// read (and write) a process-wide fallback clock and settings, so code that only reads time still works
// outside a world. Main thread.
#pragma once

#include "engine/time/FrameClock.h"
#include "engine/time/FrameSettings.h"

#include <cstdint>

namespace Engine {

class Time
{
public:
    static float DeltaTime() { return Clock().DeltaTime(); }
    static float UnscaledDeltaTime() { return Clock().UnscaledDeltaTime(); }
    static float TimeScale() { return Clock().TimeScale(); }
    static void SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
    static double ScaledTime() { return Clock().ScaledTime(); }
    static double UnscaledTime() { return Clock().UnscaledTime(); }
    static double RealTimeSinceStart() { return Clock().RealTimeSinceStart(); }
    static std::int64_t FrameCount() { return Clock().FrameCount(); }
    static float FixedDeltaTime() { return Clock().FixedDeltaTime(); }

    static FrameClock& Clock();
    static FrameSettings& Settings();
};

} // namespace Engine
