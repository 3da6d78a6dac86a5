/*
 * Follows a level from the request to its start and back to the menu, and checks what happens at
 * start-up before any level exists. In the loading tests the service asks the factory for a scene,
 * the scene's LevelStartup initialises and sets up the listed objects, and events announce each
 * stage. Components and listeners write into one shared trace, so a single comparison proves the
 * order across all of them. The LevelManager tests replace the services with recorders and fire
 * the delayed action by hand.
 */
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/EnvironmentManager.h"
#include "game/managements/core/LevelConfigData.h"
#include "game/managements/core/LevelManager.h"
#include "game/managements/core/LevelStartup.h"
#include "game/managements/factory/LevelFactory.h"
#include "game/services/core/LevelService.h"
#include "support/BoardTestScene.h"
#include "support/RecordingScreenStack.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Core::ILevel;
using Managements::Core::ISetuppable;
using Managements::Core::LevelStartup;

// Recorders are created inside a scene builder that has no access to the fixture, so they reach
// the current test's trace through this pointer. While it is null, Trace drops its lines.
std::vector<std::string>* gTrace = nullptr;

void Trace(std::string line)
{
    if (gTrace != nullptr) {
        gTrace->push_back(std::move(line));
    }
}

// A missing provider is written as "init-", so an expected "A init" also proves that the provider
// handed over was not null.
class Recorder final : public Engine::Component, public ISetuppable
{
public:
    void Initialize(IServiceProvider* provider) override { Trace(Owner().Name() + (provider ? " init" : " init-")); }
    void Setup() override { Trace(Owner().Name() + " setup"); }
};

class LevelLoadingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gTrace = &trace;
        Engine::World& world = scene.core.GetWorld();
        world.RegisterScene("First", [](Engine::Scene&) {});
        world.RegisterScene("TestLevel", [](Engine::Scene& built) {
            Engine::World& w = built.GetWorld();
            Engine::SceneObject& root = w.CreateObject("Root");
            Engine::SceneObject& a = w.CreateObject("A");
            a.AddComponent<Recorder>();
            Engine::SceneObject& plain = w.CreateObject("Plain");
            Engine::SceneObject& b = w.CreateObject("B");
            b.AddComponent<Recorder>();
            // Plain has no ISetuppable component and stands between two that do, so the list must
            // be walked past it without a trace line and without stopping.
            root.AddComponent<LevelStartup>().SetSceneValues("TestLevel", {&a, &plain, &b}, {});
        });
        // Gives stage 0 one row, and leaves a stage such as 4 without any.
        scene.waves.table[0] = {Tabulor::Generated::StagedataRow{}};
        Managements::Core::LevelConfig level;
        level.LevelName = "TestLevel";
        level.AmbientMode = Managements::Core::AmbientMode::Trilight;
        level.SkyColor = {0.1f, 0.2f, 0.3f, 1.0f};
        level.EquatorColor = {0.4f, 0.5f, 0.6f, 1.0f};
        level.GroundColor = {0.7f, 0.8f, 0.9f, 1.0f};
        config.SetLevelsData({level});
        factory = std::make_unique<Managements::Factory::LevelFactory>(&world);
        // The service gets raw pointers, so the fixture has to keep the factory and the scene.
        // Members are destroyed in reverse order, which takes the service down before either of
        // them.
        service = std::make_unique<Services::Core::LevelService>(scene.provider.get(), factory.get(), &scene.events);
        service->Configure(&config, &scene.waves);

        EventExtension::ListenToEvent<EEventType::OnStartLoadingLevel>(
            scene.events, EventExtension::Handler<EEventType::OnStartLoadingLevel>(
                              [](const std::string& name) { Trace("loading " + name); }));
        EventExtension::ListenToEvent<EEventType::OnLevelStarted>(
            scene.events, EventExtension::Handler<EEventType::OnLevelStarted>([this](const std::string& name) {
                // The suffix appears only if the service already counts the level as current while
                // the event is being sent, so a listener may query the service from its handler.
                Trace("started " + name + (service->IsGameplayScene() ? " current" : ""));
            }));
        // Reads the wave count at the moment of the event, which shows whether the reset came
        // before or after it.
        EventExtension::ListenToEvent<EEventType::OnCloseLevel>(
            scene.events, EventExtension::Handler<EEventType::OnCloseLevel>(
                              [this] { Trace("close, waves " + std::to_string(scene.waves.passedWaves)); }));
    }
    // Cleared before the fixture's members are destroyed, so nothing can write to a trace that no
    // longer exists.
    void TearDown() override { gTrace = nullptr; }

    BoardTest::BoardTestScene scene;
    std::vector<std::string> trace;
    Managements::Core::LevelConfigData config;
    std::unique_ptr<Managements::Factory::LevelFactory> factory;
    std::unique_ptr<Services::Core::LevelService> service;
};

TEST_F(LevelLoadingTest, TheLevelIsAnnouncedInitialisedSetUpInListOrderThenStartedWithItsLighting)
{
    Engine::LogCapture log;
    service->LoadGamePlayScene();
    service->LoadGamePlayScene(); // still loading: nothing more
    EXPECT_TRUE(trace.empty()) << "the scene loads in a later frame";
    scene.core.Step(3);
    // Initialisation is finished for all listed objects before the first Setup, so a Setup may
    // rely on the others being initialised. The second load request adds no second set of lines.
    EXPECT_EQ(trace, (std::vector<std::string>{"loading TestLevel", "A init", "B init", "A setup", "B setup",
                                               "started TestLevel current"}));
    EXPECT_TRUE(service->IsGameplayScene());
    EXPECT_NE(service->CurrentLevel(), nullptr);
    EXPECT_EQ(Engine::RenderSettings::Ambient(), Engine::AmbientMode::Trilight);
    EXPECT_EQ(Engine::RenderSettings::AmbientGroundColor(), Engine::Color(0.7f, 0.8f, 0.9f, 1.0f));
    EXPECT_EQ(Engine::RenderSettings::Skybox(), nullptr);
    EXPECT_TRUE(log.Contains("Level: TestLevel render settings applied."));
    // The request is removed once it is served; a leftover would let a later scene of that name
    // pass as requested.
    EXPECT_FALSE(factory->HasPending("TestLevel"));
}

TEST_F(LevelLoadingTest, AChosenStageWithoutRowsIsNeverStarted)
{
    // No rows were given for stage 4, so the load has to stop before the loading event and before
    // a scene is created.
    scene.waves.chosenStage = 4;
    Engine::LogCapture log;
    service->LoadGamePlayScene();
    scene.core.Step(3);
    EXPECT_TRUE(log.Contains("Stage 4 has no rows; the level is not started", Engine::LogLevel::Error));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(scene.core.GetWorld().FindScene("TestLevel"), nullptr);
    EXPECT_FALSE(service->IsGameplayScene());
}

TEST_F(LevelLoadingTest, ALevelSceneNobodyAskedForIsReportedAndLeftAlone)
{
    Engine::LogCapture log;
    // Loads through the world instead of the service, so the factory holds no request for this
    // scene and its recorders must stay silent.
    scene.core.GetWorld().LoadScene("TestLevel", Engine::LoadSceneMode::Additive);
    scene.core.Step(3);
    EXPECT_TRUE(log.Contains("TestLevel scene not found", Engine::LogLevel::Error));
    EXPECT_TRUE(trace.empty());

    // A factory that has gone answers no later scene.
    factory.reset();
    // Drops the error from the first load, which would otherwise satisfy the search below.
    log.Clear();
    scene.core.GetWorld().LoadScene("TestLevel", Engine::LoadSceneMode::Additive);
    scene.core.Step(3);
    EXPECT_FALSE(log.Contains("scene not found"));
}

TEST_F(LevelLoadingTest, LeavingTheLevelAnnouncesItThenResetsTheWavesThenReloadsTheFirstScene)
{
    service->LoadGamePlayScene();
    scene.core.Step(3);
    trace.clear();
    scene.waves.passedWaves = 2;
    Engine::Time::SetTimeScale(0.0f); // left from the home tile's cards: the menu must not open paused
    service->BackToMenu();
    // The event, the wave reset and the time scale take effect within the call; the scene change
    // needs the steps that follow. The trace shows 2 because the event is sent before the count
    // returns to 0.
    EXPECT_EQ(trace, (std::vector<std::string>{"close, waves 2"}));
    EXPECT_EQ(scene.waves.passedWaves, 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    scene.core.Step(3);
    ASSERT_NE(scene.core.GetWorld().ActiveScene(), nullptr);
    EXPECT_EQ(scene.core.GetWorld().ActiveScene()->Name(), "First");
    EXPECT_EQ(scene.core.GetWorld().FindScene("TestLevel"), nullptr);
    EXPECT_TRUE(service->IsMainMenu());
}

TEST_F(LevelLoadingTest, TheEnvironmentOfTheChosenStageIsShownAndANoneKeepsTheScene)
{
    using Morvessa::Environment::EEnvironmentType;
    Engine::World& world = scene.core.GetWorld();
    Engine::SceneObject& jungle = world.CreateObject("Jungle");
    Engine::SceneObject& desert = world.CreateObject("Desert");
    desert.SetActive(false);
    auto& manager = world.CreateObject("Environment").AddComponent<Managements::Core::EnvironmentManager>();
    manager.SetEnvironmentItems({&jungle.AddComponent<Managements::Core::EnvironmentItem>(EEnvironmentType::Jungle),
                                 &desert.AddComponent<Managements::Core::EnvironmentItem>(EEnvironmentType::Desert)});
    manager.Initialize(scene.provider.get());
    manager.Setup();
    EXPECT_TRUE(jungle.ActiveSelf());
    EXPECT_FALSE(desert.ActiveSelf());
    // The manager reads the environment at each Setup, so a second call switches the objects
    // without a new Initialize.
    scene.waves.environment = EEnvironmentType::Desert;
    manager.Setup();
    EXPECT_FALSE(jungle.ActiveSelf());
    EXPECT_TRUE(desert.ActiveSelf());
}

// Keeps the requested delay and action so that a test can fire the action itself, with no clock.
// The handle it returns is empty and StopCoroutineTask does nothing, so an action stays callable
// after its manager has gone and the manager cannot depend on cancelling it. A delay of -1 means
// that none was requested.
class DelayRecorder final : public Voskari::TaskDomain::Abstraction::ITaskRunner
{
public:
    Engine::RoutineHandle StartCoroutineTask(Engine::Routine) override { return {}; }
    Engine::RoutineHandle StartCoroutineTask(Engine::Routine, Action) override { return {}; }
    Engine::RoutineHandle StartCoroutineTask(Voskari::TaskDomain::Abstraction::WaitInstruction, Action) override
    {
        return {};
    }
    Engine::Routine TaskToCoroutineAsync(Engine::Task<void>) override { co_return; }
    void StopCoroutineTask(Engine::RoutineHandle) override {}
    Engine::RoutineHandle StartDelayTask(float seconds, Action action) override
    {
        delay = seconds;
        pending = std::move(action);
        return {};
    }
    Engine::Task<bool> CoroutineToTaskAsync(Engine::Routine) override { co_return true; }
    Engine::RoutineHandle DoNextFrame(Action) override { return {}; }
    void StopAllTasks() override {}

    float delay = -1.0f;
    Action pending;
};

class RecordingLevelService final : public Services::Abstraction::ILevelService
{
public:
    void LoadGamePlayScene() override { ++loads; }
    void CloseCurrentLevel() override {}
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return nullptr; }
    void BackToMenu() override {}
    bool IsGameplayScene() const override { return false; }
    bool IsMainMenu() const override { return true; }
    int loads = 0;
};

// The services belong to the fixture and the manager to an inner block of each test, so they
// outlive it and can be used to probe what it leaves behind.
class LevelManagerTest : public testing::Test
{
protected:
    Voskari::EventDomain::Core::EventSystem events;
    DelayRecorder runner;
    RecordingLevelService levels;
    GameTest::RecordingScreenStack screens;
};

TEST_F(LevelManagerTest, TwoTenthsOfASecondAfterStartUpTheMainMenuOpensAndNoLevelLoads)
{
    {
        Managements::Core::LevelManager manager(&events, &levels, &screens, &runner);
        events.BroadcastStartupEvent(nullptr);
        EXPECT_FLOAT_EQ(runner.delay, 0.2f);
        EXPECT_TRUE(screens.calls.empty());
        runner.pending();
        using Kind = GameTest::RecordingScreenStack::Kind;
        EXPECT_EQ(screens.Names(Kind::Show), std::vector<std::string>{"MainMenuScreen"});
        ASSERT_NE(screens.Last(Kind::Show), nullptr);
        EXPECT_EQ(screens.Last(Kind::Show)->canvas,
                  GameTest::RecordingScreenStack::ECanvasType::ScreenCanvas);
        EXPECT_EQ(screens.Last(Kind::Show)->act,
                  GameTest::RecordingScreenStack::EPreviousScreenAct::ForceClose);
        EXPECT_EQ(levels.loads, 0) << "the menu's Play starts the level";
        // Back to the marker value, so that a delay requested after the manager has gone would
        // show.
        runner.delay = -1.0f;
    }
    // A manager that has gone neither hears the startup event nor opens the game.
    events.BroadcastStartupEvent(nullptr);
    EXPECT_FLOAT_EQ(runner.delay, -1.0f);
    // Fires the old action a second time; the count of shown screens stays at 1 because its
    // manager no longer exists.
    runner.pending();
    EXPECT_EQ(screens.Names(GameTest::RecordingScreenStack::Kind::Show).size(), 1u);
}

TEST_F(LevelManagerTest, AManagerGoneBeforeItsDelayEndsOpensNothing)
{
    {
        Managements::Core::LevelManager manager(&events, &levels, &screens, &runner);
        events.BroadcastStartupEvent(nullptr);
        // Makes sure that a delay is really waiting, since the check after the block would prove
        // nothing without one.
        ASSERT_FALSE(runner.pending.IsEmpty());
    }
    runner.pending();
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_EQ(
        events.EventMessenger().ListenerCount(Voskari::EventDomain::Core::EventSystem::STARTUP_EVENT_ID), 0u);
}

} // namespace
