// A fixture for tests that run the whole game headless through its real scenes: a stepped container test
// world with the main scene registered, a fresh data folder (the one before put back afterwards), the
// shared generator seeded with 3, and the tutorial chain already behind the player (the splash hands over
// to the menu) unless the fixture is made for a first launch (WholeGameTest(FIRST_LAUNCH)). A test that needs other content or another seed overrides SetUp and
// TearDown. StepUntil steps the world until a condition holds; false once the guard (wall-clock time)
// has passed.
#pragma once

#include "engine/device/DataFolder.h"
#include "engine/random/Random.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"
#include "support/ContainerTestWorld.h"
#include "support/TutorialProgress.h"
#include "support/UtilTempFolder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace GameTest {

class WholeGameTest : public testing::Test
{
protected:
    static constexpr bool FIRST_LAUNCH = true;

    explicit WholeGameTest(bool firstLaunch = false) : _firstLaunch(firstLaunch) {}

    void SetUp() override
    {
        _previousDataFolder = Engine::DataFolder::Path();
        Engine::DataFolder::SetPath(temp.Path());
        Engine::Random::Shared().Seed(3);
        if (_firstLaunch) {
            FirstLaunch();
        } else {
            AfterTheTutorials(temp.Path());
        }
        Scenes::MainSceneBuilder::Register(world.world);
    }
    void TearDown() override
    {
        Managements::Core::MainManager::SetServiceProvider(nullptr);
        Engine::DataFolder::SetPath(_previousDataFolder);
        FirstLaunch();
    }

    template <class Condition>
    bool StepUntil(Condition done, std::chrono::seconds guard = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + guard;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            world.Step();
            std::this_thread::yield();
        }
        return true;
    }

    TestSupport::TempFolder temp;
    ContainerTest::TestWorld world;

private:
    bool _firstLaunch = false;
    std::filesystem::path _previousDataFolder;
};

} // namespace GameTest
