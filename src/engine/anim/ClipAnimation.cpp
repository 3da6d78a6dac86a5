/*
 * Keeps one current clip by name and moves its time, firing events and then handing the pose time
 * to the clip's sample function. Time counts upward on each pass, even on the ping-pong return,
 * where only the sampled time is mirrored. Playing, rewinding, moving the time and adding clips
 * raise a shared counter, which Advance compares after each event so that it does not overwrite
 * what a listener just set up.
 */
#include "engine/anim/ClipAnimation.h"

#include "engine/anim/AnimationEventDelivery.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Frame times are floats: a time within this of an event or the end counts as having reached it.
constexpr float Snap = 1e-5f;

} // namespace

void ClipAnimation::AddClip(AnimationClip clip)
{
    ++_moves; // the clips may move in memory
    if (AnimationClip* existing = Find(clip.name)) {
        *existing = std::move(clip);
        return;
    }
    _clips.push_back(std::move(clip));
}

AnimationClip* ClipAnimation::Find(std::string_view name)
{
    for (AnimationClip& clip : _clips) {
        if (clip.name == name) {
            return &clip;
        }
    }
    return nullptr;
}

const AnimationClip* ClipAnimation::GetClip(std::string_view name) const
{
    // Find changes nothing, so the cast only lets both lookups share one search.
    return const_cast<ClipAnimation*>(this)->Find(name);
}

float ClipAnimation::ClipLength(std::string_view name) const
{
    const AnimationClip* clip = GetClip(name);
    return clip != nullptr ? std::max(clip->length, 0.0f) : 0.0f;
}

bool ClipAnimation::Play()
{
    if (!_default.empty()) {
        return Play(_default);
    }
    return !_clips.empty() && Play(_clips.front().name);
}

bool ClipAnimation::Play(std::string_view name)
{
    const AnimationClip* clip = Find(name);
    if (clip == nullptr) {
        return false;
    }
    _current = clip->name;
    _time = 0.0f;
    _backwards = false;
    _fromStart = true;
    _playing = true;
    ++_moves;
    // Shows the first pose at once, while events at time 0 wait for the next Advance.
    Apply(*clip);
    return true;
}

void ClipAnimation::Stop()
{
    _playing = false;
}

void ClipAnimation::Stop(std::string_view name)
{
    if (_current == name) {
        _playing = false;
    }
}

// Changes neither the playing flag nor the pose; the pose follows with the next Advance or Sample.
void ClipAnimation::Rewind(std::string_view name)
{
    if (_current == name) {
        _time = 0.0f;
        _backwards = false;
        _fromStart = true;
        ++_moves;
    }
}

float ClipAnimation::Time(std::string_view name) const
{
    return _current == name ? _time : 0.0f;
}

void ClipAnimation::SetTime(std::string_view name, float seconds)
{
    const AnimationClip* clip = Find(name);
    if (clip == nullptr) {
        return;
    }
    // Switching to another clip stops playback, while moving within the current clip lets it play
    // on.
    if (_current != name) {
        _playing = false;
        _current = clip->name;
    }
    _time = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, std::max(clip->length, 0.0f));
    _backwards = false;
    _fromStart = _time == 0.0f;
    ++_moves;
}

void ClipAnimation::Sample()
{
    if (const AnimationClip* clip = Find(_current)) {
        Apply(*clip);
    }
}

void ClipAnimation::Apply(const AnimationClip& clip)
{
    if (clip.sample) {
        // On the return, 0.5 s into a clip of length 2 samples 1.5.
        clip.sample(Owner(), _backwards ? clip.length - _time : _time);
    }
}

void ClipAnimation::Fire(const AnimationEvent& event)
{
    DeliverAnimationEvent(Owner(), event);
    _onEvent.Invoke(event);
}

void ClipAnimation::Advance(float seconds)
{
    if (!_playing) {
        return;
    }
    AnimationClip* clip = Find(_current);
    if (clip == nullptr) {
        _playing = false;
        return;
    }
    const std::uint64_t moves = _moves;
    const float length = std::max(clip->length, 0.0f);
    float remaining = std::max(seconds, 0.0f);
    // With ping-pong, length 1, time 0.8 and 0.5 to play, the first pass ends at 1 with 0.3 left,
    // the direction flips and the pose is sampled at 0.7. Only the last pass is sampled.
    for (int pass = 0; pass < 1000; ++pass) {
        float end = _time + remaining;
        if (std::abs(end - length) <= Snap) {
            end = length;
        }
        // A clip without length never repeats, since its passes would use up no time.
        const bool repeats =
            (clip->wrap == WrapMode::Loop || clip->wrap == WrapMode::PingPong) && length > 0.0f;
        const float upTo = std::min(end, length);
        const float from = _time;
        _time = upTo;
        // Events fire on forward passes only.
        if (!_backwards) {
            for (const AnimationEvent& event : clip->events) {
                const bool after = _fromStart ? event.time >= from : event.time > from + Snap;
                if (after && event.time <= upTo + Snap) {
                    Fire(event);
                    if (!_playing || _moves != moves) {
                        return;
                    }
                }
            }
        }
        _fromStart = false;
        // A repeating clip that lands exactly on its end goes on to its next pass in this same
        // call. Other clips stay at their end, and only Once clears the playing flag.
        if (end < length || !repeats) {
            Apply(*clip);
            if (end >= length && clip->wrap == WrapMode::Once) {
                _playing = false;
            }
            return;
        }
        remaining = end - length;
        _time = 0.0f;
        if (clip->wrap == WrapMode::PingPong) {
            _backwards = !_backwards;
        }
        // Events at time 0 fire again on each new forward pass.
        _fromStart = !_backwards;
    }
}

void ClipAnimation::Start()
{
    // A clip that is already playing is not restarted.
    if (_playAutomatically && !_playing) {
        Play();
    }
}

void ClipAnimation::Update()
{
    Advance(_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace Engine
