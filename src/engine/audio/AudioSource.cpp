#include "engine/audio/AudioSource.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    if (clip != _clip) {
        Stop();
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void AudioSource::Play()
{
    if (_clip == nullptr) {
        return;
    }
    _playing = true;
    _paused = false;
    _time = 0.0f;
    ++_plays;
}

void AudioSource::Pause()
{
    if (_playing) {
        _paused = true;
    }
}

void AudioSource::UnPause()
{
    _paused = false;
}

void AudioSource::Stop()
{
    _playing = false;
    _paused = false;
    _time = 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    const float length = _clip != nullptr ? _clip->length : 0.0f;
    _time = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, length);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (clip != nullptr) {
        _oneShots.push_back(OneShot{std::move(clip), std::max(volumeScale, 0.0f), 0.0f, ++_oneShotSerial});
    }
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 position,
                                          float volume)
{
    if (clip == nullptr) {
        return nullptr;
    }
    SceneObject& object = SceneObject::Create("One shot audio");
    object.GetTransform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source._removeWhenDone = true;
    source.Play();
    return &source;
}

// Frame times are floats: within this of its end a clip counts as ended (5 frames of 0.02 s end 0.1 s).
constexpr float EndSnap = 1e-5f;

void AudioSource::Advance(float seconds)
{
    const float step = std::max(seconds * _pitch, 0.0f);
    for (OneShot& shot : _oneShots) {
        shot.time += step;
    }
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.time + EndSnap >= shot.clip->length; });
    if (_playing && !_paused && _clip != nullptr) {
        _time += step;
        if (_time + EndSnap >= _clip->length) {
            if (_loop && _clip->length > 0.0f) {
                _time = std::fmod(std::max(_time - _clip->length, 0.0f), _clip->length);
            } else {
                _playing = false;
                _time = 0.0f;
            }
        }
    }
    if (_removeWhenDone && !_playing && _oneShots.empty()) {
        GetWorld().Destroy(Owner());
    }
}

void AudioSource::Awake()
{
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::Update()
{
    Advance(Time::UnscaledDeltaTime());
}

} // namespace Engine
