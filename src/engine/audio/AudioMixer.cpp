/*
 * Compares each source's state with what was last sent to the device and sends the differences.
 * Sync first frees channels whose sound ended, then forgets sources that are no longer active, and
 * then updates the live ones through SyncSource, which handles the source's own clip or music
 * before its one-shots. _channels mirrors the device's channels, while _sources remembers what
 * each source last started and where. The two must agree: whoever empties a channel slot also
 * clears the owner's tracked channel if it was that one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <set>

namespace Engine {

// A negative channel count is treated as none; effects are then dropped.
AudioMixer::AudioMixer(AudioDevice& device)
    : _device(device), _channels(static_cast<std::size_t>(std::max(device.Channels(), 0)))
{}

AudioMixer::~AudioMixer()
{
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].has_value()) {
            _device.StopEffect(static_cast<int>(channel));
        }
    }
    if (_music.has_value()) {
        _device.StopMusic();
    }
}

int AudioMixer::BusyChannels() const
{
    return static_cast<int>(std::count_if(_channels.begin(), _channels.end(),
                                          [](const auto& voice) { return voice.has_value(); }));
}

void AudioMixer::Sync(const World& world)
{
    // Channels whose one-shot ran out are free again.
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        // Must come before the sources are updated, or a volume or pause change could go to a
        // sound that has ended.
        if (_channels[channel].has_value() && !_device.EffectPlaying(static_cast<int>(channel))) {
            const ObjectId owner = _channels[channel]->source;
            _channels[channel].reset();
            // The ended sound may have been a one-shot, so the owner's tracked channel is cleared
            // just when it is this one.
            if (auto tracked = _sources.find(owner);
                tracked != _sources.end() && tracked->second.channel == static_cast<int>(channel)) {
                tracked->second.channel.reset();
            }
        }
    }

    const std::vector<AudioSource*> live = world.FindObjectsOfType<AudioSource>();
    std::set<ObjectId> seen;
    for (AudioSource* source : live) {
        if (source->IsActiveAndEnabled()) {
            seen.insert(source->Id());
        }
    }
    for (auto it = _sources.begin(); it != _sources.end();) {
        if (!seen.contains(it->first)) {
            const ObjectId gone = it->first;
            // Stepped first, because Forget erases the entry the iterator stands on.
            ++it;
            Forget(gone);
        } else {
            ++it;
        }
    }
    for (AudioSource* source : live) {
        if (source->IsActiveAndEnabled()) {
            SyncSource(*source, _sources[source->Id()]);
        }
    }
}

void AudioMixer::SyncSource(AudioSource& source, Tracked& tracked)
{
    const float volume = source.Mute() ? 0.0f : source.Volume();
    const std::shared_ptr<const AudioClip>& clip = source.Clip();
    if (clip != nullptr && clip->streamed) {
        SyncMusic(source, volume);
    } else {
        // The source owns the stream but no longer has a streamed clip, so it gives the stream up.
        if (_music.has_value() && _music->source == source.Id()) {
            _device.StopMusic();
            _music.reset();
        }
        SyncOwnClip(source, tracked, volume);
    }

    for (const AudioSource::OneShot& shot : source.OneShots()) {
        // Serials must rise in list order: with a last serial of 4, shots 3, 4 and 5 start just 5.
        // The serial is stored before Start, so a shot that finds no channel is dropped, not
        // retried.
        if (shot.serial <= tracked.lastShot) {
            continue;
        }
        tracked.lastShot = shot.serial;
        Start(source.Id(), shot.serial, *shot.clip, false, volume * shot.volumeScale);
    }
}

void AudioMixer::SyncOwnClip(AudioSource& source, Tracked& tracked, float volume)
{
    const bool sounding = source.IsPlaying() || source.IsPaused();
    const std::shared_ptr<const AudioClip>& clip = source.Clip();
    if (!sounding || clip == nullptr) {
        if (tracked.channel.has_value()) {
            StopChannel(*tracked.channel);
            tracked.channel.reset();
        }
        tracked.plays = source.PlayCount();
        tracked.clip = clip;
        return;
    }
    // The count catches the same clip being played again. A sound that ended or lost its channel
    // leaves count and clip unchanged, so it is not started again here.
    const bool restarted = tracked.plays != source.PlayCount() || tracked.clip != clip;
    if (restarted) {
        if (tracked.channel.has_value()) {
            StopChannel(*tracked.channel);
            tracked.channel.reset();
        }
        tracked.plays = source.PlayCount();
        tracked.clip = clip;
        // A new voice begins unpaused; if the source is already paused, the check below pauses the
        // channel in this same call.
        tracked.channel = Start(source.Id(), 0, *clip, source.Loop(), volume);
    }
    if (!tracked.channel.has_value()) {
        return;
    }
    Voice& voice = *_channels[static_cast<std::size_t>(*tracked.channel)];
    if (voice.paused != source.IsPaused()) {
        voice.paused = source.IsPaused();
        _device.PauseEffect(*tracked.channel, voice.paused);
    }
    if (voice.volume != volume) {
        voice.volume = volume;
        _device.SetEffectVolume(*tracked.channel, volume);
    }
}

void AudioMixer::SyncMusic(AudioSource& source, float volume)
{
    const bool sounding = source.IsPlaying() || source.IsPaused();
    const bool owner = _music.has_value() && _music->source == source.Id();
    if (!sounding) {
        if (owner) {
            _device.StopMusic();
            _music.reset();
        }
        return;
    }
    if (!owner || _music->plays != source.PlayCount() || _music->clip != source.Clip()) {
        if (!owner && _music.has_value() && !source.IsPlaying()) {
            return; // a paused track never takes the stream from one that plays
        }
        // Recorded before the device answers, so a clip it refuses is not offered again on each
        // Sync while this source keeps the stream.
        _music = Music{source.Id(), source.Clip(), source.PlayCount(), false, volume};
        if (!_device.PlayMusic(*source.Clip(), source.Loop(), volume)) {
            return;
        }
    }
    if (_music->paused != source.IsPaused()) {
        _music->paused = source.IsPaused();
        _device.PauseMusic(_music->paused);
    }
    if (_music->volume != volume) {
        _music->volume = volume;
        _device.SetMusicVolume(volume);
    }
}

std::optional<int> AudioMixer::Start(ObjectId source, std::uint64_t shot, const AudioClip& clip, bool loop,
                                     float volume)
{
    const std::optional<int> channel = FreeChannel();
    if (!channel.has_value()) {
        return std::nullopt;
    }
    if (!_device.PlayEffect(*channel, clip, loop, volume)) {
        return std::nullopt;
    }
    _channels[static_cast<std::size_t>(*channel)] = Voice{source, shot, ++_order, loop, false, volume};
    return channel;
}

// Returns the first empty channel, else ends the oldest sound that does not loop and returns its
// channel. With orders 3 (looping), 5 and 9 it ends 5; with looping sounds alone, or no channels,
// it returns nothing.
std::optional<int> AudioMixer::FreeChannel()
{
    std::optional<int> oldest;
    std::uint64_t oldestOrder = 0;
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        const std::optional<Voice>& voice = _channels[channel];
        if (!voice.has_value()) {
            return static_cast<int>(channel);
        }
        if (!voice->loop && (!oldest.has_value() || voice->order < oldestOrder)) {
            oldest = static_cast<int>(channel);
            oldestOrder = voice->order;
        }
    }
    if (oldest.has_value()) {
        const ObjectId owner = _channels[static_cast<std::size_t>(*oldest)]->source;
        StopChannel(*oldest);
        if (auto tracked = _sources.find(owner);
            tracked != _sources.end() && tracked->second.channel == oldest) {
            tracked->second.channel.reset();
        }
    }
    return oldest;
}

void AudioMixer::StopChannel(int channel)
{
    _device.StopEffect(channel);
    _channels[static_cast<std::size_t>(channel)].reset();
}

void AudioMixer::Forget(ObjectId source)
{
    // One-shots are not in the source's tracked channel, so every slot is scanned. Erasing the
    // entry below also drops the stored count and clip, so a source enabled again while still
    // playing starts its clip from the beginning.
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].has_value() && _channels[channel]->source == source) {
            StopChannel(static_cast<int>(channel));
        }
    }
    if (_music.has_value() && _music->source == source) {
        _device.StopMusic();
        _music.reset();
    }
    _sources.erase(source);
}

} // namespace Engine
