/*
 * Runs AudioSystem against hand-written settings and a recording pool, together with the event and
 * task systems. The fixture registers these services and fills the sound lists, but leaves
 * initialisation to each test, so that a switch can be set beforehand. A played sound is followed
 * from the key asked of the pool, through the clip on the returned source, to the key given back
 * once the world has been stepped past the clip's end. Music is driven by broadcasting events and
 * reading the state of one source that the tests keep hold of.
 */
#include "game/systems/audio/AudioSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/common/extensions/EventExtension.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Audio::AudioSystem;
using System::Audio::EEnemyAudio;
using System::Audio::EGameplayAudio;
using System::Audio::EMusic;
using System::Audio::EUIAudio;
namespace AudioData = Services::Data::Audio;

// The fields are public so that a test can flip a switch directly. Neither the fields nor the
// setters broadcast anything, so a test that wants the music to react must send the event itself.
class GivenSettings final : public Services::Abstraction::Setting::ISettingService
{
public:
    bool IsMusicOn() const override { return music; }
    bool IsSfxOn() const override { return sfx; }
    bool IsVibrateOn() const override { return vibrate; }
    void SetMusicValue(bool value) override { music = value; }
    void SetSfxValue(bool value) override { sfx = value; }
    void SetVibrateValue(bool value) override { vibrate = value; }
    bool music = true;
    bool sfx = true;
    bool vibrate = true;
};

// A pool of audio sources: taking makes a new source object, giving back is recorded.
class SourcePool final : public Voskari::PoolDomain::Abstraction::IPool
{
public:
    void SetupBehaviorInitialization() override {}
    // Nothing is reused: each call logs the key and creates another object in the current world,
    // which owns it. The fixture's world must therefore be alive and current.
    Engine::Component* GetGameComponent(const std::string& name) override
    {
        taken.push_back(name);
        return &Engine::World::Current().CreateObject("Source").AddComponent<Engine::AudioSource>();
    }
    Engine::SceneObject* GetGameObject(const std::string&) override { return nullptr; }
    Engine::Component* GetGameBehavior(const std::string&) override { return nullptr; }
    void AddGameObject(Engine::SceneObject&, const std::string&) override {}
    void AddGameBehavior(Engine::Component&, const std::string&) override {}
    void AddGameBehavior(Voskari::PoolDomain::Abstraction::IPoolable&) override {}
    // Logs the key and switches the source's object off without destroying it.
    void AddGameComponent(Engine::Component& item, const std::string& key) override
    {
        returned.push_back(key);
        item.Owner().SetActive(false);
    }

    std::vector<std::string> taken;
    std::vector<std::string> returned;
};

// The name is what the tests compare. The default of 0.1 seconds lets an effect end within a few
// steps, while the music clips ask for 60 seconds so that they outlast every test.
std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name, float length = 0.1f)
{
    return Engine::AudioClip::Make(name, length);
}

class AudioSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider->Add<Services::Abstraction::Setting::ISettingService>(&settings);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        provider->Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        provider->Add<Voskari::TaskDomain::Abstraction::ITaskRunner>(&tasks);

        Engine::SceneObject& object = world.GetWorld().CreateObject("Startup");
        audio = &object.AddComponent<AudioSystem>();
        music = &world.GetWorld().CreateObject("Music").AddComponent<Engine::AudioSource>();
        music->SetClip(Clip("menu-theme", 60.0f));
        audio->SetMusicAudioSource(music);
        // RollDice has a record with a null clip, and Victory has no record at all. These are two
        // different ways to end up with nothing to play, and the case table uses both.
        audio->SetGameplayAudio({{{Clip("heal")}, EGameplayAudio::Heal},
                                 {{Clip("trap")}, EGameplayAudio::Trap},
                                 {{Clip("coin")}, EGameplayAudio::AddCoin},
                                 {{nullptr}, EGameplayAudio::RollDice}});
        audio->SetUiAudio({{{Clip("pop")}, EUIAudio::PopUp}});
        audio->SetEnemyDamageAudio(
            {{{Clip("bear-hit")}, EEnemyAudio::Bear}, {{Clip("wolf-hit")}, EEnemyAudio::Wolf}});
        audio->SetMusicAudio({{{Clip("menu-theme", 60.0f)}, EMusic::MainMenu},
                              {{Clip("battle-theme", 60.0f)}, EMusic::Battle}});
    }

    // Kept apart from SetUp because the music switch is acted on during initialisation, so a test
    // has to set it before this call.
    void Initialize() { audio->Initialization(provider.get()); }

    static std::string ClipOf(const Engine::AudioSource* source)
    {
        return source != nullptr && source->Clip() != nullptr ? source->Clip()->name : "<none>";
    }

    // The world must stay the first member: the task system below is created in it by its own
    // initialiser, and members are initialised in the order they are declared.
    Engine::Testing::CoreTestWorld world;
    Voskari::TaskDomain::Core::TaskSystem& tasks =
        world.GetWorld().CreateObject("TaskSystem").AddComponent<Voskari::TaskDomain::Core::TaskSystem>();
    Voskari::EventDomain::Core::EventSystem events;
    GivenSettings settings;
    SourcePool pool;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    AudioSystem* audio = nullptr;
    Engine::AudioSource* music = nullptr;
};

TEST_F(AudioSystemTest, WithSoundEffectsOffNothingPlaysAndNoSourceIsTaken)
{
    // Off before initialisation, then on again further down without any event. The second half
    // therefore shows that the value is not remembered from start-up.
    settings.sfx = false;
    Initialize();
    EXPECT_EQ(audio->PlaySound(std::vector<EGameplayAudio>{EGameplayAudio::Heal}), nullptr);
    EXPECT_EQ(audio->PlaySound(std::vector<EUIAudio>{EUIAudio::PopUp}), nullptr);
    EXPECT_EQ(audio->PlayEnemyDamageSound("Bear"), nullptr);
    // A null result alone could hide a source that was taken and then dropped; the empty log shows
    // that the pool was never asked.
    EXPECT_TRUE(pool.taken.empty());

    settings.sfx = true; // the switch is read at each play
    EXPECT_NE(audio->PlayEnemyDamageSound("Bear"), nullptr);
}

TEST_F(AudioSystemTest, PlaysTheChosenRecordOnAPooledSourceAndGivesItBackAfterItsClip)
{
    Initialize();
    struct Case
    {
        const char* what;
        // Held as a function so that the sound starts inside the loop, after the pool's logs are
        // cleared, and not while the table is being built.
        std::function<Engine::AudioSource*()> play;
        std::string clip; // "<none>" when nothing plays
    };
    // Enemy names match by exact case: "Wolf" finds its own record, while "wolf" falls back to the
    // bear's sound just as "Slime" does. The vector types are spelled out to choose the overload,
    // which an empty list could not do by itself.
    const std::vector<Case> cases = {
        {"gameplay id", [&] { return audio->PlaySound(std::vector<EGameplayAudio>{EGameplayAudio::Trap}); },
         "trap"},
        {"ui id", [&] { return audio->PlaySound(std::vector<EUIAudio>{EUIAudio::PopUp}); }, "pop"},
        {"enemy by name", [&] { return audio->PlayEnemyDamageSound("Wolf"); }, "wolf-hit"},
        {"unknown enemy", [&] { return audio->PlayEnemyDamageSound("Slime"); }, "bear-hit"},
        {"near-miss enemy name", [&] { return audio->PlayEnemyDamageSound("wolf"); }, "bear-hit"},
        {"id without a record",
         [&] { return audio->PlaySound(std::vector<EGameplayAudio>{EGameplayAudio::Victory}); }, "<none>"},
        {"record without a clip",
         [&] { return audio->PlaySound(std::vector<EGameplayAudio>{EGameplayAudio::RollDice}); }, "<none>"},
        {"empty list", [&] { return audio->PlaySound(std::vector<EUIAudio>{}); }, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool.taken.clear();
        pool.returned.clear();
        Engine::AudioSource* source = c.play();
        if (c.clip == "<none>") {
            EXPECT_EQ(source, nullptr);
            EXPECT_TRUE(pool.taken.empty());
            continue;
        }
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(ClipOf(source), c.clip);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(pool.taken, std::vector<std::string>{"AudioSource"});
        // The clip lasts 0.1 seconds. After three steps the source must still be out, and after
        // eight in total it must have come back exactly once, under the key it was taken with.
        world.Step(3);
        EXPECT_TRUE(pool.returned.empty()) << "given back before its clip ended";
        world.Step(5);
        EXPECT_EQ(pool.returned, std::vector<std::string>{"AudioSource"});
    }
}

TEST_F(AudioSystemTest, AListOfIdsPlaysEachWithEqualChance)
{
    Initialize();
    const std::vector<EGameplayAudio> ids = {EGameplayAudio::Heal, EGameplayAudio::Trap,
                                             EGameplayAudio::AddCoin};
    std::map<std::string, int> counts;
    constexpr int plays = 3000;
    for (int i = 0; i < plays; ++i) {
        ++counts[ClipOf(audio->PlaySound(ids))];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [clip, count] : counts) {
        // Each clip should come up about 1000 times in 3000, and 0.04 allows 880 to 1120. With
        // equal chances the standard deviation is about 26 plays, so chance alone very rarely
        // breaks the limit.
        EXPECT_NEAR(count / static_cast<double>(plays), 1.0 / 3.0, 0.04) << clip;
    }
}

TEST_F(AudioSystemTest, MusicFollowsTheSwitchAndTheLevel)
{
    Initialize();
    EXPECT_TRUE(music->IsPlaying()) << "music on at initialisation plays the scene's track";
    world.Step(10);
    // Position and start count are both noted before the pause. The position shows that paused
    // steps do not move the track on, and the unchanged count tells a resume from a fresh start.
    const float playedFor = music->Time();
    const auto starts = music->PlayCount();

    EventExtension::BroadcastEvent<EEventType::OnMusicStateChanged>(events, false);
    EXPECT_TRUE(music->IsPaused());
    world.Step(10);
    EventExtension::BroadcastEvent<EEventType::OnMusicStateChanged>(events, true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Time(), playedFor) << "resumed where it stopped";
    EXPECT_EQ(music->PlayCount(), starts);

    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("GameplayScene"));
    EXPECT_EQ(ClipOf(music), "battle-theme");
    EXPECT_TRUE(music->IsPlaying());

    // Only the setting changes here and no music event is sent, so the level start has to look at
    // the setting itself. The clip is still exchanged for the menu's although nothing plays.
    settings.music = false;
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("MainMenu"));
    EXPECT_EQ(ClipOf(music), "menu-theme");
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(music->IsPaused()) << "a level start with music off stops the track";
}

TEST_F(AudioSystemTest, MusicOffAtInitialisationStaysSilentAndADestroyedSystemEndsItsSubscriptions)
{
    settings.music = false;
    Initialize();
    EXPECT_FALSE(music->IsPlaying());
    const auto& messenger = events.EventMessenger();
    const int musicId = static_cast<int>(EEventType::OnMusicStateChanged);
    const int levelId = static_cast<int>(EEventType::OnLevelStarted);
    // One listener for each event is required first; otherwise the zeros after the destruction
    // would prove nothing.
    ASSERT_EQ(messenger.ListenerCount(musicId), 1u);
    ASSERT_EQ(messenger.ListenerCount(levelId), 1u);

    Engine::Destroy(audio);
    world.Step();
    EXPECT_EQ(messenger.ListenerCount(musicId), 0u);
    EXPECT_EQ(messenger.ListenerCount(levelId), 0u);
    // The music source sits on an object of its own and outlives the system, so it can still be
    // asked whether the event reached it.
    EventExtension::BroadcastEvent<EEventType::OnMusicStateChanged>(events, true);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSystemTest, APendingGiveBackIsSkippedOnceTheSystemIsGone)
{
    Initialize();
    ASSERT_NE(audio->PlaySound(std::vector<EUIAudio>{EUIAudio::PopUp}), nullptr);
    Engine::Destroy(audio);
    // Ten steps are more than the eight within which a living system gives its source back, so an
    // empty log means the pending return was dropped and not merely late.
    world.Step(10);
    EXPECT_TRUE(pool.returned.empty());
}

} // namespace
