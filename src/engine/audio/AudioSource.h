// AudioSource: plays a clip on its object. Sound runs in real time: the time scale does not slow it.
//
// Play starts the clip from its start (counting a new start in PlayCount, so a backend can tell a replay
// from a continuing sound); Pause holds it where it is until UnPause or Play; Stop ends it. A looping
// source starts over at the clip's end; otherwise it stops there. PlayOneShot plays a clip once alongside
// whatever the source plays, at a volume scale. PlayClipAtPoint plays a clip once at a world point on a
// temporary object that removes itself when the clip ends. A source plays while enabled on an active
// object; playOnAwake starts it when it wakes.
//
// What a backend reads: IsPlaying, Clip, Volume (0 to 1; Mute makes it silent), Pitch, Time, PlayCount,
// OneShots and the object's position.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioSource : public Component
{
public:
    struct OneShot
    {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
        std::uint64_t serial = 0; // counts the source's one-shots from 1, so a backend can tell new ones
    };

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing (not paused, not stopped); a paused source answers false.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }
    float Time() const { return _time; }
    void SetTime(float seconds);
    std::uint64_t PlayCount() const { return _plays; }

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    const std::vector<OneShot>& OneShots() const { return _oneShots; }

    // A temporary source at the point that plays the clip once; null without a clip.
    static AudioSource* PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 position,
                                        float volume = 1.0f);

    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    bool _playing = false;
    bool _paused = false;
    bool _removeWhenDone = false;
    float _time = 0.0f;
    std::uint64_t _plays = 0;
    std::vector<OneShot> _oneShots;
    std::uint64_t _oneShotSerial = 0;
};

} // namespace Engine
