// The mission chain with missions the test gives (the shipped list is empty): progress, completion, the
// reward and collecting, saving and a restart in the middle of a mission, and the guidance's arrow and
// path on the way.
#include "game/services/core/MissionService.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/mission/DefaultTutorial.h"
#include "game/services/core/LocationService.h"
#include "game/templates/MissionTemplates.h"
#include "support/GameStorageWorld.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Gameplay::Mission::BaseMission;
using Managements::Gameplay::Mission::DefaultTutorial;
using Managements::Gameplay::Mission::IBaseTutorial;
using Managements::Gameplay::Mission::TutorialArrow;
using Managements::Gameplay::Mission::TutorialPathPrefab;
using Services::Core::MissionService;

// A mission to reach one object: its target is that object, its guidance the one it is given.
class ReachMission final : public BaseMission
{
public:
    // The content follows from the id. For "first" with target 5 the title is "Reach first", the
    // reward is 25 of "Coin", and "Gate_first" is what completion activates; the tests compare
    // against exactly these texts.
    ReachMission(std::string id, std::int32_t target, Engine::Transform* goal,
                 IBaseTutorial* tutorial = nullptr)
        : _id(std::move(id)), _goal(goal), _tutorial(tutorial)
    {
        SetContent("Reach " + _id, target, "Coin", {"Coin", 25}, {"Gate_" + _id});
    }
    // The guide belongs to the test body, not to the mission. The default of null gives a mission
    // that runs with no guidance at all.
    IBaseTutorial* Tutorial() override { return _tutorial; }
    std::string MissionId() const override { return _id; }
    // Counting the searches lets a test see when the service starts a mission, since starting it
    // is what makes it look for its target.
    void FindCurrentTarget() override
    {
        ++finds;
        SetCurrentTarget(_goal.Get());
    }
    // The override counts first and then hands over to the base, whose own completion steps would
    // otherwise be skipped.
    void OnComplete() override
    {
        ++completions;
        BaseMission::OnComplete();
    }
    int finds = 0;
    int completions = 0;

private:
    std::string _id;
    Engine::TransformRef _goal;
    IBaseTutorial* _tutorial;
};

// Makes the guidance's views from their templates and records what comes back.
class ViewPool final : public Voskari::PoolDomain::Abstraction::IPool
{
public:
    void SetupBehaviorInitialization() override {}
    Engine::Component* GetGameComponent(const std::string&) override { return nullptr; }
    Engine::SceneObject* GetGameObject(const std::string&) override { return nullptr; }
    // The key picks both the template and the component type. Whatever is not the arrow's key is
    // looked up as a path, so a third kind of view would need its own branch here.
    Engine::Component* GetGameBehavior(const std::string& key) override
    {
        // Recorded before the view is made, so a request whose template cannot be instantiated
        // shows up in the list as well.
        taken.push_back(key);
        Engine::SceneObject* view = Engine::Resources::Instantiate(key);
        if (view == nullptr) {
            return nullptr;
        }
        if (key == TutorialArrow::POOL_NAME) {
            return view->GetComponent<TutorialArrow>();
        }
        return view->GetComponent<TutorialPathPrefab>();
    }
    void AddGameObject(Engine::SceneObject&, const std::string&) override {}
    // A returned view is switched off, not destroyed or reused. Pointers a test took earlier
    // therefore still point to an object, while a later request makes a new one.
    void AddGameBehavior(Engine::Component& item, const std::string& key) override
    {
        returned.push_back(key);
        item.Owner().SetActive(false);
    }
    void AddGameBehavior(Voskari::PoolDomain::Abstraction::IPoolable&) override {}
    void AddGameComponent(Engine::Component&, const std::string&) override {}
    std::vector<std::string> taken;
    std::vector<std::string> returned;
};

// One world, event bus, task system and pool serve the whole test, while the service and its
// provider are built anew on a restart. A test fills the missions list, hands it to the service
// and then drives it through events and stepped time.
class MissionServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The templates have to be in the world before a guide asks the pool for a view, because
        // the pool instantiates them by key.
        Templates::MissionTemplates::Register(storage.world.GetWorld());
        tasks.EnableUpdate(); // as start-up does: the per-frame and fixed-step actions run
        player = &Engine::SceneObject::Create("Hero").GetTransform();
        goal = &Engine::SceneObject::Create("Gate").GetTransform();
        goal->SetPosition(Engine::Vector3(4.0f, 0.0f, 3.0f));
        location.RegisterPlayer(player);
        // The two listeners sit on the fixture's bus and not on the service, so their records
        // carry on across a restart.
        EventExtension::ListenToEvent<EEventType::OnUpdateMission>(
            events, EventExtension::Handler<EEventType::OnUpdateMission>([this] { ++updates; }));
        EventExtension::ListenToEvent<EEventType::OnItemActivated>(
            events, EventExtension::Handler<EEventType::OnItemActivated>(
                        [this](const std::string& id) { activated.push_back(id); }));
        MakeService();
    }

    // Used at set-up and again by Restart, so both paths wire the service in the same way. The
    // missions come last, after the service has its storage and event bus; at set-up the list is
    // still empty, after a restart it holds the same mission objects as before.
    void MakeService()
    {
        service = std::make_unique<MissionService>();
        provider = GameTest::GivenServices::Make();
        provider->Add<Services::Abstraction::IMissionService>(service.get());
        provider->Add<Services::Abstraction::ILocationService>(&location);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        provider->Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        provider->Add<Voskari::TaskDomain::Abstraction::IUpdateTask>(&tasks);
        provider->Add<Voskari::TaskDomain::Abstraction::ITaskRunner>(&tasks);
        service->Initialization(provider.get(), &location, &tasks, &events, nullptr, &storage.Storage());
        service->SetMissions(missions);
    }

    // A level start, then the 0.5 s the service waits, with the model's load.
    void StartLevel()
    {
        // Three things have to happen in this order: the event makes the service react, the
        // pending load of the saved model finishes, and 30 steps let the 0.5 s wait run out. At 60
        // steps a second 30 / 60 is just 0.5 s, so fewer steps would end before the mission
        // starts.
        EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("GameplayScene"));
        storage.AwaitLoads();
        storage.world.Step(30);
    }

    // The save is forced while the old service and its model still exist. The service then goes
    // before the storage restarts, so that the new one has to take its state from what was written
    // and not from memory.
    void Restart()
    {
        storage.Storage().ForceSave();
        service.reset();
        storage.Restart();
        MakeService();
    }

    // Members are built from top to bottom and destroyed in reverse. The world has to come first
    // because the task system is created inside it, and the service comes after everything it was
    // given, so it is destroyed before them.
    GameTest::StorageWorld storage;
    Voskari::TaskDomain::Core::TaskSystem& tasks = storage.world.GetWorld()
                                                       .CreateObject("TaskSystem")
                                                       .AddComponent<Voskari::TaskDomain::Core::TaskSystem>();
    Voskari::EventDomain::Core::EventSystem events;
    Services::Core::LocationService location;
    ViewPool pool;
    std::shared_ptr<GameTest::GivenServices> provider;
    // These are borrowed pointers: the missions live in the test bodies. Changing this list does
    // nothing until it is passed to SetMissions.
    std::vector<BaseMission*> missions;
    std::unique_ptr<MissionService> service;
    Engine::Transform* player = nullptr;
    Engine::Transform* goal = nullptr;
    int updates = 0;
    std::vector<std::string> activated;
};

// An empty chain counts as finished, and its getters must still answer: empty title, null sprite
// and zeros.
TEST_F(MissionServiceTest, WithoutMissionsEverythingIsFinishedAndALevelStartOnlyAnnouncesTheUpdate)
{
    StartLevel();
    EXPECT_TRUE(service->HasModel());
    EXPECT_TRUE(service->IsAllMissionFinished());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(service->GetCurrentMissionTitle(), "");
    EXPECT_EQ(service->GetCurrentMissionSprite(), nullptr);
    EXPECT_EQ(service->GetCurrentMissionRepeatCount(), 0);
    // The share of a target of 0 has to be 0 and not the result of a division by zero.
    EXPECT_EQ(service->GetDoneAmountInPercent(), 0.0f);
    EXPECT_EQ(service->GetProgressText(), "0 / 0");
    EXPECT_FALSE(service->IsThisMissionDone());
}

// Walks two missions through the chain: start, partial progress, progress for the wrong mission,
// overshoot, collecting, and the delayed start of the next.
TEST_F(MissionServiceTest, ProgressCompletesAMissionOnceAndCollectingItStartsTheNext)
{
    ReachMission first("first", 5, goal);
    ReachMission second("second", 2, goal);
    missions = {&first, &second};
    service->SetMissions(missions);
    EXPECT_EQ(service->GetCurrentMissionTitle(), "") << "nothing is read before the saved chain has loaded";

    StartLevel();
    EXPECT_EQ(first.finds, 1);
    EXPECT_EQ(service->GetCurrentMissionTitle(), "Reach first");
    EXPECT_NE(service->GetCurrentMissionSprite(), nullptr);
    EXPECT_EQ(service->MissionReward().RewardCount, 25);

    service->AddMissionProgress("first", 3);
    EXPECT_EQ(service->DoneCount(), 3);
    // The value is a fraction, whatever the name says: 3 of 5 gives 0.6, not 60.
    EXPECT_FLOAT_EQ(service->GetDoneAmountInPercent(), 0.6f);
    {
        // The block limits the capture to the one call that is expected to log an error.
        Engine::LogCapture log;
        // Progress is accepted for the current mission alone. The 9 would be more than enough to
        // finish "second", yet neither mission moves and the count stays at 3.
        service->AddMissionProgress("second", 9);
        EXPECT_TRUE(log.Contains("current Mission id is id: first but you want to add progress to id: second",
                                 Engine::LogLevel::Error));
    }
    EXPECT_EQ(service->DoneCount(), 3);

    service->OnMissionClickedToDone(); // not done yet: nothing happens
    EXPECT_EQ(service->GetMissionIndex(), 0);

    // 3 + 4 makes 7. The fraction is left uncapped at 7 / 5 = 1.4, while the shown count is held
    // at the target, so the text reads "5 / 5".
    service->AddMissionProgress("first", 4); // 7 of 5
    EXPECT_FLOAT_EQ(service->GetDoneAmountInPercent(), 1.4f);
    EXPECT_EQ(service->DoneCount(), 5);
    EXPECT_EQ(service->GetProgressText(), "5 / 5");
    EXPECT_TRUE(service->IsThisMissionDone());
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(activated, std::vector<std::string>{"Gate_first"});
    // Progress after completion must not run OnComplete again, or the reward's objects would be
    // activated a second time.
    service->AddMissionProgress("first", 1);
    EXPECT_EQ(first.completions, 1) << "a mission completes once";

    // Collecting moves the index at once, but the next mission looks for its target only after a
    // delay, which is why finds is still 0 here.
    service->OnMissionClickedToDone();
    EXPECT_EQ(service->GetMissionIndex(), 1);
    EXPECT_EQ(second.finds, 0);
    storage.world.Step(10); // the next mission starts 0.1 s later
    EXPECT_EQ(second.finds, 1);
    EXPECT_EQ(service->GetCurrentMissionTitle(), "Reach second");
    EXPECT_EQ(service->DoneCount(), 0);
    EXPECT_FALSE(service->IsThisMissionDone());
}

TEST_F(MissionServiceTest,
       ARestartInTheMiddleOfAMissionKeepsItsProgressAndACollectedLastMissionStaysCollected)
{
    // The mission object outlives both restarts, so its completions counter spans the services
    // before and after them.
    ReachMission only("only", 4, goal);
    missions = {&only};
    service->SetMissions(missions);
    StartLevel();
    // 3 of 4 leaves the mission one short, so the restart falls in the middle of it.
    service->AddMissionProgress("only", 3);
    Restart();
    StartLevel();
    EXPECT_EQ(service->DoneCount(), 3) << "a level start kept the saved progress";
    // The whole text is compared, so the field names and their order are part of the saved format.
    // Renaming a field of the model breaks this check, and with it the reading of existing saves.
    EXPECT_EQ(storage.SavedText("MiDm.bin"),
              R"({"_currentTutorialIndexNumber":0,"_isMissionDone":false,"_id":"only","_passedCount":3})");

    // A single step completes the mission only if the 3 came back from the save: 3 + 1 = 4.
    service->AddMissionProgress("only", 1);
    service->OnMissionClickedToDone();
    EXPECT_TRUE(service->IsAllMissionFinished());
    // The second restart checks that the collected state was saved too. A chain that began again
    // would complete nothing here but would no longer report itself finished.
    Restart();
    StartLevel();
    EXPECT_TRUE(service->IsAllMissionFinished());
    EXPECT_EQ(only.completions, 1);
}

TEST_F(MissionServiceTest, TheGuidanceShowsItsArrowAndPathAndGivesBackOnlyWhatItTook)
{
    // One guide asks for both views at the start and at every step, the other is left at its
    // defaults. Running them one after the other shows that the second adds nothing to the pool's
    // two lists.
    DefaultTutorial guide(
        {.arrowOnStart = true, .pathOnStart = true, .arrowOnStep = true, .pathOnStep = true});
    DefaultTutorial plain;
    ReachMission guided("guided", 2, goal, &guide);
    ReachMission unguided("unguided", 1, goal, &plain);
    missions = {&guided, &unguided};
    service->SetMissions(missions);
    StartLevel();

    // These must be assertions that stop the test, because the lines below dereference both views.
    ASSERT_NE(guide.Arrow(), nullptr);
    ASSERT_NE(guide.Path(), nullptr);
    EXPECT_TRUE(guide.Arrow()->Owner().ActiveSelf());
    EXPECT_EQ(guide.Arrow()->GetTransform().Position(), goal->Position() + guide.Arrow()->Offset());
    goal->SetPosition(Engine::Vector3(-2.0f, 0.0f, 1.0f)); // the arrow follows its target
    // A single step is enough for the arrow to catch up with a moved target, so it is placed anew
    // per step and not just once.
    storage.world.Step();
    EXPECT_EQ(guide.Arrow()->GetTransform().Position(), goal->Position() + guide.Arrow()->Offset());

    const TutorialPathPrefab& path = *guide.Path();
    // The half second of StartLevel is not enough for the fade to finish; a further 60 steps, one
    // second, bring it to 1.
    EXPECT_LT(path.Alpha(), 1.0f);
    storage.world.Step(60);
    EXPECT_FLOAT_EQ(path.Alpha(), 1.0f) << "the line fades in";
    // The line runs from the player at point 0 to the target at point 1. Stopping on a wrong count
    // keeps the two reads below in range.
    ASSERT_EQ(path.Line()->PositionCount(), 2u);
    EXPECT_FLOAT_EQ(path.Line()->GetPosition(0).x, player->Position().x);
    EXPECT_FLOAT_EQ(path.Line()->GetPosition(1).z, goal->Position().z);

    // Compared with an earlier count because just the one search caused by the replay matters, not
    // how many came before.
    const int findsBefore = guided.finds;
    EventExtension::BroadcastEvent<EEventType::OnMissionUiClicked>(events); // the replay button
    EXPECT_EQ(guided.finds, findsBefore + 1);
    EXPECT_TRUE(guide.Arrow()->Owner().ActiveSelf());

    // The step goes straight to the mission, not through AddMissionProgress, and completing it
    // must still make the guide return its views and forget the arrow.
    guided.OnProgressStep(2); // completes it
    EXPECT_EQ(guided.completions, 1);
    EXPECT_EQ(guide.Arrow(), nullptr);
    EXPECT_EQ(pool.returned, (std::vector<std::string>{"TutorialArrow", "TutorialPathPrefab"}));

    service->OnMissionClickedToDone();
    storage.world.Step(10);
    EXPECT_EQ(unguided.finds, 1);
    unguided.OnProgressStep(1);
    // Both sizes are still the 2 left by the first mission.
    EXPECT_EQ(pool.taken.size(), 2u) << "a guide without arrow or path takes none";
    EXPECT_EQ(pool.returned.size(), 2u) << "and gives none back";
}

} // namespace
