// A lost battle through the real scenes, headless and seeded: the game starts on a copy of its content
// whose first stage holds an enemy the base hero cannot beat, with coins for two revives in the wallet.
// Each death shows the lose screen once; a paid revive costs 50 coins the first time and 75 the second
// (first stage, one revive already paid) and brings the hero back to full health.
#include "engine/assets/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/scenes/GameplaySceneBuilder.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/ui/screen/LoseScreen.h"
#include "support/WholeGameTestScene.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Common::Enums::ECurrencyType;

constexpr std::int32_t WALLET = 200;

class LostBattleTest : public GameTest::WholeGameTest
{
protected:
    void SetUp() override
    {
        _previousDataFolder = Engine::DataFolder::Path();
        fs::create_directories(temp.Path() / "data");
        Engine::DataFolder::SetPath(temp.Path() / "data");
        // The game's own content, with the first stage's enemy made too strong for a hero without upgrades.
        const fs::path assets = temp.Path() / "assets";
        fs::copy(Engine::Resources::AssetFolder(), assets, fs::copy_options::recursive);
        const fs::path sheet = assets / "tables" / "StagedataCollection.json";
        nlohmann::ordered_json stages = nlohmann::ordered_json::parse(std::ifstream(sheet));
        for (auto& row : stages["Items"]) {
            if (row["stage"] == 0) {
                row["hp"] = 100000;
                row["damage"] = 60;
            }
        }
        std::ofstream(sheet) << stages.dump();
        Engine::Resources::SetAssetFolder(assets);
        GameTest::AfterTheTutorials(temp.Path() / "data");
        Engine::Random::Shared().Seed(5);
        Scenes::MainSceneBuilder::Register(world.world);
    }
    void TearDown() override
    {
        Managements::Core::MainManager::SetServiceProvider(nullptr);
        Engine::Resources::ResetAssetFolder();
        Engine::DataFolder::SetPath(_previousDataFolder);
        GameTest::FirstLaunch();
    }

    // start the battle: from start-up to the menu, whose Play starts the first stage.
    void StartTheBattle(const Engine::LogCapture& log)
    {
        world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
        ASSERT_TRUE(StepUntil([&] { return Engine::ScriptedInput::IsReady(world.world, "PlayButton"); }));
        ASSERT_TRUE(Engine::ScriptedInput::Press(world.world, "PlayButton"));
        ASSERT_TRUE(StepUntil([&] { return log.Contains("Level: GameplayScene render settings applied."); }));
    }

    // A lost battle takes longer than a start-up: a longer guard by default.
    template <class Condition>
    bool StepUntil(Condition done, std::chrono::seconds guard = std::chrono::seconds(60))
    {
        return WholeGameTest::StepUntil(done, guard);
    }

    bool ReviveOffered()
    {
        Engine::SceneObject* button = Engine::ScriptedInput::FindWidget(world.world, "ReviveButton");
        return button != nullptr && button->ActiveInHierarchy();
    }

    // Rolls (and takes the first card whenever a card screen is up) until the lose screen offers the revive;
    // false when it never comes or does not stay up.
    bool PlayUntilTheLoseScreen()
    {
        for (int frame = 0; frame < 60000 && !ReviveOffered(); ++frame) {
            if (frame % 50 == 0) {
                Engine::ScriptedInput::Press(world.world, "RollButton");
                Engine::ScriptedInput::Press(world.world, "PerkCard1");
            }
            world.Step();
        }
        for (int frame = 0; frame < 200; ++frame) {
            if (!ReviveOffered()) {
                return false;
            }
            world.Step();
        }
        return true;
    }

private:
    fs::path _previousDataFolder;
};

TEST_F(LostBattleTest, EachDeathShowsTheLoseScreenOnceAndRevivesCostFiftyThenSeventyFive)
{
    Engine::LogCapture log;
    StartTheBattle(log);
    auto* provider = Managements::Core::MainManager::ServiceProvider();
    auto* currency = Voskari::DependencyInjection::Extensions::GetService<
        Services::Abstraction::Economy::ICurrencyService>(provider);
    ASSERT_NE(currency, nullptr);
    currency->AddCurrency(ECurrencyType::Coin, WALLET - currency->GetCurrency(ECurrencyType::Coin));

    auto* hero = world.world.FindObjectOfType<Managements::Gameplay::Hero>();
    ASSERT_NE(hero, nullptr);
    const std::int32_t fullHealth = hero->GetFullHealth();

    const std::int32_t prices[] = {50, 75};
    std::int32_t coins = WALLET;
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death == 0 ? "first death" : "second death");
        ASSERT_TRUE(PlayUntilTheLoseScreen());
        EXPECT_TRUE(hero->IsDead());
        auto* screen = world.world.FindObjectOfType<UI::Screen::LoseScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ReviveCost(), prices[death]);
        coins = currency->GetCurrency(ECurrencyType::Coin);

        ASSERT_TRUE(Engine::ScriptedInput::Press(world.world, "ReviveButton"));
        // The press goes through the input layer in a later frame, like a touch.
        ASSERT_TRUE(StepUntil([&] { return currency->GetCurrency(ECurrencyType::Coin) != coins; },
                              std::chrono::seconds(5)));
        EXPECT_EQ(currency->GetCurrency(ECurrencyType::Coin), coins - prices[death]);
        EXPECT_FALSE(hero->IsDead());
        EXPECT_EQ(hero->Health(), fullHealth);
        ASSERT_TRUE(StepUntil([this] { return !ReviveOffered(); }));
    }
    EXPECT_FALSE(log.Contains("Stage 1 won"));
}

} // namespace
