// The battle's haptic pops through the whole game: a turn (the hero's shot, the enemy's attack on him)
// vibrates the device while the settings allow it, and nothing does once the player has switched it off.
#include "engine/device/StandInVibrator.h"
#include "engine/scene/World.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/services/abstraction/ISettingService.h"
#include "support/WholeGameTestScene.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BattleHapticsTest : public GameTest::WholeGameTest
{
protected:
    void SetUp() override
    {
        GameTest::WholeGameTest::SetUp();
        auto vibrator = std::make_unique<Engine::Device::StandInVibrator>();
        _vibrator = vibrator.get();
        Engine::Device::Vibrator::SetCurrent(std::move(vibrator));
    }
    void TearDown() override
    {
        GameTest::WholeGameTest::TearDown();
        Engine::Device::Vibrator::SetCurrent(nullptr);
    }

    // Presses Roll when it is offered and steps until the turn has come back to the player.
    bool PlayATurn()
    {
        if (!StepUntil([this] { return Engine::ScriptedInput::IsReady(world.world, "RollButton"); })) {
            return false;
        }
        Engine::ScriptedInput::Press(world.world, "RollButton");
        for (int frame = 0; frame < 5; ++frame) {
            world.Step();
        }
        return StepUntil([this] {
            Engine::ScriptedInput::Press(world.world, "PerkCard1");
            return Engine::ScriptedInput::IsReady(world.world, "RollButton");
        });
    }

    Engine::Device::StandInVibrator* _vibrator = nullptr;
};

TEST_F(BattleHapticsTest, ATurnVibratesWhileTheSwitchIsOnAndStaysStillOnceItIsOff)
{
    world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
    ASSERT_TRUE(StepUntil([this] { return Engine::ScriptedInput::IsReady(world.world, "PlayButton"); }));
    ASSERT_TRUE(Engine::ScriptedInput::Press(world.world, "PlayButton"));
    ASSERT_TRUE(PlayATurn());
    EXPECT_FALSE(_vibrator->Requests().empty()) << "a turn gives no pop";
    for (const auto& request : _vibrator->Requests()) {
        EXPECT_EQ(request.milliseconds, 50);
    }

    auto* settings = Voskari::DependencyInjection::Extensions::GetService<
        Services::Abstraction::Setting::ISettingService>(Managements::Core::MainManager::ServiceProvider());
    ASSERT_NE(settings, nullptr);
    settings->SetVibrateValue(false);
    _vibrator->Clear();
    ASSERT_TRUE(PlayATurn());
    EXPECT_TRUE(_vibrator->Requests().empty());
}

} // namespace
