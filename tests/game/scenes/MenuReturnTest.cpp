// Two consecutive returns to the main menu through the real first scene: each return builds a new
// container and a new menu, and whatever outlives the reload (the static chosen stage, the screens'
// locator, a kept splash) holds nothing of the container it came from, so the old container is released and
// the new menu works (its Play starts the level again).
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/ScriptedInput.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/GameplaySceneBuilder.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/ui/screen/mainmenu/MainMenuScreen.h"
#include "support/WholeGameTestScene.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using UI::Screen::MainMenu::MainMenuScreen;

class MenuReturnTest : public GameTest::WholeGameTest
{
protected:
    bool MenuReady()
    {
        return StepUntil([this] { return Engine::ScriptedInput::IsReady(world.world, "PlayButton"); });
    }

    bool InBattle()
    {
        return StepUntil(
            [this] { return world.world.FindScene(Scenes::GameplaySceneBuilder::SCENE_NAME) != nullptr; });
    }
};

TEST_F(MenuReturnTest, TwoReturnsToTheMenuEachReleaseTheOldContainerAndLeaveOneWorkingMenu)
{
    world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
    ASSERT_TRUE(MenuReady());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        std::weak_ptr<Voskari::DependencyInjection::Abstraction::IServiceProvider> before =
            Managements::Core::MainManager::ServiceProvider()->weak_from_this();
        ASSERT_FALSE(before.expired());
        ASSERT_TRUE(Engine::ScriptedInput::Press(world.world, "PlayButton"));
        ASSERT_TRUE(InBattle());
        EXPECT_EQ(MainMenuScreen::ChoosedStage(), 0);

        auto* levels = Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::ILevelService>(
            before.lock().get());
        ASSERT_NE(levels, nullptr);
        levels->BackToMenu();
        ASSERT_TRUE(MenuReady());
        EXPECT_EQ(world.world.FindScene(Scenes::GameplaySceneBuilder::SCENE_NAME), nullptr);

        // The new container serves the screens; the old one is gone, held by nothing that outlived it.
        auto* provider = Managements::Core::MainManager::ServiceProvider();
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(Voskari::UIDomain::Core::BaseScreenItem::ServiceProvider(), provider);
        EXPECT_TRUE(before.expired()) << "the container of the level just left is still held";
        EXPECT_EQ(world.world.FindObjectsOfType<MainMenuScreen>(true).size(), 1u);
        auto* menu = world.world.FindObjectOfType<MainMenuScreen>();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->AreaDatas().empty());
        EXPECT_EQ(MainMenuScreen::ChoosedStage(), 0) << "the static chosen stage survives the reload";
    }
}

} // namespace
