/*
 * Plays the way from start-up to the first roll in the whole game, without replacing the scenes.
 * Presses go in through the scripted input, and log lines tell when the level is ready and when a
 * roll has been made. After that the test looks up the live objects in the world and checks the
 * board, the saved placements, the registered dice and camera, and the tile on which the hero's
 * walk ends. The order matters, since each stage needs the one before it to have finished.
 */
#include "game/scenes/GameplaySceneBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/gameplay/RollLog.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/dice/DiceManager.h"
#include "game/managements/gameplay/dice/RiggedDice.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/services/abstraction/ILocationService.h"
#include "support/WholeGameTestScene.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Managements::Gameplay::ETileType;

class GameplaySceneTest : public GameTest::WholeGameTest
{
protected:
    // Steps until the line is in the log; false after the guard.
    bool StepUntilLogged(const Engine::LogCapture& log, std::string_view text)
    {
        // The log is held by reference and read again after each step, so the capture has to
        // outlive the call.
        return StepUntil([&log, text] { return log.Contains(text); });
    }
};

TEST_F(GameplaySceneTest, StartUpOpensTheMenuWhosePlayGoesOnToStageOneWhoseBoardAndDiceAnswerTheRollButton)
{
    // Opened before the scene loads, so that lines written during start-up can be found later.
    Engine::LogCapture log;
    world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
    // The limit is real time, not frames, and the yield lets other threads run between steps. If
    // the time runs out the loop merely ends, and the press below reports the failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Engine::ScriptedInput::IsReady(world.world, "PlayButton") && std::chrono::steady_clock::now() < deadline) {
        world.Step();
        std::this_thread::yield();
    }
    EXPECT_EQ(world.world.FindScene(Scenes::GameplaySceneBuilder::SCENE_NAME), nullptr) << "the menu comes first";
    ASSERT_TRUE(Engine::ScriptedInput::Press(world.world, "PlayButton"));
    // This line serves as the sign that the level is built; the lookups that follow rely on it.
    ASSERT_TRUE(StepUntilLogged(log, "Level: GameplayScene render settings applied."));
    ASSERT_NE(world.world.FindScene(Scenes::GameplaySceneBuilder::SCENE_NAME), nullptr);

    // Stage 1: a 3 x 3 ring with the home tile and the stage's bag of five action tiles.
    auto* board = world.world.FindObjectOfType<Managements::Gameplay::MainBoard>();
    ASSERT_NE(board, nullptr);
    // A 3 x 3 square without its centre has 8 tiles. It is asserted because the modulo further
    // down counts on a ring of 8.
    ASSERT_EQ(board->TileCount(), 8);
    int actionTiles = 0;
    for (int index = 0; index < board->TileCount(); ++index) {
        const auto* action = board->GetTileBuyIndex(index)->ActionTile();
        // A tile may have no action at all, and the home tile has one that does not belong to the
        // bag, so both are left out of the five.
        actionTiles += action != nullptr && action->TileType != ETileType::Home ? 1 : 0;
    }
    EXPECT_EQ(actionTiles, 5);
    bool saved = false;
    // Searches the whole temporary folder, so the check depends on the file's name and not on
    // where it is stored.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
        saved |= entry.path().filename() == "tiDMo.bin";
    }
    EXPECT_TRUE(saved) << "the placements are saved at once";

    // The registry knows the dice and the level's camera.
    auto* provider = Managements::Core::MainManager::ServiceProvider();
    auto* location =
        Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::ILocationService>(provider);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->RiggedDice().size(), 2u);
    ASSERT_NE(location->CameraTransform(), nullptr);
    EXPECT_EQ(location->CameraTransform()->Owner().Name(), "BattleCamera");

    ASSERT_TRUE(Engine::ScriptedInput::Press(world.world, "RollButton"));
    // The press takes effect in later frames, so the roll is awaited through its log line before
    // the dice are read.
    ASSERT_TRUE(StepUntilLogged(log, "Roll 1: "));
    auto* rolls = world.world.FindObjectOfType<Managements::Gameplay::RollLog>();
    ASSERT_NE(rolls, nullptr);
    EXPECT_EQ(rolls->Rolls(), 1);
    auto* dice = world.world.FindObjectOfType<Managements::Gameplay::DiceManager>();
    ASSERT_NE(dice, nullptr);
    EXPECT_NE(dice->Dice1()->GetVisibleNumber(), dice->Dice2()->GetVisibleNumber()) << "no pairs in stage 1";
    // 6 is the home tile's index and the ring wraps after 8. With dice of 3 and 4 the walk ends on
    // (6 + 7) % 8 = 5.
    const int target = (6 + dice->DiceSum()) % 8;
    // The collider being on is taken as the mark of the outlined tile.
    EXPECT_TRUE(board->GetTileBuyIndex(target)->IsColliderOn()) << "the walk from home ends on the outlined tile";
}

} // namespace
