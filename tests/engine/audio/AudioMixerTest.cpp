/*
 * Checks which calls the mixer makes on an audio device as sources change. The device is a
 * recorder with four effect channels that notes each call as a line of text, such as "effect 0
 * step.wav loop 1" for channel, file, mode and volume. A test changes its sources, runs one frame,
 * and compares the calls of that frame; an empty list means that the mixer saw nothing new.
 * Ordinary clips take effect channels, while streamed clips go to the separate music stream.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/CoreTestWorld.h"
#include "support/RecordingAudioDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace Engine {
namespace {

using Testing::CoreTestWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::Testing::RecordingAudioDevice;

std::shared_ptr<const AudioClip> Effect(const char* file, float length = 1.0f)
{
    return AudioClip::Make(file, length, file);
}

std::shared_ptr<const AudioClip> Track(const char* file)
{
    // The last argument makes the clip a streamed one, which sends it to the music stream.
    return AudioClip::Make(file, 30.0f, file, true);
}

AudioSource& NewSource(const char* name)
{
    return SceneObject::Create(name).AddComponent<AudioSource>();
}

// The member order matters: the mixer holds on to the device and stops its sounds there when it is
// destroyed, so the device must be built before it and go after it.
struct MixerWorld
{
    CoreTestWorld world;
    RecordingAudioDevice device{4};
    AudioMixer mixer{device};

    // One frame, then what the device was told during it.
    std::vector<std::string> Frame()
    {
        device.calls.clear();
        world.Step();
        // Sync comes after the step, so it sees the sources as this frame left them.
        mixer.Sync(world.GetWorld());
        return device.calls;
    }
};

TEST(AudioMixerTest, AnEffectSourceIsFollowedThroughPlayPauseVolumeReplayAndStop)
{
    MixerWorld m;
    AudioSource& source = NewSource("Steps");
    source.SetClip(Effect("step.wav", 10.0f));
    source.SetLoop(true);
    EXPECT_THAT(m.Frame(), IsEmpty()); // a source that does not play makes no call

    source.Play();
    EXPECT_THAT(m.Frame(), ElementsAre("effect 0 step.wav loop 1"));
    EXPECT_THAT(m.Frame(), IsEmpty()); // a sound that goes on is not started again

    source.Pause();
    source.SetVolume(0.5f);
    // Changes made between two frames are sent together, and a paused sound still gets its new
    // volume.
    EXPECT_THAT(m.Frame(), ElementsAre("pause 0", "volume 0 0.5"));
    source.UnPause();
    source.SetMute(true);
    EXPECT_THAT(m.Frame(), ElementsAre("resume 0", "volume 0 0"));
    // Unmuting brings back 0.5, and as the replay starts the sound anew, that volume goes out with
    // the start and not as a separate call.
    source.SetMute(false);
    source.Play(); // a replay starts the sound over
    EXPECT_THAT(m.Frame(), ElementsAre("stop 0", "effect 0 step.wav loop 0.5"));
    source.SetClip(Effect("run.wav"));
    source.Play();
    EXPECT_THAT(m.Frame(), ElementsAre("stop 0", "effect 0 run.wav loop 0.5"));
    source.Stop();
    EXPECT_THAT(m.Frame(), ElementsAre("stop 0"));
    EXPECT_EQ(m.mixer.BusyChannels(), 0);
}

TEST(AudioMixerTest, OneShotsPlayOnceEachAndTheOldestOneShotMakesRoomWhenChannelsRunOut)
{
    MixerWorld m;
    AudioSource& loop = NewSource("Music box");
    loop.SetClip(Effect("box.wav", 10.0f));
    loop.SetLoop(true);
    loop.Play();
    AudioSource& hits = NewSource("Hits");
    hits.SetVolume(0.5f);
    // The shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25 here, and 0.5 * 1 = 0.5 for
    // b.wav.
    hits.PlayOneShot(Effect("a.wav"), 0.5f);
    hits.PlayOneShot(Effect("b.wav"));
    EXPECT_THAT(m.Frame(), ElementsAre("effect 0 box.wav loop 1", "effect 1 a.wav once 0.25",
                                       "effect 2 b.wav once 0.5"));
    EXPECT_THAT(m.Frame(), IsEmpty());

    hits.PlayOneShot(Effect("c.wav"));
    hits.PlayOneShot(Effect("d.wav")); // four channels: the looping box, a, b, c; d takes a's
    EXPECT_THAT(m.Frame(), ElementsAre("effect 3 c.wav once 0.5", "stop 1", "effect 1 d.wav once 0.5"));
    EXPECT_EQ(m.device.At(0).file, "box.wav"); // a looping sound is never the one dropped

    m.device.Ending(); // the one-shots ran out: their channels are free again
    hits.PlayOneShot(Effect("e.wav"));
    // Channels 1, 2 and 3 are free and the lowest is taken; sounds that ended by themselves get no
    // stop call.
    EXPECT_THAT(m.Frame(), ElementsAre("effect 1 e.wav once 0.5"));
}

TEST(AudioMixerTest, WhenEveryChannelLoopsANewSoundIsDropped)
{
    MixerWorld m;
    for (const char* file : {"1.wav", "2.wav", "3.wav", "4.wav"}) {
        AudioSource& source = NewSource(file);
        source.SetClip(Effect(file));
        source.SetLoop(true);
        source.Play();
    }
    m.Frame();
    // With no one-shot to push out, the new sound gives way: no channel is stopped and no start is
    // tried.
    NewSource("late").PlayOneShot(Effect("late.wav"));
    EXPECT_THAT(m.Frame(), IsEmpty());
    EXPECT_EQ(m.mixer.BusyChannels(), 4);
}

TEST(AudioMixerTest, ASourceThatGoesEndsWhatItStarted)
{
    MixerWorld m;
    AudioSource& hidden = NewSource("Hidden");
    hidden.SetClip(Effect("hum.wav"));
    hidden.Play();
    AudioSource& destroyed = NewSource("Destroyed");
    destroyed.SetClip(Effect("buzz.wav"));
    destroyed.Play();
    AudioSource& music = NewSource("Music");
    music.SetClip(Track("menu.ogg"));
    music.Play();
    m.Frame();
    // Without music under way, the "stop music" expected below would prove nothing.
    ASSERT_TRUE(m.device.Music().busy);

    hidden.Owner().SetActive(false);
    m.world.GetWorld().Destroy(destroyed.Owner());
    m.world.GetWorld().Destroy(music.Owner());
    const std::vector<std::string> calls = m.Frame();
    // The order in which the three sources are let go is not part of the rule, so it is not
    // checked.
    EXPECT_THAT(calls, ::testing::UnorderedElementsAre("stop 0", "stop 1", "stop music"));
    EXPECT_EQ(m.mixer.BusyChannels(), 0);
}

TEST(AudioMixerTest, StreamedClipsPlayOnTheMusicStream)
{
    MixerWorld m;
    AudioSource& music = NewSource("Music");
    music.SetLoop(true);
    music.SetClip(Track("menu.ogg"));
    music.Play();
    EXPECT_THAT(m.Frame(), ElementsAre("music menu.ogg loop 1"));
    music.Pause(); // the settings' music switch
    EXPECT_THAT(m.Frame(), ElementsAre("pause music"));
    music.UnPause();
    music.SetVolume(0.25f);
    EXPECT_THAT(m.Frame(), ElementsAre("resume music", "volume music 0.25"));
    music.SetClip(Track("battle.ogg")); // the level changed
    music.Play();
    // A new track replaces the old one in a single call, unlike an effect channel, which is
    // stopped first; loop and volume stay with the source across the change of clip.
    EXPECT_THAT(m.Frame(), ElementsAre("music battle.ogg loop 0.25"));
    music.Stop();
    EXPECT_THAT(m.Frame(), ElementsAre("stop music"));
    EXPECT_EQ(m.mixer.BusyChannels(), 0); // music never takes an effect channel
}

TEST(AudioMixerTest, ASoundThatCannotPlayIsNotRetriedEveryFrameAndTheMixerStopsWhatItStartedWhenItGoes)
{
    CoreTestWorld world;
    RecordingAudioDevice device(4);
    // Held by pointer, apart from MixerWorld, so that the test can destroy the mixer while the
    // device is still there to record it.
    auto mixer = std::make_unique<AudioMixer>(device);
    const auto frame = [&] {
        device.calls.clear();
        world.Step();
        mixer->Sync(world.GetWorld());
        return device.calls;
    };
    device.unplayable = {"broken.wav"};
    AudioSource& broken = NewSource("Broken");
    broken.SetClip(Effect("broken.wav"));
    broken.Play();
    EXPECT_THAT(frame(), ElementsAre("effect 0 broken.wav once 1 failed"));
    // The source was not told to play again, so the failed start must not be repeated, and it must
    // hold no channel either.
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_EQ(mixer->BusyChannels(), 0);

    AudioSource& good = NewSource("Good");
    good.SetClip(Effect("good.wav"));
    good.Play();
    frame();
    // Drops the start of good.wav from the record, so that what follows comes from the mixers'
    // destructors alone.
    device.calls.clear();
    {
        AudioMixer other(device); // a mixer stops only what it started
    }
    EXPECT_THAT(device.calls, IsEmpty());
    mixer.reset();
    // good.wav was on channel 0, which the failed sound had left free.
    EXPECT_THAT(device.calls, ElementsAre("stop 0"));
}

} // namespace
} // namespace Engine
