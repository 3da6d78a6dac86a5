// FrameClock: one world's time. The framework never reads a clock itself: the backend hands each frame's
// unscaled delta (and the real time since start) to World::Step, and the world advances this clock.
//
//   DeltaTime           scaled delta of this frame (min(unscaled, maximum delta) x time scale); inside a
//                       fixed step it is the fixed delta
//   UnscaledDeltaTime   the frame's delta as the backend gave it
//   TimeScale           0 pauses everything scaled (scaled time, fixed steps, scaled waits)
//   ScaledTime          sum of the scaled deltas up to and including this frame; inside a fixed step the
//                       time of that step
//   UnscaledTime        sum of the unscaled deltas
//   RealTimeSinceStart  the backend's real time (the headless backend steps it with its fixed frames)
//   FrameCount          frames begun so far: 0 before the first frame, 1 during the first
//
// Fixed steps: the scaled delta goes into an accumulator; every whole fixed delta (0.02 s by default) in
// it is one fixed step. Time is kept in doubles; the deltas are read as floats.
#pragma once

#include <cstdint>

namespace Engine {

class FrameClock
{
public:
    float DeltaTime() const { return static_cast<float>(_inFixedStep ? _fixedDelta : _delta); }
    float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }
    float TimeScale() const { return _timeScale; }
    // Negative or non-finite scales become 0.
    void SetTimeScale(float scale);
    double ScaledTime() const { return _inFixedStep ? _fixedTime : _scaledTime; }
    double UnscaledTime() const { return _unscaledTime; }
    double RealTimeSinceStart() const { return _realTime; }
    std::int64_t FrameCount() const { return _frameCount; }

    float FixedDeltaTime() const { return static_cast<float>(_fixedDelta); }
    // Steps of zero or less are refused (the old step stays).
    void SetFixedDeltaTime(double seconds);
    double FixedTime() const { return _fixedTime; }
    bool InFixedStep() const { return _inFixedStep; }

    // The longest scaled frame: a slower frame counts as this long (1/3 s by default).
    float MaximumDeltaTime() const { return static_cast<float>(_maximumDelta); }
    void SetMaximumDeltaTime(double seconds);

    // Driven by the world: a new frame with the backend's delta and real time (a real time below the
    // previous one is ignored and the clock adds the delta instead).
    void BeginFrame(double unscaledDelta, double realTimeSinceStart);
    // Starts the next fixed step when a whole step is due; false when none is left for this frame.
    bool BeginFixedStep();
    void EndFixedStep() { _inFixedStep = false; }

private:
    double _delta = 0.0;
    double _unscaledDelta = 0.0;
    float _timeScale = 1.0f;
    double _fixedDelta = 0.02;
    double _maximumDelta = 1.0 / 3.0;
    double _scaledTime = 0.0;
    double _unscaledTime = 0.0;
    double _realTime = 0.0;
    double _fixedTime = 0.0;
    double _accumulator = 0.0;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

} // namespace Engine
