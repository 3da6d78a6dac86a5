// AudioMixer: makes the world's audio sources audible on an AudioDevice. Once a frame (Sync) it reads
// every source of the active objects and tells the device what changed since the last frame:
//
// - A source that starts its clip (a new PlayCount, or another clip) starts it on a free effect channel,
//   looping when the source loops; pausing, resuming, stopping, the volume and Mute follow the source.
//   A streamed clip (music) plays on the device's music stream instead: the last source to start one owns
//   the stream.
// - Each new one-shot of a source plays once on a channel of its own, at the source's volume times its
//   scale.
// - A source that is gone (destroyed, disabled or on an inactive object) ends everything it started.
// - When every channel is busy, the oldest sound that does not loop is ended to make room; when all of
//   them loop, the new sound is dropped.
//
// Sources keep their own state (time, playing) whatever the device does, so a silent device or none at
// all changes nothing in the game. The mixer never owns the device; it stops what it started when it goes.
// Main thread.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class AudioSource;
class World;

class AudioMixer
{
public:
    // Keeps a reference to the device, which must outlive the mixer.
    explicit AudioMixer(AudioDevice& device);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void Sync(const World& world);

    // The number of channels holding a sound of a live source (for tests and diagnostics).
    int BusyChannels() const;

private:
    struct Voice
    {
        ObjectId source;
        std::uint64_t shot = 0; // 0: the source's own clip; else the one-shot's serial
        std::uint64_t order = 0;
        bool loop = false;
        bool paused = false;
        float volume = 0.0f;
    };
    struct Tracked
    {
        std::shared_ptr<const AudioClip> clip; // the clip last started, kept alive while it may sound
        std::uint64_t plays = 0;
        std::uint64_t lastShot = 0;
        std::optional<int> channel; // the channel of the source's own clip
    };
    struct Music
    {
        ObjectId source;
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t plays = 0;
        bool paused = false;
        float volume = 0.0f;
    };

    void SyncSource(AudioSource& source, Tracked& tracked);
    void SyncOwnClip(AudioSource& source, Tracked& tracked, float volume);
    void SyncMusic(AudioSource& source, float volume);
    std::optional<int> Start(ObjectId source, std::uint64_t shot, const AudioClip& clip, bool loop,
                             float volume);
    std::optional<int> FreeChannel();
    void StopChannel(int channel);
    void Forget(ObjectId source);

    AudioDevice& _device;
    std::vector<std::optional<Voice>> _channels;
    std::map<ObjectId, Tracked> _sources;
    std::optional<Music> _music;
    std::uint64_t _order = 0;
};

} // namespace Engine
