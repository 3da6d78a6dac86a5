// The gameplay scene: the battle, loaded additively over the first scene by the level service (its name is
// entry 0 of "LevelConfigData"). Its root objects, in order:
//   Level            LevelStartup, the level root; its list: Environment, TileRaycast, EnemyManager,
//                    GameManager, BattleCanvas, RollLog (the board and the dice manager are not on it: the
//                    turn loop initialises and sets them up, and makes the hero on the home tile)
//   BattleCamera     the main camera, above the board's near side, looking down at the board
//   UIEventSystem    pointer events for the battle interface
//   Environment      EnvironmentManager with one ground plate per environment
//   Board            MainBoard: the ring, tilted towards the camera
//   BattleCanvas     an overlay canvas (1080 x 1920 reference) with the battle interface (GameplayCanvas:
//                    RollButton, health, attack, turn banners, flash), the dice-sum fly text's parent and
//                    target, and the double banner
//   DiceManager      the dice manager with the two rest points below the board
//   TileRaycast      tile taps
//   EnemyManager     the waves' runner (its enemy stands behind the board's far side)
//   GameManager      the turn loop
//   RollLog          one log line per throw
// The layout is made for the largest board (6 x 6): the camera sees the whole ring with the dice below it
// in the portrait screen.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <string_view>

namespace Scenes {

class GameplaySceneBuilder
{
public:
    static constexpr std::string_view SCENE_NAME = "GameplayScene";
    static constexpr std::string_view LEVEL_OBJECT_NAME = "Level";
    static constexpr float BOARD_ANGLE = -12.0f;

    static void Build(Engine::Scene& scene);
    // Registers the gameplay scene (after the first scene, so at build index 1 in the game).
    static void Register(Engine::World& world);
};

} // namespace Scenes
