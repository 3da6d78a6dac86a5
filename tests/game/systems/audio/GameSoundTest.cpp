// The game's sound as a player hears it in the window: every sound id the packaged sound list names has a
// file that SDL2_mixer loads (on SDL's dummy audio driver), and a scripted battle through the real scenes
// starts the menu's music, then the battle's, and the battle's effects, all from files that play; the
// settings' switches silence the effects and pause the music.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScriptedInput.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/systems/audio/AudioSystem.h"
#include "game/systems/audio/AudioSystemContent.h"
#include "game/systems/audio/EEnemyAudio.h"
#include "game/systems/audio/EGameplayAudio.h"
#include "game/systems/audio/EMusic.h"
#include "game/systems/audio/EUIAudio.h"
#include "support/CoreTestWorld.h"
#include "support/RecordingAudioDevice.h"
#include "support/UtilTempFolder.h"
#include "support/WholeGameTestScene.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#if __has_include(<SDL_mixer.h>)
// Defined only when the compiler finds the mixer's header. Without it the two tests that load real
// sounds are skipped, while the one about damaged sound lists still runs.
#define MORVESSA_SOUND_TEST 1
#include "engine/backend/window/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// SDL's dummy audio driver for the test, the old value put back after it.
class DummyAudio
{
public:
    DummyAudio()
    {
        // The old value is copied into a string at once, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            _old = old;
        }
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // An empty optional means the variable was not set before, so it is removed again. A variable
    // that was set to an empty string gets that empty string back.
    ~DummyAudio() { _old ? ::setenv("SDL_AUDIODRIVER", _old->c_str(), 1) : ::unsetenv("SDL_AUDIODRIVER"); }

private:
    std::optional<std::string> _old;
};

// Every id the game plays, per group of the sound list.
std::map<std::string, std::vector<std::string>> GameSoundIds()
{
    // The ids come from the name tables the game itself uses, so a name added there needs a row
    // and a file before the content test passes. The keys must equal the group names in the sound
    // list.
    std::map<std::string, std::vector<std::string>> ids;
    for (auto name : System::Audio::GAMEPLAY_AUDIO_NAMES) {
        ids["Gameplay"].emplace_back(name);
    }
    for (auto name : System::Audio::UI_AUDIO_NAMES) {
        ids["UI"].emplace_back(name);
    }
    for (auto name : System::Audio::ENEMY_AUDIO_NAMES) {
        ids["Enemy"].emplace_back(name);
    }
    for (auto name : System::Audio::MUSIC_NAMES) {
        ids["Music"].emplace_back(name);
    }
    return ids;
}

TEST(GameSoundContentTest, EverySoundIdHasAFileThatLoadsWithTheLengthTheListGives)
{
#ifndef MORVESSA_SOUND_TEST
    GTEST_SKIP() << "built without SDL2_mixer";
#else
    auto text = Engine::Resources::LoadText("audio/AudioData.json");
    ASSERT_TRUE(text) << text.ErrorMessage();
    const nlohmann::json list = nlohmann::json::parse(text.Value());
    // Has to come before the audio subsystem starts, since SDL chooses its driver at that moment.
    DummyAudio dummy;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_OGG);
    for (const auto& [group, ids] : GameSoundIds()) {
        ASSERT_TRUE(list.contains(group)) << "the sound list has no group " << group;
        for (const std::string& id : ids) {
            SCOPED_TRACE(group + "/" + id);
            // A row without an "Id" yields the empty string and is passed over, where a plain
            // lookup with at() would throw.
            const auto row =
                std::find_if(list[group].begin(), list[group].end(),
                             [&id](const nlohmann::json& item) { return item.value("Id", "") == id; });
            ASSERT_NE(row, list[group].end()) << "no row in the sound list";
            const std::string file = row->at("File").get<std::string>();
            const double length = row->at("Length").get<double>();
            const auto path = Engine::Resources::Find(file);
            ASSERT_TRUE(path.has_value()) << file << " is missing";
            // Music is opened as a track that can report its own duration. Effects are loaded
            // whole, so their length has to be worked out from the size of the decoded data.
            if (group == "Music") {
                Mix_Music* track = Mix_LoadMUS(path->c_str());
                ASSERT_NE(track, nullptr) << file << ": " << Mix_GetError();
                EXPECT_NEAR(Mix_MusicDuration(track), length, 0.05) << file;
                Mix_FreeMusic(track);
            } else {
                Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
                ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
                int rate = 0;
                Uint16 format = 0;
                int channels = 0;
                // The loaded chunk is already converted to the format of the opened device, so
                // that format, not the file's, turns bytes into seconds. At 44100 Hz, two channels
                // and 16 bits, a second takes 176400 bytes, and a chunk of 88200 bytes lasts 0.5
                // seconds.
                Mix_QuerySpec(&rate, &format, &channels);
                const double seconds =
                    static_cast<double>(chunk->alen) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
                EXPECT_NEAR(seconds, length, 0.02) << file;
                EXPECT_LE(length, 2.0) << "an effect is short";
                Mix_FreeChunk(chunk);
            }
        }
    }
    // Closed in the reverse order of opening, after each track and chunk has been freed in the
    // loop.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
}

// Adds nothing to the whole-game fixture; it only gives these tests a suite name of their own.
class GameSoundTest : public GameTest::WholeGameTest
{};

TEST_F(GameSoundTest, AScriptedBattleIsHeardAndTheSettingsSilenceIt)
{
#ifndef MORVESSA_SOUND_TEST
    GTEST_SKIP() << "built without SDL2_mixer";
#else
    DummyAudio dummy;
    auto sdl = Engine::SdlAudioDevice::Open();
    ASSERT_TRUE(sdl->Ready());
    // The recorder is given the SDL device and the mixer is given the recorder. Each is declared
    // after the one it uses, so they are destroyed in the safe order.
    Testing::RecordingAudioDevice device(0, sdl.get());
    Engine::AudioMixer mixer(device);
    // The mixer is synced after every world step, so the device learns what the audio sources did
    // in that step. The constant true lets the call stand inside a condition.
    const auto frame = [&] {
        world.Step();
        mixer.Sync(world.world);
        return true;
    };
    // When done() holds, the wait ends without another frame. Otherwise frame() runs and its
    // negated true gives false, so the wait goes on.
    const auto stepUntil = [&](auto done) { return StepUntil([&] { return done() || !frame(); }); };
    // A set drops order and repeats: ten footsteps with the same text become one entry. It can
    // show that something was heard, but not how often or when.
    const auto calls = [&] { return std::set<std::string>(device.calls.begin(), device.calls.end()); };

    Engine::LogCapture log;
    world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
    ASSERT_TRUE(stepUntil([&] { return Engine::ScriptedInput::IsReady(world.world, "PlayButton"); }));
    EXPECT_THAT(calls(), Contains("music audio/music/MainMenu.ogg loop 1"));

    // Drops the menu's calls, so that what is collected next belongs to the battle.
    device.calls.clear();
    ASSERT_TRUE(Engine::ScriptedInput::Press(world.world, "PlayButton"));
    ASSERT_TRUE(stepUntil([&] { return Engine::ScriptedInput::IsReady(world.world, "RollButton"); }));
    // Three rolls of 150 frames each give the effects time to be heard. The presses in this loop
    // are not checked, so a roll after which no perk card can be pressed does not stop the script.
    for (int roll = 0; roll < 3; ++roll) {
        Engine::ScriptedInput::Press(world.world, "RollButton");
        for (int step = 0; step < 150; ++step) {
            frame();
        }
        Engine::ScriptedInput::Press(world.world, "PerkCard1");
    }
    const std::set<std::string> battle = calls();
    EXPECT_THAT(battle, Contains("music audio/music/Battle.ogg loop 1"));
    for (const char* effect : {"ClickOnRollButton", "RollDice", "FootStep"}) {
        EXPECT_THAT(battle, Contains(HasSubstr(std::string("audio/gameplay/") + effect + ".wav once")))
            << effect << " was not heard";
    }
    EXPECT_THAT(battle, Not(Contains(HasSubstr("failed")))) << "a sound the game started did not play";

    // What the settings screen's two switches do.
    auto* provider = Managements::Core::MainManager::ServiceProvider();
    auto* settings =
        Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::Setting::ISettingService>(
            provider);
    auto* events =
        Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
            provider);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(events, nullptr);
    settings->SetSfxValue(false);
    settings->SetMusicValue(false);
    // The music switch is announced by an event, while the effects switch needs none because
    // AudioSystem reads it at each play.
    Common::Extensions::EventExtension::BroadcastEvent<Common::Extensions::EEventType::OnMusicStateChanged>(
        *events, false);
    // Clearing after the broadcast does not lose the pause: the mixer is synced only inside
    // frame(), so "pause music" reaches the device during the loop below.
    device.calls.clear();
    for (int roll = 0; roll < 2; ++roll) {
        Engine::ScriptedInput::Press(world.world, "RollButton");
        for (int step = 0; step < 150; ++step) {
            frame();
        }
        Engine::ScriptedInput::Press(world.world, "PerkCard1");
    }
    EXPECT_THAT(calls(), Contains("pause music"));
    EXPECT_THAT(calls(), Not(Contains(HasSubstr("effect "))))
        << "an effect played with the sound switched off";
    EXPECT_TRUE(device.Music().paused);
#endif
}

TEST(GameSoundContentTest, AMissingOrDamagedSoundListLeavesTheGameSilentAndSaysWhy)
{
    // Three kinds of bad list: the empty text stands for no file at all, the second is not valid
    // JSON, and the third parses but has a number as its file and a negative length.
    for (const char* text :
         {"", "{ not json", R"({"Gameplay": [{"Id": "Heal", "File": 3, "Length": -1}]})"}) {
        SCOPED_TRACE(text);
        TestSupport::TempFolder assets;
        std::filesystem::create_directories(assets / "audio");
        // For the empty text only the folder exists, which makes this the missing file case and
        // not an empty file.
        if (*text != '\0') {
            std::ofstream(assets / "audio" / "AudioData.json") << text;
        }
        Engine::Resources::SetAssetFolder(assets.Path());
        Engine::Testing::CoreTestWorld world;
        // Capturing has to start before the audio content is built, because that is when the error
        // is logged.
        Engine::LogCapture log;
        auto& audio = Managements::Audio::AudioSystemContent::AddTo(Engine::SceneObject::Create("Startup"));
        // The asset folder is shared by the whole process. It is reset before the first assertion,
        // since a failed one leaves the test and later tests would otherwise look in the temporary
        // folder.
        Engine::Resources::ResetAssetFolder();
        ASSERT_NE(audio.MusicAudioSource(), nullptr);
        ASSERT_NE(audio.MusicAudioSource()->Clip(), nullptr);
        // An empty file name marks a clip that has no sound data to load.
        EXPECT_TRUE(
            audio.MusicAudioSource()->Clip()->file.empty()); // silent, but a clip to play for its length
        EXPECT_TRUE(log.Contains("The sound list", Engine::LogLevel::Error));
    }
}

} // namespace
