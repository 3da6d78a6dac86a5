// AudioDevice: what makes sound on a machine, as the AudioMixer drives it. Effects play on numbered
// channels, each one sound at a time; music plays on one stream of its own. Volumes run from 0 to 1.
// A device that cannot play a clip (no file, a file that does not load, no sound hardware) answers false
// and stays silent: sound never stops the game. Main thread.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    // Effect channels are 0 to Channels() - 1.
    virtual int Channels() const = 0;
    // Starts the clip on the channel, ending whatever the channel played; false when it cannot sound.
    virtual bool PlayEffect(int channel, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetEffectVolume(int channel, float volume) = 0;
    virtual void PauseEffect(int channel, bool paused) = 0;
    virtual void StopEffect(int channel) = 0;
    // Whether the channel still holds a sound (playing or paused); a one-shot ends by itself.
    virtual bool EffectPlaying(int channel) const = 0;

    // Starts the clip on the music stream, ending the track it played; false when it cannot sound.
    virtual bool PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PauseMusic(bool paused) = 0;
    virtual void StopMusic() = 0;
};

} // namespace Engine
