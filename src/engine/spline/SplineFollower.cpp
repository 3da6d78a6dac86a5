/*
 * Keeps an elapsed time and places the object on the container's curve from it. Update feeds
 * Advance, which finishes in Place for a step along the path or a loop wrap, and in ReachEnd when
 * playback stops. _atEnd records an arrival, which keeps ReachEnd from announcing it twice and
 * makes Play start over.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/spline/SplineContainer.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SplineFollower::SetContainer(SplineContainer* container)
{
    _container = container;
}

float SplineFollower::NormalizedTime() const
{
    // With no duration to divide by, progress is only 0 or 1.
    if (_duration <= 0.0f) {
        return _atEnd ? 1.0f : 0.0f;
    }
    return std::clamp(_elapsed / _duration, 0.0f, 1.0f);
}

void SplineFollower::Place()
{
    const SplineContainer* container = _container.Get();
    if (container == nullptr) {
        return;
    }
    const float t = NormalizedTime();
    Transform& transform = GetTransform();
    transform.SetPosition(container->EvaluatePosition(t));
    if (_alignment == SplineAlignment::FaceTravel) {
        const Vector3 direction = container->EvaluateTangent(t);
        if (direction != Vector3(0.0f)) {
            transform.SetRotation(Math::LookRotation(direction));
        }
    }
}

void SplineFollower::ReachEnd()
{
    const bool already = _atEnd;
    _atEnd = true;
    _elapsed = std::max(_duration, 0.0f);
    Place();
    if (!already) {
        _completed.Invoke();
    }
}

void SplineFollower::SetNormalizedTime(float t)
{
    // clamp would let NaN through, so non-finite input becomes 0.
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    if (t >= 1.0f) {
        if (_loop == SplineLoopMode::Once) {
            _playing = false;
        }
        ReachEnd();
        return;
    }
    _elapsed = t * std::max(_duration, 0.0f);
    _atEnd = false;
    Place();
}

void SplineFollower::Play()
{
    if (_atEnd) {
        _elapsed = 0.0f;
        _atEnd = false;
    }
    _playing = true;
}

void SplineFollower::Restart(bool play)
{
    _elapsed = 0.0f;
    _atEnd = false;
    _playing = play;
    Place();
}

void SplineFollower::Advance(float seconds)
{
    if (!_playing) {
        return;
    }
    _elapsed += std::max(seconds, 0.0f);
    if (_duration > 0.0f && _elapsed + 1e-5f < _duration) {
        Place();
        return;
    }
    if (_loop == SplineLoopMode::Loop && _duration > 0.0f) {
        _elapsed = std::fmod(_elapsed, _duration);
        // With a duration of 2, an elapsed 1.999995 counts as the end but fmod leaves it
        // unchanged; zeroing it starts the new lap at the beginning.
        if (_elapsed + 1e-5f >= _duration) {
            _elapsed = 0.0f;
        }
        _atEnd = false;
        Place();
        _completed.Invoke();
        return;
    }
    // Cleared before ReachEnd, so a completion listener that calls Restart(true) leaves the
    // follower playing.
    _playing = false;
    ReachEnd();
}

void SplineFollower::Awake()
{
    if (_playOnAwake) {
        Play();
    }
}

void SplineFollower::Update()
{
    Advance(Time::DeltaTime());
}

} // namespace Engine
