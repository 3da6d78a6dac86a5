#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/managements/core/MainConfiguration.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/core/Startup.h"
#include "support/ContainerTestWorld.h"
#include "support/UtilTempFolder.h"
#include "voskari/dependency_injection/core/ServiceCollectionEnumerator.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/storage_system/abstraction/IStorageConfig.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace {

using Managements::Core::MainConfiguration;
using Managements::Core::MainManager;
using Managements::Core::Startup;
using Voskari::DependencyInjection::Core::ServiceCollection;
using Voskari::DependencyInjection::Core::ServiceCollectionEnumerator;
using Voskari::DependencyInjection::Extensions::FullName;
using Voskari::DependencyInjection::Extensions::GetService;

// What one build of the start-up list made: the records' types with whether each exists, the order of the
// initialisation step, and the property MainConfiguration.Manager.
struct Outcome
{
    std::vector<std::string> records;
    std::vector<std::string> initialised;
    bool managerInjected = false;
};

Outcome Observe(ServiceCollection& collection, MainManager& manager,
                const std::vector<std::type_index>& initOrder)
{
    Outcome outcome;
    for (std::size_t record = 0; record < collection.RecordCount(); ++record) {
        const std::type_index type = collection.RecordType(record);
        outcome.records.push_back(FullName(type) + (collection.RecordInstance(type) ? " made" : " missing"));
    }
    for (const std::type_index& type : initOrder)
        outcome.initialised.push_back(FullName(type));
    auto* config = dynamic_cast<MainConfiguration*>(
        GetService<Voskari::StorageSystem::Abstraction::IStorageConfig>(collection.Provider().get()));
    outcome.managerInjected = config != nullptr && config->RoutineComponent() == &manager;
    return outcome;
}

TEST(StartupFrameSteppedTest, TheFrameSteppedBuildOfTheStartUpListMatchesTheOneShotBuild)
{
    TestSupport::TempFolder temp;
    const auto previousDataFolder = Engine::DataFolder::Path();
    Engine::DataFolder::SetPath(temp.Path());
    ContainerTest::TestWorld world;
    Engine::LogCapture quiet; // the bare test scene lacks the game's templates
    Outcome oneShot;
    Outcome stepped;
    {
        Engine::SceneObject& object = world.world.CreateObject("Startup");
        MainManager& manager = object.AddComponent<MainManager>();
        ServiceCollection collection{std::string(Startup::INIT_METHOD_NAME)};
        Startup::RegisterServices(collection, object);
        std::vector<std::type_index> order;
        collection.SetInitializationObserver([&order](std::type_index type) { order.push_back(type); });
        auto build = collection.Build();
        ASSERT_TRUE(world.RunUntilComplete(build));
        ASSERT_TRUE(build.IsSucceeded()) << Engine::DescribeError(build.Error());
        oneShot = Observe(collection, manager, order);
        MainManager::SetServiceProvider(nullptr);
    }
    {
        Engine::SceneObject& object = world.world.CreateObject("Startup");
        MainManager& manager = object.AddComponent<MainManager>();
        ServiceCollectionEnumerator enumerator{std::string(Startup::INIT_METHOD_NAME)};
        Startup::RegisterServices(enumerator.Registrations(), object);
        std::vector<std::type_index> order;
        enumerator.Registrations().SetInitializationObserver(
            [&order](std::type_index type) { order.push_back(type); });
        // The frames the build must let pass whatever its loadings take: the records' scan (51 a frame, then
        // one more), at least one singleton creation, and the injection (51 records a frame). A creation
        // also makes the dependencies not made yet in the same frame, so the frame count does not follow
        // the number of implementations.
        const auto records = static_cast<std::int64_t>(enumerator.Registrations().RecordCount());
        const std::int64_t leastFrames =
            2 * (records / static_cast<std::int64_t>(ServiceCollectionEnumerator::RECORDS_PER_FRAME)) + 2;
        bool done = false;
        const std::int64_t start = world.Frame();
        manager.StartRoutine(enumerator.Build([&done](auto*) { done = true; }));
        // The loadings read files on the worker pool: step (yielding to it) until the build ends, with a
        // wall-clock guard rather than a frame count, which a busy machine can use up before they finish.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done && !enumerator.Failure() && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::yield();
        }
        ASSERT_TRUE(done) << (enumerator.Failure() ? Engine::DescribeError(enumerator.Failure())
                                                   : "not done");
        stepped = Observe(enumerator.Registrations(), manager, order);
        EXPECT_GE(world.Frame() - start, leastFrames);
        MainManager::SetServiceProvider(nullptr);
    }
    Engine::DataFolder::SetPath(previousDataFolder);
    EXPECT_EQ(stepped.records, oneShot.records);
    EXPECT_EQ(stepped.initialised, oneShot.initialised);
    EXPECT_FALSE(oneShot.initialised.empty());
    EXPECT_TRUE(oneShot.managerInjected);
    EXPECT_TRUE(stepped.managerInjected);
}

} // namespace
