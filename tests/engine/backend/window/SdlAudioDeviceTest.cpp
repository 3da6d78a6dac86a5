// The window backend's sound through SDL2_mixer, on SDL's dummy audio driver (no sound card needed): the
// packaged files load and play, pausing and stopping reach the mixer, a missing or damaged file and a
// machine without an audio device stay silent with one log line.
#include "engine/backend/window/SdlAudioDevice.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "support/UtilTempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver
{
public:
    explicit AudioDriver(const char* name)
    {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            _old = old;
        }
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() { _old ? ::setenv("SDL_AUDIODRIVER", _old->c_str(), 1) : ::unsetenv("SDL_AUDIODRIVER"); }

private:
    std::optional<std::string> _old;
};

std::size_t Count(const LogCapture& log, std::string_view text)
{
    std::size_t count = 0;
    for (const LogLine& line : log.Lines()) {
        count += line.text.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(SdlAudioDeviceTest, PackagedEffectsAndMusicPlayPauseAndStopOnTheMixer)
{
    AudioDriver dummy("dummy");
    auto device = SdlAudioDevice::Open();
    ASSERT_TRUE(device->Ready());
    EXPECT_EQ(device->Channels(), SdlAudioDevice::ChannelCount);
    SDL_Delay(5); // the mixer stamps a pause with SDL's tick count, and a stamp of 0 reads as no pause

    const auto coin = AudioClip::Make("coin", 0.2f, "audio/ui/CoinReachedHUD.wav");
    ASSERT_TRUE(device->PlayEffect(3, *coin, true, 0.5f)); // looping, so that it is still there
    EXPECT_TRUE(device->EffectPlaying(3));
    EXPECT_EQ(Mix_Volume(3, -1), MIX_MAX_VOLUME / 2);
    device->PauseEffect(3, true);
    EXPECT_EQ(Mix_Paused(3), 1);
    device->PauseEffect(3, false);
    EXPECT_EQ(Mix_Paused(3), 0);
    device->StopEffect(3);
    EXPECT_FALSE(device->EffectPlaying(3));
    EXPECT_FALSE(device->PlayEffect(SdlAudioDevice::ChannelCount, *coin, false, 1.0f)); // no such channel

    const auto track = AudioClip::Make("menu", 14.0f, "audio/music/MainMenu.ogg", true);
    ASSERT_TRUE(device->PlayMusic(*track, true, 1.0f));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    device->SetMusicVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    device->PauseMusic(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    device->PauseMusic(false);
    device->StopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(SdlAudioDeviceTest, AMissingOrDamagedFileIsLoggedOnceAndStaysSilent)
{
    AudioDriver dummy("dummy");
    TestSupport::TempFolder assets;
    std::ofstream(assets / "broken.wav") << "RIFF....WAVEnot a sound";
    Resources::SetAssetFolder(assets.Path());
    LogCapture log;
    {
        auto device = SdlAudioDevice::Open();
        ASSERT_TRUE(device->Ready());
        const auto missing = AudioClip::Make("missing", 1.0f, "gone.wav");
        const auto broken = AudioClip::Make("broken", 1.0f, "broken.wav");
        const auto silent = AudioClip::Make("silent", 1.0f);
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_FALSE(device->PlayEffect(0, *missing, false, 1.0f));
            EXPECT_FALSE(device->PlayEffect(0, *broken, false, 1.0f));
            EXPECT_FALSE(device->PlayEffect(0, *silent, false, 1.0f));
            EXPECT_FALSE(device->PlayMusic(*missing, true, 1.0f));
        }
        EXPECT_FALSE(device->EffectPlaying(0));
    }
    Resources::ResetAssetFolder();
    EXPECT_EQ(Count(log, "The sound file gone.wav is missing"), 2u); // once as an effect, once as music
    EXPECT_EQ(Count(log, "The sound file broken.wav could not be read"), 1u);
}

TEST(SdlAudioDeviceTest, WithoutAnAudioDeviceTheGameStaysSilentAndSaysSoOnce)
{
    AudioDriver none("no-such-driver");
    LogCapture log;
    auto device = SdlAudioDevice::Open();
    EXPECT_FALSE(device->Ready());
    EXPECT_EQ(device->Channels(), 0);
    const auto coin = AudioClip::Make("coin", 0.2f, "audio/ui/CoinReachedHUD.wav");
    EXPECT_FALSE(device->PlayEffect(0, *coin, false, 1.0f));
    EXPECT_FALSE(device->PlayMusic(*coin, true, 1.0f));
    device->StopMusic();
    EXPECT_EQ(Count(log, "Sound is off"), 1u);
}

} // namespace
} // namespace Engine
