// An audio device for tests that makes no sound: it keeps what each channel and the music stream hold and
// writes every call it gets as a line ("effect 3 audio/ui/PopUp.wav once 1", "music audio/music/Battle.ogg
// loop 0.5", "pause music", "stop 3", ...). A sound the test names in `unplayable` (by file) cannot
// sound, like a file that does not load. Ending() lets a test run a one-shot out, as the mixer would hear.
// Given an inner device, every call also goes to it and a start counts only when both take it (a failed
// start is written as "... failed"), so a test sees what a real device was told and what it refused.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <fmt/format.h>
#include <set>
#include <string>
#include <vector>

namespace Testing {

class RecordingAudioDevice final : public Engine::AudioDevice
{
public:
    explicit RecordingAudioDevice(int channels = 8, Engine::AudioDevice* inner = nullptr)
        : _channels(static_cast<std::size_t>(inner != nullptr ? inner->Channels() : channels)), _inner(inner)
    {}

    struct Channel
    {
        std::string file;
        bool loop = false;
        bool paused = false;
        float volume = 0.0f;
        bool busy = false;
    };

    std::vector<std::string> calls;
    std::set<std::string> unplayable;

    const Channel& At(int channel) const { return _channels[static_cast<std::size_t>(channel)]; }
    const Channel& Music() const { return _music; }
    // Every sound now held on a channel (playing or paused), by file.
    std::multiset<std::string> Sounding() const
    {
        std::multiset<std::string> files;
        for (const Channel& channel : _channels) {
            if (channel.busy) {
                files.insert(channel.file);
            }
        }
        return files;
    }
    // Ends every one-shot, as if their sounds had run out.
    void Ending()
    {
        for (Channel& channel : _channels) {
            if (!channel.loop) {
                channel.busy = false;
            }
        }
    }

    int Channels() const override { return static_cast<int>(_channels.size()); }
    bool PlayEffect(int channel, const Engine::AudioClip& clip, bool loop, float volume) override
    {
        calls.push_back(
            fmt::format("effect {0} {1} {2} {3}", channel, clip.file, loop ? "loop" : "once", volume));
        if (clip.file.empty() || unplayable.contains(clip.file) ||
            (_inner != nullptr && !_inner->PlayEffect(channel, clip, loop, volume))) {
            calls.back() += " failed";
            return false;
        }
        _channels[static_cast<std::size_t>(channel)] = Channel{clip.file, loop, false, volume, true};
        return true;
    }
    void SetEffectVolume(int channel, float volume) override
    {
        calls.push_back(fmt::format("volume {0} {1}", channel, volume));
        if (_inner != nullptr) {
            _inner->SetEffectVolume(channel, volume);
        }
        _channels[static_cast<std::size_t>(channel)].volume = volume;
    }
    void PauseEffect(int channel, bool paused) override
    {
        calls.push_back(fmt::format("{0} {1}", paused ? "pause" : "resume", channel));
        if (_inner != nullptr) {
            _inner->PauseEffect(channel, paused);
        }
        _channels[static_cast<std::size_t>(channel)].paused = paused;
    }
    void StopEffect(int channel) override
    {
        calls.push_back(fmt::format("stop {0}", channel));
        if (_inner != nullptr) {
            _inner->StopEffect(channel);
        }
        _channels[static_cast<std::size_t>(channel)].busy = false;
    }
    bool EffectPlaying(int channel) const override
    {
        return _inner != nullptr ? _inner->EffectPlaying(channel)
                                 : _channels[static_cast<std::size_t>(channel)].busy;
    }

    bool PlayMusic(const Engine::AudioClip& clip, bool loop, float volume) override
    {
        calls.push_back(fmt::format("music {0} {1} {2}", clip.file, loop ? "loop" : "once", volume));
        if (clip.file.empty() || unplayable.contains(clip.file) ||
            (_inner != nullptr && !_inner->PlayMusic(clip, loop, volume))) {
            calls.back() += " failed";
            _music = {};
            return false;
        }
        _music = Channel{clip.file, loop, false, volume, true};
        return true;
    }
    void SetMusicVolume(float volume) override
    {
        calls.push_back(fmt::format("volume music {0}", volume));
        if (_inner != nullptr) {
            _inner->SetMusicVolume(volume);
        }
        _music.volume = volume;
    }
    void PauseMusic(bool paused) override
    {
        calls.push_back(paused ? "pause music" : "resume music");
        if (_inner != nullptr) {
            _inner->PauseMusic(paused);
        }
        _music.paused = paused;
    }
    void StopMusic() override
    {
        calls.push_back("stop music");
        if (_inner != nullptr) {
            _inner->StopMusic();
        }
        _music.busy = false;
    }

private:
    std::vector<Channel> _channels;
    Channel _music;
    Engine::AudioDevice* _inner = nullptr;
};

} // namespace Testing
