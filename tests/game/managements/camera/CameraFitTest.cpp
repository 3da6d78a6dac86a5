// The battle camera's fit: the tablet rule, the fit distance, and the content: for every stage's board the
// data object gives a box that puts the whole ring, the enemy and the dice in the portrait view, between the
// roll button at the bottom and the wave bar at the top.
#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/managements/camera/CameraFitBoundingBox.h"
#include "game/managements/camera/CameraFitData.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"
#include "game/scenes/GameplaySceneBuilder.h"
#include "morvessa/stagedata/generated/StagedataCollection.h"
#include "support/CoreTestWorld.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using Managements::CameraSystems::BoardCameraFit;
using Managements::CameraSystems::CameraFitBoundingBox;
using Managements::CameraSystems::CameraFitData;

TEST(CameraFit, ATabletIsAtLeast1536By2048InEitherOrientation)
{
    struct Case
    {
        int width;
        int height;
        bool tablet;
    };
    for (const Case& c : {Case{1536, 2048, true}, Case{2048, 1536, true}, Case{1535, 2048, false},
                          Case{2048, 1535, false}, Case{1536, 2047, false}, Case{1080, 1920, false},
                          Case{2732, 2048, true}}) {
        EXPECT_EQ(CameraFitBoundingBox::IsTablet(c.width, c.height), c.tablet) << c.width << " x " << c.height;
    }
}

TEST(CameraFit, TheBoxSphereFitsTheNarrowerHalfAngleAndTheCameraBacksOffAlongItsView)
{
    Engine::Testing::CoreTestWorld world;
    // A unit cube's sphere (radius √3 + 1) in a square view: both half angles are 30°.
    EXPECT_NEAR(CameraFitBoundingBox::FitDistance(Engine::Vector3(-1.0f), Engine::Vector3(1.0f), 1.0f, 60.0f, 1.0f,
                                                  false),
                (std::sqrt(3.0f) + 1.0f) / 0.5f, 1e-4f);
    // Portrait: the horizontal half angle atan(0.5625 · tan 30°) decides; a tablet stands 1.2 times further.
    const float portrait = CameraFitBoundingBox::FitDistance(Engine::Vector3(-1.0f), Engine::Vector3(1.0f), 1.0f,
                                                             60.0f, 0.5625f, false);
    EXPECT_NEAR(portrait, (std::sqrt(3.0f) + 1.0f) / std::sin(std::atan(0.5625f * std::tan(glm::radians(30.0f)))),
                1e-3f);
    EXPECT_NEAR(CameraFitBoundingBox::FitDistance(Engine::Vector3(-1.0f), Engine::Vector3(1.0f), 1.0f, 60.0f,
                                                  0.5625f, true),
                1.2f * portrait, 1e-3f);

    Engine::SceneObject& cameraObject = world.GetWorld().CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(40.0f);
    cameraObject.GetTransform().SetPosition(Engine::Vector3(0.0f, 10.0f, -10.0f));
    cameraObject.GetTransform().LookAt(Engine::Vector3(0.0f));
    const Engine::Vector3 forward = cameraObject.GetTransform().Forward();
    Engine::SceneObject& fitObject = world.GetWorld().CreateObject("Fit");
    fitObject.SetActive(false);
    auto& fit = fitObject.AddComponent<CameraFitBoundingBox>();
    fit.SetCamera(&camera);
    fit.SetBox(Engine::Vector3(1.0f, 0.0f, 1.0f), Engine::Vector3(3.0f, 2.0f, 3.0f));
    fitObject.SetActive(true); // fits when it wakes

    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60.0f);
    const float distance = CameraFitBoundingBox::FitDistance(Engine::Vector3(1.0f, 0.0f, 1.0f),
                                                             Engine::Vector3(3.0f, 2.0f, 3.0f), 1.0f, 60.0f,
                                                             camera.Aspect(), false);
    const Engine::Vector3 expected = Engine::Vector3(2.0f, 1.0f, 2.0f) - distance * forward;
    EXPECT_NEAR(glm::length(cameraObject.GetTransform().Position() - expected), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(cameraObject.GetTransform().Forward() - forward), 0.0f, 1e-5f) << "direction kept";
}

// Where the battle scene puts things: the ring's cells 2.25 (x) by 1.85 (z) apart around the board root,
// tilted by the board angle and moved 0.3 along z; tiles about 2 by 1.6; the enemy standing 5 beyond the
// enemy manager at z 3.5 with its health bar 3.8 high; the dice 1.2 either side of (0, 0.5, -8.2); the camera looking
// from (0, 25.6, -18.8) at (0, 0, 2.4).
Engine::Vector3 OnBoard(Engine::Vector3 point)
{
    const Engine::Quaternion tilt =
        glm::angleAxis(glm::radians(Scenes::GameplaySceneBuilder::BOARD_ANGLE), Engine::Vector3(1.0f, 0.0f, 0.0f));
    return tilt * point + Engine::Vector3(0.0f, 0.0f, 0.3f);
}

TEST(CameraFit, EveryStageBoardHasABoxThatShowsTheRingTheEnemyAndTheDice)
{
    Engine::Testing::CoreTestWorld world;
    Engine::Screen::SetSize(540, 960);
    const Engine::Result<std::string> fitText = Engine::Resources::LoadText(CameraFitData::ASSET_NAME);
    ASSERT_TRUE(fitText) << fitText.ErrorMessage();
    CameraFitData data;
    ASSERT_TRUE(Engine::Json::ReadInto(*fitText, data));
    const Engine::Result<std::string> stageText = Engine::Resources::LoadText("StagedataCollection");
    ASSERT_TRUE(stageText) << stageText.ErrorMessage();
    Tabulor::Generated::StagedataCollection stages;
    ASSERT_TRUE(stages.ReadJson(*stageText));

    std::set<std::pair<int, int>> boards;
    for (const auto& row : stages.GetItems()) {
        if (row.row != 0 && row.column != 0) {
            boards.emplace(row.row, row.column);
        }
    }
    ASSERT_FALSE(boards.empty());
    const float enemyZ = 3.5f + Managements::Gameplay::Enemy::EnemyManager::SPAWN_OFFSET_Z;
    for (const auto& [rows, columns] : boards) {
        SCOPED_TRACE(fmt::format("board {0} x {1}", rows, columns));
        const BoardCameraFit* entry = data.ForBoard(rows, columns);
        ASSERT_NE(entry, nullptr) << "no camera box for this board in CameraFitData";
        EXPECT_GT(entry->_ambientSpeed, 0.0f);
        EXPECT_GT(entry->_ambientLifetime, 0.0f);

        Engine::SceneObject& cameraObject = world.GetWorld().CreateObject("BattleCamera");
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        cameraObject.GetTransform().SetPosition(Engine::Vector3(0.0f, 25.6f, -18.8f));
        cameraObject.GetTransform().LookAt(Engine::Vector3(0.0f, 0.0f, 2.4f));
        Engine::SceneObject& fitObject = world.GetWorld().CreateObject("Fit");
        fitObject.SetActive(false);
        auto& fit = fitObject.AddComponent<CameraFitBoundingBox>();
        fit.SetCamera(&camera);
        fit.SetBox(entry->_boxMin.ToVector(), entry->_boxMax.ToVector());
        fitObject.SetActive(true);

        const float halfX = 2.25f * static_cast<float>(rows - 1) / 2.0f + 1.0f;
        const float halfZ = 1.85f * static_cast<float>(columns - 1) / 2.0f + 0.8f;
        const std::pair<const char*, Engine::Vector3> points[] = {
            {"ring near left", OnBoard(Engine::Vector3(-halfX, 0.1f, -halfZ))},
            {"ring near right", OnBoard(Engine::Vector3(halfX, 0.1f, -halfZ))},
            {"ring far left", OnBoard(Engine::Vector3(-halfX, 0.1f, halfZ))},
            {"ring far right", OnBoard(Engine::Vector3(halfX, 0.1f, halfZ))},
            {"enemy feet", Engine::Vector3(0.0f, 0.0f, enemyZ)},
            {"enemy health bar", Engine::Vector3(0.0f, 3.8f, enemyZ)},
            {"left die", Engine::Vector3(-1.7f, 0.0f, -8.9f)},
            {"right die", Engine::Vector3(1.7f, 0.0f, -8.9f)},
        };
        for (const auto& [what, world_point] : points) {
            const Engine::Vector3 view = camera.WorldToViewportPoint(world_point);
            EXPECT_GT(view.z, 0.0f) << what;
            EXPECT_GE(view.x, 0.03f) << what;
            EXPECT_LE(view.x, 0.97f) << what;
            // Above the roll button (its top at 260 of 1920) and below the wave bar (its foot at 470 from the top).
            EXPECT_GE(view.y, 260.0f / 1920.0f) << what;
            EXPECT_LE(view.y, 1.0f - 470.0f / 1920.0f) << what;
        }
        Engine::Destroy(&cameraObject);
        Engine::Destroy(&fitObject);
        world.Step(1);
    }
    Engine::Screen::Reset();
}

} // namespace
