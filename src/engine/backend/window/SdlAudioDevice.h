// SdlAudioDevice: the window backend's sound, through SDL2_mixer. Effects are loaded whole into memory
// (mixer chunks) and played on the mixer's channels; music plays on the mixer's music stream. A file is
// loaded the first time a clip names it and kept until the device closes.
//
// Without an audio device (a server, CI, a sound card another program holds) Open still gives a device:
// it says so once in the log and stays silent, so the window runs all the same. A missing or unreadable
// sound file is logged once, by name, and that sound stays silent. SDL's audio is opened as a subsystem
// of its own, so a device can be opened with or without a window; one device at a time. Main thread.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

class SdlAudioDevice final : public AudioDevice
{
public:
    static constexpr int ChannelCount = 32; // enough for a busy battle: dice, steps, shots, hits, coins

    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Whether sound can be heard at all; false without an audio device.
    bool Ready() const { return _open; }

    int Channels() const override { return _open ? ChannelCount : 0; }
    bool PlayEffect(int channel, const AudioClip& clip, bool loop, float volume) override;
    void SetEffectVolume(int channel, float volume) override;
    void PauseEffect(int channel, bool paused) override;
    void StopEffect(int channel) override;
    bool EffectPlaying(int channel) const override;

    bool PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void SetMusicVolume(float volume) override;
    void PauseMusic(bool paused) override;
    void StopMusic() override;

private:
    SdlAudioDevice() = default;
    bool Start();
    Mix_Chunk* Chunk(const std::string& file);
    _Mix_Music* Track(const std::string& file);
    // The file's path, or nothing (logged once) when the clip has none or it is missing.
    std::string PathOf(const std::string& file);

    bool _subsystem = false;
    bool _open = false;
    std::map<std::string, Mix_Chunk*> _chunks;  // null: failed to load (logged once)
    std::map<std::string, _Mix_Music*> _tracks; // null: failed to load (logged once)
};

} // namespace Engine
