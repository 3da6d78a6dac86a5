/*
 * Plays clips through SDL_mixer, with a cache of loaded files for effects and another for music.
 * The _open flag, set by Start, decides whether the public calls reach the mixer at all.
 * PlayEffect and PlayMusic get their sound from Chunk and Track, which resolve the name with
 * PathOf and remember the outcome, failures included. The destructor releases only what Start
 * managed to set up, the audio subsystem last.
 */
#include "engine/backend/window/SdlAudioDevice.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <dlfcn.h>

namespace Engine {

namespace {

int MixerVolume(float volume)
{
    // NaN and infinity become silence, as neither can be turned into a usable level. A volume of
    // 0.5 gives 64 of the mixer's 128.
    const float clamped = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

// ALSA writes its own lines to standard error when it finds no sound card (nine of them on a server),
// before SDL can answer that there is no device, which this device already says once in the log. Its
// messages are turned off for the process, through the library SDL itself loads, when it is there.
extern "C" void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The static initialiser runs once per process, so opening another device later does not load
    // the library again.
    static const bool done = [] {
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
                set(&QuietAlsa);
            }
            // The library stays loaded: SDL uses the same one, and the handler must outlive every call.
        }
        return true;
    }();
    (void)done;
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open()
{
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    if (!device->Start()) {
        device->_open = false;
    }
    return device;
}

bool SdlAudioDevice::Start()
{
    // Has to come before the subsystem starts, because that is when ALSA looks for a card and
    // prints.
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::WarningF("Sound is off: there is no audio device ({0})", SDL_GetError());
        return false;
    }
    // Recorded before the mixer is opened, so that the destructor still shuts the subsystem down
    // when Mix_OpenAudio fails.
    _subsystem = true;
    // A failure here does not stop the device: other formats still play, and a file that cannot be
    // decoded is reported when it is loaded.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::WarningF("Sound is off: the audio device could not be opened ({0})", Mix_GetError());
        return false;
    }
    _open = true;
    // The range checks below accept channels 0 to 31, so the mixer must have that many.
    Mix_AllocateChannels(ChannelCount);
    return true;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (_open) {
        // Playback stops first so that no channel is still reading a chunk when it is freed. The
        // files are then freed before the mixer closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [file, chunk] : _chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    for (auto& [file, track] : _tracks) {
        if (track != nullptr) {
            Mix_FreeMusic(track);
        }
    }
    if (_open) {
        Mix_CloseAudio();
    }
    if (_subsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudioDevice::PathOf(const std::string& file)
{
    // A clip without a file is silent without a log line.
    if (file.empty()) {
        return {};
    }
    std::optional<std::filesystem::path> path = Resources::Find(file);
    if (!path.has_value()) {
        // Logged once per cache only because Chunk and Track store the failure and do not ask
        // again.
        Log::WarningF("The sound file {0} is missing: that sound stays silent", file);
        return {};
    }
    return path->string();
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& file)
{
    // Tests for the entry, not the pointer: a stored null means the load already failed, and the
    // file is not tried again during this device's life.
    if (auto found = _chunks.find(file); found != _chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = nullptr;
    if (const std::string path = PathOf(file); !path.empty()) {
        chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            Log::WarningF("The sound file {0} could not be read ({1}): that sound stays silent", file,
                          Mix_GetError());
        }
    }
    _chunks.emplace(file, chunk);
    return chunk;
}

_Mix_Music* SdlAudioDevice::Track(const std::string& file)
{
    if (auto found = _tracks.find(file); found != _tracks.end()) {
        return found->second;
    }
    Mix_Music* track = nullptr;
    if (const std::string path = PathOf(file); !path.empty()) {
        track = Mix_LoadMUS(path.c_str());
        if (track == nullptr) {
            Log::WarningF("The music file {0} could not be read ({1}): that track stays silent", file,
                          Mix_GetError());
        }
    }
    _tracks.emplace(file, track);
    return track;
}

bool SdlAudioDevice::PlayEffect(int channel, const AudioClip& clip, bool loop, float volume)
{
    // SDL_mixer gives channel -1 a meaning of its own, any free channel or all of them, so the
    // range check keeps a stray -1 from touching other sounds.
    if (!_open || channel < 0 || channel >= ChannelCount) {
        return false;
    }
    Mix_Chunk* chunk = Chunk(clip.file);
    if (chunk == nullptr) {
        return false;
    }
    Mix_Volume(channel, MixerVolume(volume));
    // For an effect the number counts repeats after the first play: 0 plays once, -1 loops without
    // end.
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

void SdlAudioDevice::SetEffectVolume(int channel, float volume)
{
    if (_open && channel >= 0 && channel < ChannelCount) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void SdlAudioDevice::PauseEffect(int channel, bool paused)
{
    if (_open && channel >= 0 && channel < ChannelCount) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void SdlAudioDevice::StopEffect(int channel)
{
    if (_open && channel >= 0 && channel < ChannelCount) {
        Mix_HaltChannel(channel);
    }
}

bool SdlAudioDevice::EffectPlaying(int channel) const
{
    // A paused effect still counts as playing, because Mix_Playing does not look at the pause
    // state.
    return _open && channel >= 0 && channel < ChannelCount && Mix_Playing(channel) != 0;
}

bool SdlAudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume)
{
    if (!_open) {
        return false;
    }
    Mix_Music* track = Track(clip.file);
    if (track == nullptr) {
        // The previous track is stopped even though the new one cannot play, so the wrong music
        // does not carry on.
        Mix_HaltMusic();
        return false;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    // For music the number counts plays, not repeats, hence 1 here where an effect uses 0.
    return Mix_PlayMusic(track, loop ? -1 : 1) == 0;
}

void SdlAudioDevice::SetMusicVolume(float volume)
{
    if (_open) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

void SdlAudioDevice::PauseMusic(bool paused)
{
    if (_open) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

void SdlAudioDevice::StopMusic()
{
    if (_open) {
        Mix_HaltMusic();
    }
}

} // namespace Engine
