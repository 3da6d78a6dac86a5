// Focus shots: two queued targets play on the focus cameras in turn with rising priorities, each callback
// at its time, and the end callbacks run in order after the priorities are back; a cancel ends it at once;
// a handler destroyed mid-shot ends its routine quietly.
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/managements/camera/CameraFocusHandler.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Managements::Camera::CameraFocusHandler;
using Managements::Camera::FocusTarget;

// Builds a handler with a player camera, two focus cameras and a brain, and leaves it with its
// priorities reset. The task runner must be in the provider before Initialize receives it, and the
// parts are set before that as well.
class CameraFocusHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider->Add<Voskari::TaskDomain::Abstraction::ITaskRunner>(&tasks);
        player = &world.GetWorld().CreateObject("Player").AddComponent<Engine::VirtualCamera>();
        for (const char* name : {"FocusA", "FocusB"}) {
            focus.push_back(&world.GetWorld().CreateObject(name).AddComponent<Engine::VirtualCamera>());
        }
        brain = &world.GetWorld().CreateObject("Brain").AddComponent<Engine::CameraBrain>();
        handler = &world.GetWorld().CreateObject("Focus").AddComponent<CameraFocusHandler>();
        handler->SetParts(player, focus, brain, 1.0f, 0.5f);
        handler->Initialize(provider.get());
        handler->ResetCameraPriority();
    }

    // The callbacks run long after this function has returned, so they hold their own copy of the
    // name; the journal is reached through the fixture.
    FocusTarget Shot(Engine::SceneObject& target, const std::string& name, float blend)
    {
        FocusTarget shot;
        shot.Target = Engine::Ref<Engine::SceneObject>(&target);
        shot.OnFocusReached = [this, name] { journal.push_back("reached " + name); };
        shot.OnFocusEnd = [this, name] { journal.push_back("end " + name); };
        shot.CustomBlend = blend;
        return shot;
    }

    Engine::Testing::CoreTestWorld world;
    // Its initialiser uses world, so it has to be declared after it.
    Voskari::TaskDomain::Core::TaskSystem& tasks =
        world.GetWorld().CreateObject("TaskSystem").AddComponent<Voskari::TaskDomain::Core::TaskSystem>();
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    Engine::VirtualCamera* player = nullptr;
    std::vector<Engine::VirtualCamera*> focus;
    Engine::CameraBrain* brain = nullptr;
    CameraFocusHandler* handler = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CameraFocusHandlerTest, QueuedShotsPlayInTurnAndTheEndCallbacksFollowTheReset)
{
    Engine::SceneObject& hero = world.GetWorld().CreateObject("Hero");
    Engine::SceneObject& enemy = world.GetWorld().CreateObject("Enemy");
    handler->FocusOnTarget(Shot(hero, "hero", 0.0f));
    handler->FocusOnTarget(Shot(enemy, "enemy", 0.0f));
    // No frame has passed yet: the first shot takes hold within the call, while the second waits
    // and leaves the first camera on the hero.
    EXPECT_TRUE(handler->IsFocusing());
    EXPECT_EQ(player->Priority(), CameraFocusHandler::LOWEST_CAMERA_PRIORITY);
    EXPECT_EQ(focus[0]->Follow(), &hero.GetTransform());
    EXPECT_EQ(focus[0]->Priority(), 1);

    world.Step(30); // 0.6 s: past the transition delay
    EXPECT_EQ(journal, (std::vector<std::string>{"reached hero"}));
    world.Step(60); // the hold of 1 s, then the second shot on the other camera
    EXPECT_EQ(focus[1]->LookAt(), &enemy.GetTransform());
    EXPECT_EQ(focus[1]->Priority(), 2);
    // Another 2.4 s at 0.02 s a step, enough for the second shot's delay and hold to run out.
    world.Step(120);
    EXPECT_FALSE(handler->IsFocusing());
    EXPECT_EQ(player->Priority(), CameraFocusHandler::HIGHEST_CAMERA_PRIORITY);
    EXPECT_EQ(focus[1]->Priority(), CameraFocusHandler::LOWEST_CAMERA_PRIORITY);
    EXPECT_EQ(focus[1]->Follow(), nullptr);
    // The hero's end callback waits until the enemy's shot is over too, so no end entry stands
    // between the two reached entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"reached hero", "reached enemy", "end hero", "end enemy"}));
}

TEST_F(CameraFocusHandlerTest, CancelAndDestructionEndTheShotsQuietly)
{
    Engine::SceneObject& hero = world.GetWorld().CreateObject("Hero");
    handler->FocusOnTarget(Shot(hero, "hero", 0.0f));
    // Cancelled before the first step, so neither the reached nor the end callback may run. The
    // 200 steps after it, 4 s, outlast a whole shot and would show a late one.
    handler->CancelFocus();
    world.Step(200);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(player->Priority(), CameraFocusHandler::HIGHEST_CAMERA_PRIORITY);

    handler->FocusOnTarget(Shot(hero, "hero", 0.0f));
    // Five steps are 0.1 s, well inside the transition delay, so the shot is under way but has not
    // reached its target.
    world.Step(5);
    // The task system sits on another object and lives on, so steps keep running after the handler
    // has gone; the handler pointer must not be used from here on.
    Engine::Destroy(&handler->Owner());
    world.Step(200);
    EXPECT_TRUE(journal.empty()) << "a destroyed handler's shot calls nothing";
}

} // namespace
