/*
 * Checks that a sound source follows real time through play, pause, loop and one-shots, and that a
 * clip played at a point removes its own object when it ends. Sound advances as the world is
 * stepped, 0.02 seconds a frame, so a frame count stands for a position in the clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

TEST(AudioSourceTest, PlaysPausesStopsAndRunsInRealTime)
{
    CoreTestWorld world;
    auto& source = SceneObject::Create("Music").AddComponent<AudioSource>();
    const auto clip = AudioClip::Make("Battle", 1.0f);
    source.SetClip(clip);
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), 1u);

    Time::SetTimeScale(0.0f); // the pause of the card screen does not hold sound
    world.Step(25);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    world.Step(10);
    source.UnPause();
    world.Step(25);
    EXPECT_FALSE(source.IsPlaying()); // reached the end
    source.SetLoop(true);
    source.Play();
    // 60 frames are 1.2 seconds, past the end of the one-second clip; wrapping round keeps it
    // playing without raising the play count.
    world.Step(60);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), 2u);
    Time::SetTimeScale(1.0f);

    source.PlayOneShot(AudioClip::Make("Coin", 0.1f), 0.5f);
    EXPECT_EQ(source.OneShots().size(), 1u);
    world.Step(5);
    EXPECT_TRUE(source.OneShots().empty());
}

TEST(AudioSourceTest, ClipAtPointRemovesItselfWhenDone)
{
    CoreTestWorld world;
    AudioSource* source = AudioSource::PlayClipAtPoint(AudioClip::Make("Hit", 0.2f), Vector3(1, 2, 3), 0.7f);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    // The Ref turns false once the object is gone; 5 frames are 0.1 of the clip's 0.2 seconds, 15
    // are 0.3.
    const Ref<SceneObject> object(&source->Owner());
    world.Step(5);
    EXPECT_TRUE(object);
    world.Step(10);
    EXPECT_FALSE(object);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3(0)), nullptr);
}

} // namespace
} // namespace Engine
