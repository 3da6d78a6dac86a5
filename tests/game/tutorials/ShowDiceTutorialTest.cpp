// The dice step, which the shipped chain leaves out (the battle never asks for a dice click): each throw adds
// a stopped callback to every die, yet the hole over the dice shows once; the dice click completes the step
// and closes the overlay.
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/managements/gameplay/dice/RiggedDice.h"
#include "game/services/core/LocationService.h"
#include "game/templates/GameplayTemplates.h"
#include "game/templates/TutorialTemplates.h"
#include "game/tutorials/TutorialTestWorld.h"
#include "game/tutorials/TutorialUi.h"

#include <gtest/gtest.h>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Gameplay::RiggedDice;

TEST(ShowDiceTutorialTest, TheHoleOverTheDiceShowsOnceAndTheDiceClickCompletesTheStep)
{
    TutorialTest::World game;
    Engine::World& scene = game.world.GetWorld();
    Templates::GameplayTemplates::Register(scene);
    Templates::TutorialTemplates::Register(scene);
    UI::Tutorial::TutorialUi& overlay = Templates::TutorialTemplates::AddTutorialUi(scene);
    Engine::SceneObject& eye = scene.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Engine::Camera>();
    eye.GetTransform().SetPosition(Engine::Vector3(0.0f, 0.5f, -10.0f));
    Services::Core::LocationService location;
    game.upgrade.provider->Add<Services::Abstraction::ILocationService>(&location);
    std::vector<RiggedDice*> dice;
    for (const float x : {-1.0f, 1.0f}) {
        Engine::SceneObject* object = scene.Templates().Instantiate("RiggedDice");
        ASSERT_NE(object, nullptr);
        object->GetTransform().SetPosition(Engine::Vector3(x, 0.5f, 0.0f));
        auto* die = object->GetComponent<RiggedDice>();
        die->SetHomePosition(Engine::Vector3(x, 0.5f, 0.0f));
        location.AddRiggedDice(*die);
        dice.push_back(die);
    }
    game.levels.battleShowing = true;
    auto& service =
        game.Start({TutorialTest::Step("Dice", "ShowDiceTutorial", true, {{"Tutorial_Dice", "Tap a die"}})});
    service.SetTutorialUI(&overlay);
    game.world.Step(2);

    for (int throwCount = 0; throwCount < 2; ++throwCount) {
        // As the dice manager does: the throw, then its announcement.
        for (RiggedDice* die : dice) {
            die->ThrowDice({}, {}, 3, nullptr, nullptr);
        }
        EventExtension::BroadcastEvent<EEventType::OnDiceThrowed>(game.upgrade.bus);
        for (int frame = 0; frame < 250 && !(dice[0]->HasStopped() && dice[1]->HasStopped()); ++frame) {
            game.world.Step();
        }
        ASSERT_TRUE(dice[0]->HasStopped() && dice[1]->HasStopped());
        game.world.Step(2);
        EXPECT_EQ(overlay.HoleCount(), 1u) << "throw " << throwCount;
    }
    EXPECT_TRUE(overlay.IsTextShown());
    EventExtension::BroadcastEvent<EEventType::OnClickDice>(game.upgrade.bus);
    EXPECT_TRUE(service.IsTutorialDone("Dice"));
    game.world.Step(1);
    EXPECT_EQ(overlay.HoleCount(), 0u);
    EXPECT_FALSE(overlay.BlockGameplay());
}

} // namespace
