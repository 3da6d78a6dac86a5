/*
 * Runs a build as a scheduler routine, one world step at a time, and checks its pacing, loading
 * order, property injection and the undoing of a failed build. The tests share a world that moves
 * the routine on, a component the routine runs on, and a journal. The journal is registered as an
 * instance, so that services write into it and the assertions read the order of events from its
 * lines. A test registers services, runs the build until it completes, fails or reaches a frame
 * limit, then looks at the journal, the provider or the injected component.
 */
#include "voskari/dependency_injection/core/ServiceCollectionEnumerator.h"

#include "ContainerFixtures.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/ContainerTestWorld.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace DiFixture;
using Voskari::DependencyInjection::Core::ServiceCollectionEnumerator;
using Voskari::DependencyInjection::Core::ServiceProvider;
using Voskari::DependencyInjection::Extensions::GetService;

// Services that note the frame they were made in, and loadings that take a few frames.
template <char Name>
struct IStamp
{
    virtual ~IStamp() = default;
};
template <char Name>
class Stamp final : public IStamp<Name>
{
public:
    explicit Stamp(Journal* journal) : _journal(journal)
    {
        // The frame number has to stay the last word of the line: the first test cuts it out after
        // the last space to compare frames.
        journal->Add(std::string(1, Name) + " made in frame " + std::to_string(Engine::Time::FrameCount()));
    }
    Engine::Routine Load()
    {
        _journal->Add(std::string(1, Name) + " loads");
        // The two waits keep each loading open across frames, so loadings that overlapped would
        // mix their lines in the journal.
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
        // Throws after the waits, so the failure comes from a routine already under way and "X
        // loaded" is never written.
        if (Name == 'X')
            throw std::runtime_error("loading routine failed");
        _journal->Add(std::string(1, Name) + " loaded");
    }

private:
    void Initialization() { _journal->Add(std::string(1, Name) + " init"); }
    Journal* _journal;
    MORVESSA_CONSTRUCT(Journal);
    MORVESSA_INIT(Initialization);
};

// What the build routine runs on.
struct Runner final : Engine::Component
{};

class EnumeratorTest : public ::testing::Test
{
protected:
    // Runs the build to its end (or the guard) on the scheduler; whether onDone ran.
    bool Run(ServiceCollectionEnumerator& enumerator)
    {
        bool done = false;
        runner.StartRoutine(enumerator.Build([&done](auto*) { done = true; }));
        // Stops on completion, on a stored failure or after 200 steps, so a stuck build fails the
        // test instead of hanging it. A false result covers the last two; Failure() tells them
        // apart.
        for (int frame = 0; frame < 200 && !done && !enumerator.Failure(); ++frame)
            world.Step();
        return done;
    }

    ContainerTest::TestWorld world;
    // Must stay below world: members are initialised in declaration order and this one is made
    // from it.
    Runner& runner = world.world.CreateObject("Runner").AddComponent<Runner>();
    Journal journal;
};

TEST_F(EnumeratorTest, OneCreationPerFrameAndTheLoadingRoutinesRunLastRegisteredFirst)
{
    ServiceCollectionEnumerator enumerator("Initialization");
    enumerator.AddSingleton<Journal>(&journal);
    enumerator.AddSingleton<IStamp<'A'>, Stamp<'A'>>(&Stamp<'A'>::Load);
    enumerator.AddSingleton<IStamp<'B'>, Stamp<'B'>>(&Stamp<'B'>::Load);
    enumerator.AddSingleton<Stamp<'B'>, Stamp<'B'>>(&Stamp<'B'>::Load); // a second registration: not kept
    enumerator.AddSingleton<IStamp<'C'>, Stamp<'C'>>(&Stamp<'C'>::Load);
    ASSERT_TRUE(Run(enumerator));
    // Four registrations name a loading routine, but the two for Stamp<'B'> share one
    // implementation, which loads once.
    EXPECT_EQ(enumerator.LoadingCount(), 3);
    std::vector<std::string> made(journal.lines.begin(), journal.lines.begin() + 3);
    const auto frameOf = [](const std::string& line) { return std::stoi(line.substr(line.rfind(' ') + 1)); };
    EXPECT_EQ(frameOf(made[1]), frameOf(made[0]) + 1);
    EXPECT_EQ(frameOf(made[2]), frameOf(made[1]) + 1);
    // Loadings run one at a time from the last registered to the first, while initialisation
    // follows registration order.
    EXPECT_EQ(std::vector<std::string>(journal.lines.begin() + 3, journal.lines.end()),
              (std::vector<std::string>{"C loads", "C loaded", "B loads", "B loaded", "A loads", "A loaded",
                                        "A init", "B init", "C init"}));
    EXPECT_EQ(GetService<IStamp<'B'>>(enumerator.Provider().get()),
              static_cast<IStamp<'B'>*>(GetService<Stamp<'B'>>(enumerator.Provider().get())));
}

TEST_F(EnumeratorTest, InjectsPropertiesIncludingTransientTypesAndRefusesANullProvider)
{
    EXPECT_THROW(ServiceCollectionEnumerator(std::shared_ptr<ServiceProvider>(), "Initialization"),
                 std::invalid_argument);
    auto& watcher = world.world.CreateObject("Watcher").AddComponent<Watcher>();
    ServiceCollectionEnumerator enumerator("Initialization");
    enumerator.AddSingleton<Journal>(&journal);
    enumerator.AddSingleton<Watcher>(&watcher);
    enumerator.AddTransient<IDep, Dep>();
    ASSERT_TRUE(Run(enumerator));
    ASSERT_NE(watcher.Dependency(), nullptr);
    EXPECT_NE(GetService<IDep>(enumerator.Provider().get()), watcher.Dependency()); // a new one each time
}

TEST_F(EnumeratorTest, AFailureAnywherePutsTheInjectedPropertiesBackAndSkipsOnDone)
{
    struct Case
    {
        const char* name;
        const char* error;
        void (*add)(ServiceCollectionEnumerator&);
    };
    const Case cases[] = {
        {"constructor", "constructor failed",
         [](ServiceCollectionEnumerator& e) { e.AddSingleton<IFailing, ThrowsInConstructor>(); }},
        {"loading task", "loading failed",
         [](ServiceCollectionEnumerator& e) {
             // This case returns a loading task and is added through Registrations(); the next one
             // passes a routine to the enumerator itself.
             e.Registrations().AddSingleton<IFailing, FailsLoading>(&FailsLoading::WaitForLoading);
         }},
        {"loading routine", "ended before it was complete",
         [](ServiceCollectionEnumerator& e) { e.AddSingleton<IStamp<'X'>, Stamp<'X'>>(&Stamp<'X'>::Load); }},
        {"initialisation", "initialisation failed",
         [](ServiceCollectionEnumerator& e) { e.AddSingleton<IFailing, ThrowsInInit>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A preset value other than null shows that the old pointer is put back, not merely
        // cleared.
        Dep before(&journal);
        auto& watcher = world.world.CreateObject("Watcher").AddComponent<Watcher>();
        watcher.Preset(&before);
        {
            ServiceCollectionEnumerator enumerator("Initialization");
            enumerator.AddSingleton<Journal>(&journal);
            enumerator.AddSingleton<IDep, Dep>();
            enumerator.AddSingleton<Watcher>(&watcher);
            c.add(enumerator);
            Engine::LogCapture quiet;
            EXPECT_FALSE(Run(enumerator));
            ASSERT_TRUE(enumerator.Failure());
            EXPECT_NE(Engine::DescribeError(enumerator.Failure()).find(c.error), std::string::npos)
                << Engine::DescribeError(enumerator.Failure());
        }
        EXPECT_EQ(watcher.Dependency(), &before);
        // The watcher points at before again, which ends with this pass, so its object is
        // destroyed first.
        Engine::Destroy(&watcher.Owner());
        world.Step();
    }
}

} // namespace
