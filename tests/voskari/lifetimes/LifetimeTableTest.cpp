// Lifetimes by construction: whatever goes (a component in the middle of a broadcast, during its own delay,
// with a tween running, a scene unloaded while a flight is in the air, a service or the bus dropped before
// the world), nothing it subscribed is called after it has gone, and nobody unsubscribed by hand. Every
// case ends in frames and broadcasts that would reach a forgotten subscription; the sanitizer builds catch
// a call into freed memory, the journal a call into a destroyed object.
#include "engine/delegate/Connection.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "support/CoreTestWorld.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two ids of the bus: one without values, one with a text.
constexpr int kStun = 7;
constexpr int kLevelStarted = 8;
using Voskari::EventDomain::Core::EventSystem;
using Voskari::TaskDomain::Core::TaskSystem;
using Action = Engine::Delegate<void()>;

struct Journal
{
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Whether label wrote anything after the line "<label> gone".
    bool WroteAfterGone(const std::string& label) const
    {
        const auto gone = std::find(lines.begin(), lines.end(), label + " gone");
        return gone != lines.end() && std::any_of(std::next(gone), lines.end(), [&](const std::string& line) {
                   return line.rfind(label + ":", 0) == 0;
               });
    }
};

// A component that listens, schedules, animates and flies the way the game's do, and never unsubscribes.
class Listener final : public Engine::Component
{
public:
    Listener(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    void Subscribe(EventSystem& bus, TaskSystem& tasks)
    {
        _bus = &bus;
        bus.ListenToEvent(kStun, Action::Method<&Listener::OnStun>(this));
        bus.ListenToEvent(kLevelStarted,
                          Engine::Delegate<void(std::string)>(this, &Listener::OnLevelStarted));
        tasks.RegisterUpdateTask(Action(this, &Listener::OnTick));
    }
    void StartDelays(TaskSystem& tasks)
    {
        tasks.StartDelayTask(0.1f, Action::Bound(this, [this] { Write("delay"); }));
        tasks.DoNextFrame(Action(this, &Listener::OnNextFrame));
    }
    void StartTweens()
    {
        Engine::Tweens::Move(GetTransform(), {1.0f, 0.0f, 0.0f}, 0.2f).OnComplete([this] { Write("moved"); });
        Engine::Tweens::DelayedCall(0.1f, [this] { Write("called"); }).SetLink(*this);
    }
    // A coin sent from here to the counter: it lands after a tween and announces it on the bus.
    void Fly()
    {
        Engine::SceneObject& coin = GetWorld().CreateObject("Coin", &GetTransform());
        Engine::Tweens::Move(coin.GetTransform(), {0.0f, 5.0f, 0.0f}, 0.3f).OnComplete([this] {
            Write("landed");
            _bus->BroadcastEvent(kStun);
        });
    }

    void OnStun() { Write("stun"); }
    void OnLevelStarted(std::string name) { Write("level " + name); }
    void OnTick() { Write("tick"); }
    void OnNextFrame() { Write("next frame"); }

    const std::string& Label() const { return _label; }

protected:
    void OnDestroy() override { _journal.Add(_label + " destroyed"); }

private:
    void Write(const std::string& what) { _journal.Add(_label + ":" + what); }

    Journal& _journal;
    std::string _label;
    EventSystem* _bus = nullptr;
};

// A plain object that subscribes: its connections end its subscriptions when it goes.
class Service
{
public:
    Service(Journal& journal, EventSystem& bus) : _journal(journal)
    {
        _stun = bus.Connect(kStun, Action([this] { _journal.Add("service:stun"); }));
    }

private:
    Journal& _journal;
    Engine::Connection _stun;
};

struct LifetimeWorld
{
    Journal journal;
    Engine::Testing::CoreTestWorld test;
    std::unique_ptr<EventSystem> bus = std::make_unique<EventSystem>();
    TaskSystem* tasks = nullptr;

    LifetimeWorld()
    {
        Engine::World& world = test.GetWorld();
        Engine::SceneObject& scheduler = world.CreateObject("TaskSystem");
        world.KeepAcrossLoads(scheduler);
        tasks = &scheduler.AddComponent<TaskSystem>();
        tasks->EnableUpdate();
        world.RegisterScene("Battle", [](Engine::Scene&) {});
        world.LoadScene("Battle");
        world.Step(0.02);
    }

    Listener& Add(const std::string& label)
    {
        Listener& listener = test.GetWorld().CreateObject(label).AddComponent<Listener>(journal, label);
        listener.Subscribe(*bus, *tasks);
        return listener;
    }
    void Gone(const std::string& label) { journal.Add(label + " gone"); }
    // Frames and broadcasts that would reach anything left subscribed.
    void Provoke()
    {
        for (int frame = 0; frame < 30; ++frame) {
            if (bus != nullptr) {
                bus->BroadcastEvent(kStun);
                bus->BroadcastEvent(kLevelStarted, std::string("Level 1"));
            }
            test.GetWorld().Step(0.02);
        }
    }
};

struct LifetimeCase
{
    const char* name;
    // Makes the subjects, lets one or more of them go (writing "<label> gone") and returns their labels.
    std::function<std::vector<std::string>(LifetimeWorld&)> act;

    friend void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }
};

class LifetimeTable : public ::testing::TestWithParam<LifetimeCase>
{};

TEST_P(LifetimeTable, NothingIsCalledAfterItsOwnerIsGone)
{
    LifetimeWorld world;
    const std::vector<std::string> gone = GetParam().act(world);
    world.Provoke();
    for (const std::string& label : gone) {
        EXPECT_TRUE(std::find(world.journal.lines.begin(), world.journal.lines.end(), label + " gone") !=
                    world.journal.lines.end());
        EXPECT_FALSE(world.journal.WroteAfterGone(label)) << label;
    }
    // What stays keeps answering.
    EXPECT_TRUE(std::any_of(world.journal.lines.rbegin(), world.journal.lines.rend(),
                            [](const std::string& line) { return line == "keeper:tick"; }));
    if (world.bus != nullptr) {
        EXPECT_LE(world.bus->EventMessenger().ListenerCount(kStun), 1u) << "only the keeper's handler stays";
    }
}

const LifetimeCase kLifetimeCases[] = {
    {"DestroyedInTheMiddleOfABroadcast",
     [](LifetimeWorld& w) {
         Listener& keeper = w.Add("keeper");
         // A handler before the doomed one in the chain destroys it: the running broadcast skips it.
         Listener* doomed = nullptr;
         const Action destroyer = Action::Bound(&keeper, [&w, &doomed] {
             Engine::Destroy(&doomed->Owner());
             w.Gone("doomed");
         });
         w.bus->ListenToEvent(kStun, destroyer);
         doomed = &w.Add("doomed");
         w.bus->BroadcastEvent(kStun);
         // Ending a subscription early stays possible.
         w.bus->RemoveEventListener(kStun, destroyer);
         return std::vector<std::string>{"doomed"};
     }},
    {"DestroyedDuringItsOwnDelay",
     [](LifetimeWorld& w) {
         w.Add("keeper");
         Listener& doomed = w.Add("doomed");
         doomed.StartDelays(*w.tasks);
         w.test.GetWorld().Step(0.02);
         Engine::Destroy(&doomed);
         w.Gone("doomed");
         return std::vector<std::string>{"doomed"};
     }},
    {"DestroyedWithATweenRunning",
     [](LifetimeWorld& w) {
         w.Add("keeper");
         Listener& doomed = w.Add("doomed");
         doomed.StartTweens();
         w.test.GetWorld().Step(0.02);
         Engine::Destroy(&doomed.Owner());
         w.Gone("doomed");
         return std::vector<std::string>{"doomed"};
     }},
    {"SceneUnloadedWhileAFlightIsInTheAir",
     [](LifetimeWorld& w) {
         Listener& keeper = w.Add("keeper");
         Engine::KeepAcrossLoads(keeper.Owner());
         Listener& flyer = w.Add("flyer");
         flyer.Fly();
         flyer.StartDelays(*w.tasks);
         w.test.GetWorld().Step(0.02);
         // The flyer's scene goes with the load, a frame later; it answers until then.
         w.test.GetWorld().LoadScene("Battle", Engine::LoadSceneMode::Single,
                                     [&w](Engine::Scene&) { w.Gone("flyer"); });
         return std::vector<std::string>{"flyer"};
     }},
    {"ServiceDroppedBeforeTheWorld",
     [](LifetimeWorld& w) {
         w.Add("keeper");
         auto service = std::make_unique<Service>(w.journal, *w.bus);
         w.bus->BroadcastEvent(kStun);
         service.reset();
         w.Gone("service");
         return std::vector<std::string>{"service"};
     }},
    {"BusDroppedBeforeItsListeners",
     [](LifetimeWorld& w) {
         w.Add("keeper");
         Listener& late = w.Add("late");
         auto service = std::make_shared<Service>(w.journal, *w.bus);
         w.bus.reset();
         // The listener and the service go after the bus: their ties and connections find it gone.
         Engine::Destroy(&late.Owner());
         w.Gone("late");
         service.reset();
         return std::vector<std::string>{"late"};
     }},
};

INSTANTIATE_TEST_SUITE_P(Lifetimes, LifetimeTable, ::testing::ValuesIn(kLifetimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
