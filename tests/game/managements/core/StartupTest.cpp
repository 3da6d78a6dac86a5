/*
 * Builds the game's service container, either from Startup's list on a hand-made object or by
 * loading the first scene, and checks what is shared, what gets injected and what is gone
 * afterwards. The fixture points the data folder at a temporary one and registers the scene
 * builder before each test. MainManager's provider is static, so it is cleared after each test.
 * Tests that load the scene learn of completion by counting a log line, so their LogCapture has to
 * exist before the load. The last two tests send focus and quit signals while nothing is injected
 * and expect no error in the log.
 */
#include "game/managements/core/Startup.h"

#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/managements/core/MainConfiguration.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"
#include "support/ContainerTestWorld.h"
#include "support/UtilTempFolder.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/abstraction/IResourceConfig.h"
#include "voskari/storage_system/abstraction/IStorageConfig.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using Managements::Core::MainConfiguration;
using Managements::Core::MainManager;
using Managements::Core::Startup;
using Voskari::DependencyInjection::Extensions::GetService;
namespace Task = Voskari::TaskDomain;

// A service whose loading operation fails, added after the game's own list.
class FailingLoader final
{
public:
    FailingLoader() = default;
    // Hands back a task that has already failed; its text is what the failed-build test later
    // reads from the build's error.
    Engine::Task<void> WaitForLoading() { return Engine::Task<void>::FromError("loading failed"); }
    MORVESSA_CONSTRUCT();
};

class StartupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Read before SetPath replaces it, so that TearDown can put the earlier folder back.
        _previousDataFolder = Engine::DataFolder::Path();
        Engine::DataFolder::SetPath(temp.Path());
        // LoadScene is given only a name, so the builder must be known to this world before a test
        // body loads the scene.
        Scenes::MainSceneBuilder::Register(world.world);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the static pointer is
        // cleared while the world still exists and the next test starts without a provider.
        MainManager::SetServiceProvider(nullptr);
        Engine::DataFolder::SetPath(_previousDataFolder);
    }

    // Loads the first scene and steps until its start-up has logged completion.
    bool LoadFirstSceneAndStart(Engine::LogCapture& log)
    {
        // The same capture may already hold the line of an earlier start, so a new one is
        // recognised by the count going up. In the reload test the second call begins with 1 and
        // waits for 2.
        const auto before = CountDone(log);
        world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
        // The limit is real time, not frames: a start-up that never completes ends the loop after
        // ten seconds with false, which the callers' ASSERT_TRUE turns into a failure.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (CountDone(log) == before) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            world.Step();
        }
        world.Step(); // the frame in which the Startup component goes
        return true;
    }

    static std::size_t CountDone(const Engine::LogCapture& log)
    {
        std::size_t count = 0;
        for (const auto& line : log.Lines()) {
            count += line.text.find("Start-up done") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Declared before the world and therefore destroyed after it, so the folder is still there
    // while the world is torn down.
    TestSupport::TempFolder temp;
    ContainerTest::TestWorld world;

private:
    std::filesystem::path _previousDataFolder;
};

TEST_F(StartupTest, StartupListSharesConfigurationAndTaskSystem)
{
    Engine::SceneObject& object = world.world.CreateObject("Startup");
    // Added before the services are registered, because the list receives this object and the
    // container is later expected to return this very component.
    MainManager& manager = object.AddComponent<MainManager>();
    Startup::ServiceCollection collection{std::string(Startup::INIT_METHOD_NAME)};
    Startup::RegisterServices(collection, object);
    auto build = collection.Build();
    // The build advances only while the world is stepped. Completion alone does not mean success,
    // since a failed build completes too, hence the separate check that follows.
    ASSERT_TRUE(world.RunUntilComplete(build));
    ASSERT_TRUE(build.IsSucceeded()) << Engine::DescribeError(build.Error());
    auto* provider = collection.Provider().get();

    auto* storageConfig = GetService<Voskari::StorageSystem::Abstraction::IStorageConfig>(provider);
    auto* resourceConfig = GetService<Voskari::ResourceDomain::Abstraction::IResourceConfig>(provider);
    ASSERT_NE(storageConfig, nullptr);
    // One object can have different addresses through its different interfaces, so both pointers
    // are cast to the concrete class before they are compared.
    auto* configuration = dynamic_cast<MainConfiguration*>(storageConfig);
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(dynamic_cast<MainConfiguration*>(resourceConfig), configuration);
    EXPECT_EQ(configuration->RoutineComponent(), &manager) << "Manager is filled by property injection";

    // Three interfaces are looked up one by one and have to lead to a single TaskSystem; separate
    // instances would pass the null check but fail the comparisons.
    auto* taskSystem =
        dynamic_cast<Task::Core::TaskSystem*>(GetService<Task::Abstraction::IUpdateTask>(provider));
    ASSERT_NE(taskSystem, nullptr);
    EXPECT_EQ(dynamic_cast<Task::Core::TaskSystem*>(GetService<Task::Abstraction::ITaskRunner>(provider)),
              taskSystem);
    EXPECT_EQ(dynamic_cast<Task::Core::TaskSystem*>(GetService<Task::Abstraction::ITimerTask>(provider)),
              taskSystem);
    EXPECT_EQ(taskSystem->Owner().Name(), "TaskSystem");

    EXPECT_EQ(GetService<MainManager>(provider), &manager);
    EXPECT_EQ(MainManager::ServiceProvider(), provider) << "MainManager.Initialization keeps the provider";
}

TEST_F(StartupTest, FirstSceneStartsUpAndEveryReloadStartsAgain)
{
    Engine::LogCapture log;
    ASSERT_TRUE(LoadFirstSceneAndStart(log));

    // Holding the first container keeps it alive across the reload. If it were released, the new
    // one could be allocated at the same address and the inequality below would say nothing.
    auto first = MainManager::ServiceProvider()->shared_from_this();
    EXPECT_EQ(Engine::FindObjectOfType<Startup>(), nullptr) << "Startup removes itself";
    ASSERT_NE(Engine::FindObjectOfType<MainManager>(), nullptr);
    const Engine::FrameSettings& settings = world.world.Settings();
    EXPECT_EQ(settings.targetFrameRate, 50);
    EXPECT_EQ(settings.vSyncCount, 2);
    EXPECT_TRUE(settings.runInBackground);
    EXPECT_TRUE(settings.neverSleep);
    EXPECT_NE(world.world.FindByName("TaskSystem"), nullptr);

    // Back to the menu: the first scene loaded anew builds a new container.
    ASSERT_TRUE(LoadFirstSceneAndStart(log));
    ASSERT_NE(MainManager::ServiceProvider(), nullptr);
    EXPECT_NE(MainManager::ServiceProvider(), first.get());
    EXPECT_FALSE(log.Contains("A task failed", Engine::LogLevel::Error));
}

TEST_F(StartupTest, MainManagerTurnsFocusAndQuitIntoEventsOnceInjected)
{
    Engine::LogCapture log;
    ASSERT_TRUE(LoadFirstSceneAndStart(log));
    auto* events = GetService<Voskari::EventDomain::Abstraction::IEvent>(MainManager::ServiceProvider());
    ASSERT_NE(events, nullptr);
    // Starts empty, so the first comparison with false also fails when the handler has not run at
    // all.
    std::optional<bool> focus;
    int quits = 0;
    // The events are addressed by number here: 0 carries the focus flag, and 1 carries no argument
    // and is raised by the shutdown.
    events->ListenToEvent(0, Engine::Delegate<void(bool)>([&](bool hasFocus) { focus = hasFocus; }));
    events->ListenToEvent(1, Engine::Delegate<void()>([&] { ++quits; }));

    world.world.SetApplicationFocus(false);
    EXPECT_EQ(focus, false);
    world.world.SetApplicationFocus(true);
    EXPECT_EQ(focus, true);
    world.world.Shutdown();
    EXPECT_EQ(quits, 1);
}

// A failed build releases its container; the MainManager of the scene stays. Its focus and quit handlers
// must then find nothing injected rather than the released event bus.
TEST_F(StartupTest, FocusAndQuitAfterAFailedBuildBroadcastNothing)
{
    Engine::SceneObject& object = world.world.CreateObject("Startup");
    object.AddComponent<MainManager>();
    {
        // Confined to this block, so the collection is already destroyed when the signals are sent
        // below.
        Startup::ServiceCollection collection{std::string(Startup::INIT_METHOD_NAME)};
        Startup::RegisterServices(collection, object);
        collection.AddSingleton<FailingLoader>(&FailingLoader::WaitForLoading);
        auto build = collection.Build();
        ASSERT_TRUE(world.RunUntilComplete(build));
        ASSERT_TRUE(build.IsFaulted());
        EXPECT_EQ(Engine::DescribeError(build.Error()), "loading failed");
    }
    // Opened only after the failed build, so that errors logged by the build itself do not count
    // against the signals.
    Engine::LogCapture log;
    world.world.SetApplicationFocus(false);
    world.world.SetApplicationFocus(true);
    world.world.Shutdown();
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));
}

TEST_F(StartupTest, QuitBeforeInjectionRaisesNoError)
{
    Engine::LogCapture log;
    world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
    world.Step();
    world.Step(); // the scene is loaded and the build has only begun
    ASSERT_NE(Engine::FindObjectOfType<MainManager>(), nullptr);
    // Guards the premise: had start-up finished within two steps, the rest would only test an
    // ordinary quit.
    ASSERT_EQ(CountDone(log), 0u);
    world.world.SetApplicationFocus(false);
    world.world.Shutdown();
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));

    // Let the build finish so nothing is left half-made when the world goes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Stops at the deadline without failing; this loop is for clean-up and proves nothing.
    while (CountDone(log) == 0 && std::chrono::steady_clock::now() < deadline) {
        world.Step();
    }
}

} // namespace
