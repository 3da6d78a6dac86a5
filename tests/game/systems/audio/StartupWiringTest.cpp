// The first scene's start-up as the game runs it, seen from the services this test's subjects provide:
// the audio effects are the scene's AudioSystem and play on sources from the configured "AudioSource"
// pool, gated by the settings read from storage; the currency and wave services hold what a first launch
// holds and read the shipped stage sheet.
#include "engine/audio/AudioSource.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/systems/audio/AudioSystem.h"
#include "support/ContainerTestWorld.h"
#include "support/UtilTempFolder.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Managements::Core::MainManager;
using Voskari::DependencyInjection::Extensions::GetService;

class StartupWiringTest : public testing::Test
{
protected:
    // The data folder is a process-wide setting, so the old path is kept for TearDown. Pointing it
    // at a fresh temporary folder is what makes this a first launch. The scenes must be registered
    // here, before Start() loads one by name.
    void SetUp() override
    {
        _previousDataFolder = Engine::DataFolder::Path();
        Engine::DataFolder::SetPath(temp.Path());
        Scenes::MainSceneBuilder::Register(world.world);
    }
    void TearDown() override
    {
        // The provider is held statically and would outlast this test; it is cleared while the
        // world still exists, as members are destroyed only after TearDown.
        MainManager::SetServiceProvider(nullptr);
        Engine::DataFolder::SetPath(_previousDataFolder);
    }

    // Loads the first scene and steps until its start-up is done.
    bool Start()
    {
        // Capturing begins before the scene loads, so the line that ends the wait cannot be
        // missed.
        Engine::LogCapture log;
        world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
        // The wait is limited by real time and not by a number of steps; a start-up that never
        // finishes gives false after ten seconds instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!log.Contains("Start-up done")) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            world.Step();
        }
        world.Step();
        return true;
    }

    // Declared before the world, so the folder is removed only after the world is gone.
    TestSupport::TempFolder temp;
    ContainerTest::TestWorld world;

private:
    std::filesystem::path _previousDataFolder;
};

TEST_F(StartupWiringTest, TheFirstSceneWiresSoundsSettingsCurrencyAndStages)
{
    ASSERT_TRUE(Start());
    auto* provider = MainManager::ServiceProvider();
    ASSERT_NE(provider, nullptr);

    auto* audio = GetService<System::Audio::IAudioEffect>(provider);
    ASSERT_NE(audio, nullptr);
    // Comparing addresses shows that the service is the very component in the scene and not a
    // second instance.
    EXPECT_EQ(dynamic_cast<Managements::Audio::AudioSystem*>(audio),
              Engine::FindObjectOfType<Managements::Audio::AudioSystem>())
        << "the scene's own component";
    auto* settings = GetService<Services::Abstraction::Setting::ISettingService>(provider);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsSfxOn());
    EXPECT_TRUE(settings->IsMusicOn());

    // This sound has to play while effects are still on; the switch goes off just below, and the
    // next effect must then return null.
    Engine::AudioSource* source =
        audio->PlaySound(std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::Heal});
    ASSERT_NE(source, nullptr) << "a pooled source from \"AudioSource\"";
    EXPECT_TRUE(source->IsPlaying());
    settings->SetSfxValue(false);
    EXPECT_EQ(audio->PlayEnemyDamageSound("Bear"), nullptr);
    auto* music = dynamic_cast<Managements::Audio::AudioSystem*>(audio)->MusicAudioSource();
    ASSERT_NE(music, nullptr);
    // Turning off effects must leave the music running.
    EXPECT_TRUE(music->IsPlaying());

    auto* currency = GetService<Services::Abstraction::Economy::ICurrencyService>(provider);
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->GetCurrency(Common::Enums::ECurrencyType::Coin), 5);

    auto* waves = GetService<Services::Abstraction::IWaveService>(provider);
    ASSERT_NE(waves, nullptr);
    // A lower bound, so stages can be added to the sheet without touching this test.
    EXPECT_GE(waves->StageData().size(), 10u);
    EXPECT_EQ(waves->ChoosedStage(), 0);
    EXPECT_EQ(waves->GetSizeOfBoard(), glm::ivec2(3, 3));
    EXPECT_EQ(waves->GetStageName(0), "Goblin Woods");
}

} // namespace
