// SplineFollower: moves its object along a spline container over a duration (an enemy walking in).
//
// While playing, Update advances the elapsed time by the frame's scaled delta; the object is put at the
// container's position for elapsed / duration (and, with FaceTravel, turned to look along the path). A
// follower that plays Once stops at the end; one that Loops starts over. The completion listeners hear
// every time the follower reaches the end: by playing there, or by NormalizedTime being set to 1 (then
// at once, within the call); reaching the end again needs a restart or a time below 1 first.
// Play resumes from where it is (from the start after reaching the end); Pause holds; Restart goes back
// to the start (playing when asked). Without a container nothing moves.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CallbackList.h"

namespace Engine {

class SplineContainer;

enum class SplineLoopMode
{
    Once,
    Loop,
};

enum class SplineAlignment
{
    None,
    FaceTravel,
};

class SplineFollower : public Component
{
public:
    SplineContainer* Container() const { return _container.Get(); }
    void SetContainer(SplineContainer* container);

    float Duration() const { return _duration; }
    // Durations of zero or less reach the end at the first step.
    void SetDuration(float seconds) { _duration = seconds; }
    SplineLoopMode LoopMode() const { return _loop; }
    void SetLoopMode(SplineLoopMode mode) { _loop = mode; }
    SplineAlignment Alignment() const { return _alignment; }
    void SetAlignment(SplineAlignment alignment) { _alignment = alignment; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    void Play();
    void Pause() { _playing = false; }
    void Restart(bool play);
    bool IsPlaying() const { return _playing; }

    float NormalizedTime() const;
    void SetNormalizedTime(float t);
    float ElapsedTime() const { return _elapsed; }

    CallbackList<void()>& Completed() { return _completed; }

    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();
    void ReachEnd();

    Ref<SplineContainer> _container;
    float _duration = 1.0f;
    SplineLoopMode _loop = SplineLoopMode::Once;
    SplineAlignment _alignment = SplineAlignment::FaceTravel;
    bool _playOnAwake = false;
    bool _playing = false;
    bool _atEnd = false;
    float _elapsed = 0.0f;
    CallbackList<void()> _completed;
};

} // namespace Engine
