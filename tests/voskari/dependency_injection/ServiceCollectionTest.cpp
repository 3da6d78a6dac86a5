/*
 * Checks which registrations a collection accepts and what its build does with them: creation,
 * injection, loading, initialisation, completion and failure. The tests share a world that is
 * stepped to move the build on, and a journal registered as an instance, whose lines show the
 * order of events. A test usually registers services, lets BuildToEnd step the world until the
 * build task completes, and compares the journal and the pointers the provider hands out. Tests
 * that must act in the middle of a build keep the task and step the world themselves. Failed
 * builds are checked by their error text and by what they leave behind in objects that outlive
 * them.
 */
#include "voskari/dependency_injection/core/ServiceCollection.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/task/ThreadPool.h"
#include "support/ContainerTestWorld.h"
#include "voskari/dependency_injection/ContainerFixtures.h"
#include "voskari/dependency_injection/data/CircleDependencyException.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace DiFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using Voskari::DependencyInjection::Core::ServiceCollection;
using Voskari::DependencyInjection::Extensions::GetService;

class ServiceCollectionTest : public testing::Test
{
protected:
    // Builds and steps the world until the build has completed; returns the build's error text, if any.
    std::string BuildToEnd(ServiceCollection& collection, ServiceCollection::OnDone onDone = {})
    {
        auto build = collection.Build(std::move(onDone));
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(world.RunUntilComplete(build)) << "the build did not complete";
        if (!build.IsFaulted()) {
            return {};
        }
        try {
            // Called for its rethrow: the stored error surfaces here and its text becomes the
            // return value. "unknown" is reached only if nothing is thrown.
            build.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "unknown";
    }

    // Compares whole lines, so "Dep" does not find "Dep init".
    bool Has(const std::string& line) const
    {
        return std::find(journal.lines.begin(), journal.lines.end(), line) != journal.lines.end();
    }

    ContainerTest::TestWorld world;
    Journal journal;
};

TEST_F(ServiceCollectionTest, FirstRegistrationOfAnImplementationDecidesInstanceAndLoading)
{
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    // This registration comes first and names no loading operation, so Both has none, although the
    // next line offers one. The next line still adds IA as a second key to the same object.
    collection.AddSingleton<IB, Both>();
    collection.AddSingleton<IA, Both>(&Both::WaitForLoading); // dropped: Both already has its record

    ASSERT_EQ(BuildToEnd(collection), "");

    EXPECT_EQ(collection.LoadingCount(), 0);
    EXPECT_FALSE(Has("Both loading"));
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "Both created"), 1);
    auto* a = GetService<IA>(collection.Provider());
    auto* b = GetService<IB>(collection.Provider());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // One object, each abstraction handed out correctly adjusted.
    EXPECT_EQ(dynamic_cast<void*>(a), dynamic_cast<void*>(b));
    // Calls through both interfaces show that each pointer was adjusted to its own base. Equal
    // addresses of the whole object alone would not show it.
    EXPECT_EQ(a->Name(), 'a');
    EXPECT_EQ(b->Tag(), 'b');
}

TEST_F(ServiceCollectionTest, LaterInstanceOfAnImplementationIsDropped)
{
    Both first(&journal);
    Both second(&journal);
    ServiceCollection collection;
    collection.AddSingleton<IA, Both>(&first);
    // Both already stands for first, so only the key IB is added and the pointer to second is not
    // used. IB then resolves to the IB part of first, hence the casts in the checks below.
    collection.AddSingleton<IB, Both>(&second);
    ASSERT_EQ(BuildToEnd(collection), "");

    EXPECT_EQ(GetService<IA>(collection.Provider()), static_cast<IA*>(&first));
    EXPECT_EQ(GetService<IB>(collection.Provider()), static_cast<IB*>(&first));
}

TEST_F(ServiceCollectionTest, SecondRegistrationOfAnAbstractionFailsAndLeavesNothing)
{
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IDep, Dep>();
    try {
        // A repeated implementation is accepted under a new abstraction, but a repeated
        // abstraction is an error, even with the same implementation.
        collection.AddSingleton<IDep, Dep>();
        FAIL() << "expected the duplicate-key error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: DiFixture::IDep");
    }
    // A new implementation under a taken abstraction is refused before its record is kept.
    EXPECT_THROW((collection.AddSingleton<IDep, SecondDep>()), std::invalid_argument);

    // The collection stays usable after both refusals. One creation and one initialisation of Dep
    // show that neither refused call left a record behind.
    ASSERT_EQ(BuildToEnd(collection), "");
    EXPECT_THAT(journal.lines, ElementsAre("Dep created", "Dep init"));
}

TEST_F(ServiceCollectionTest, NullProviderIsRefused)
{
    try {
        ServiceCollection collection(nullptr, "Initialization");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Ther service provider is null");
    }
}

TEST_F(ServiceCollectionTest, DependencyRegisteredLaterIsCreatedFirstAndInitialisedInRegistrationOrder)
{
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    // User is registered before the Dep it needs, so creation order and registration order differ.
    // Dep is created first as an argument of User, yet User is initialised first.
    collection.AddSingleton<IUser, User>();
    collection.AddSingleton<IDep, Dep>();
    ASSERT_EQ(BuildToEnd(collection), "");

    EXPECT_THAT(journal.lines, ElementsAre("Dep created", "User created", "User init", "Dep init"));
    auto* user = dynamic_cast<User*>(GetService<IUser>(collection.Provider()));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->dep, GetService<IDep>(collection.Provider()));
    EXPECT_EQ(user->missing, nullptr) << "an unregistered argument arrives as nothing";
    // The initialisation method has its arguments resolved like a constructor: the provider
    // itself, nothing for an unregistered type, and the same Dep the constructor received.
    EXPECT_EQ(user->initProvider, collection.Provider().get());
    EXPECT_EQ(user->initMissing, nullptr);
    EXPECT_EQ(user->initDep, user->dep);
}

TEST_F(ServiceCollectionTest, InitialisationMethodIsCalledOnlyUnderItsName)
{
    struct Case
    {
        const char* initName;
        bool called;
    };
    for (const Case& c : {Case{"Initialization", true}, Case{"", false}, Case{"Setup", false}}) {
        SCOPED_TRACE(c.initName);
        // The journal outlives each pass. Without clearing it, "Dep init" from the first case
        // would still be found in the later ones, which expect it to be absent.
        journal.lines.clear();
        ServiceCollection collection(c.initName);
        collection.AddSingleton<Journal>(&journal);
        collection.AddSingleton<IDep, Dep>();
        ASSERT_EQ(BuildToEnd(collection), "");
        EXPECT_EQ(Has("Dep init"), c.called);
    }
}

TEST_F(ServiceCollectionTest, CycleFailsNamingTheFirstTypeOfItsChain)
{
    struct Case
    {
        const char* name;
        bool soloFirst; // a finished chain before the cycle must not leak its first type
    };
    for (const Case& c : {Case{"cycle alone", false}, Case{"after a finished chain", true}}) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        bool done = false;
        ServiceCollection collection("Initialization");
        collection.AddSingleton<Journal>(&journal);
        if (c.soloFirst) {
            // Solo is resolved before the cycle, and the expected text is the same in both cases.
            // A chain that kept its first type between services would name Solo instead of CycleA.
            collection.AddSingleton<Solo>();
        }
        collection.AddSingleton<ICycleA, CycleA>();
        collection.AddSingleton<ICycleB, CycleB>();

        EXPECT_EQ(
            BuildToEnd(collection, [&](auto*) { done = true; }),
            "There are circle dependency reference between type DiFixture::CycleA & DiFixture::ICycleA");
        // The cycle is found while arguments are being resolved, so neither constructor has run by
        // the time the build fails.
        EXPECT_FALSE(Has("CycleA created"));
        EXPECT_FALSE(Has("CycleB created"));
        EXPECT_FALSE(done);
    }
}

TEST_F(ServiceCollectionTest, PropertiesAreInjectedAndUnresolvedOnesKeepTheirValue)
{
    // Declared before the collection, so it is destroyed after it and stays valid for as long as
    // the collection refers to it.
    RegisteredWithProperties registered;
    ServiceCollection collection;
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IWithProperties, WithProperties>();
    collection.AddSingleton<RegisteredWithProperties>(&registered); // an instance is injected too
    collection.AddSingleton<IDep, Dep>();
    ASSERT_EQ(BuildToEnd(collection), "");

    auto* created = dynamic_cast<WithProperties*>(GetService<IWithProperties>(collection.Provider()));
    ASSERT_NE(created, nullptr);
    for (const WithProperties* object : std::vector<const WithProperties*>{created, &registered}) {
        EXPECT_EQ(object->Dependency(), GetService<IDep>(collection.Provider()));
        EXPECT_EQ(object->Provider(), collection.Provider().get());
        // An unresolved property is left as it was, still holding the marker, whereas an
        // unresolved constructor argument arrives as null.
        EXPECT_EQ(object->Missing(), WithProperties::Marker());
    }
}

TEST_F(ServiceCollectionTest, LoadingOperationsStartInRegistrationOrderAndAllFinishBeforeInitialisation)
{
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<Loader<'1'>>(&Loader<'1'>::WaitForLoading);
    // Registered without a loading operation, so the count below is 3 and no "load start 2"
    // appears. It is still initialised in its place, between 1 and 3.
    collection.AddSingleton<Loader<'2'>>();
    collection.AddSingleton<Loader<'3'>>(&Loader<'3'>::WaitForLoading);
    collection.AddSingleton<Loader<'4'>>(&Loader<'4'>::WaitForLoading);
    auto build = collection.Build();

    auto* provider = collection.Provider().get();
    auto started = [&] { return Has("load start 4"); };
    // Also ends when the build completes, so one that fails early reaches the assertion instead of
    // looping forever. Yielding gives the pool's workers time to run the build's steps.
    while (!started() && !build.IsCompleted()) {
        world.Step();
        std::this_thread::yield();
    }
    ASSERT_TRUE(started());
    EXPECT_EQ(collection.LoadingCount(), 3);
    EXPECT_THAT(journal.lines, ElementsAre("load start 1", "load start 3", "load start 4"));

    // Finish them out of order; nothing initialises while one is still loading.
    GetService<Loader<'4'>>(provider)->gate->SetResult();
    GetService<Loader<'1'>>(provider)->gate->SetResult();
    // Loader 3 still holds its gate. The extra frames give an initialisation that did not wait for
    // every loading a chance to show up in the journal.
    for (int i = 0; i < 10; ++i) {
        world.Step();
    }
    EXPECT_FALSE(Has("init 1"));
    EXPECT_FALSE(build.IsCompleted());
    GetService<Loader<'3'>>(provider)->gate->SetResult();

    ASSERT_TRUE(world.RunUntilComplete(build));
    EXPECT_TRUE(build.IsSucceeded());
    // The starts follow registration (1, 3, 4), the ends follow the order in which the gates were
    // opened (4, 1, 3), and initialisation returns to registration order (1 to 4).
    EXPECT_THAT(journal.lines,
                ElementsAre("load start 1", "load start 3", "load start 4", "load end 4", "load end 1",
                            "load end 3", "init 1", "init 2", "init 3", "init 4"));
}

TEST_F(ServiceCollectionTest, CompletionRunsOnTheMainThreadInALaterFrame)
{
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IDep, Dep>();
    world.Step();
    const auto startFrame = world.Frame();
    // Starts below any frame number, so the comparison with the start frame also fails if the
    // callback never ran.
    std::int64_t doneFrame = -1;
    std::thread::id doneThread;
    Voskari::DependencyInjection::Abstraction::IServiceProvider* doneProvider = nullptr;

    ASSERT_EQ(BuildToEnd(collection,
                         [&](auto* provider) {
                             doneFrame = world.Frame();
                             doneThread = std::this_thread::get_id();
                             doneProvider = provider;
                             journal.Add("done");
                         }),
              "");
    // Nothing here has a loading operation, yet the callback must still come at least one frame
    // after the build was started.
    EXPECT_GT(doneFrame, startFrame);
    EXPECT_EQ(doneThread, std::this_thread::get_id());
    EXPECT_EQ(doneProvider, collection.Provider().get());
    // As the last line of the journal, "done" also shows that the callback runs after
    // initialisation, which writes "Dep init".
    EXPECT_EQ(journal.lines.back(), "done");
}

TEST_F(ServiceCollectionTest, FailingStepEndsTheBuild)
{
    struct Case
    {
        const char* name;
        void (*registerFailing)(ServiceCollection&);
        const char* error;
        bool initialised; // whether the initialisation step was reached
    };
    const Case cases[] = {
        {"constructor", [](ServiceCollection& c) { c.AddSingleton<IFailing, ThrowsInConstructor>(); },
         "constructor failed", false},
        {"loading",
         [](ServiceCollection& c) { c.AddSingleton<IFailing, FailsLoading>(&FailsLoading::WaitForLoading); },
         "loading failed", false},
        {"initialisation", [](ServiceCollection& c) { c.AddSingleton<IFailing, ThrowsInInit>(); },
         "initialisation failed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        bool done = false;
        ServiceCollection collection("Initialization");
        collection.AddSingleton<Journal>(&journal);
        collection.AddSingleton<IDep, Dep>();
        // Added after Dep, and initialisation follows registration order. When the third case
        // throws, "Dep init" is therefore already written; the first two fail in earlier steps and
        // never get that far.
        c.registerFailing(collection);
        Engine::LogCapture quiet;
        EXPECT_EQ(BuildToEnd(collection, [&](auto*) { done = true; }), c.error);
        EXPECT_FALSE(done);
        EXPECT_EQ(Has("Dep init"), c.initialised);
    }
}

TEST_F(ServiceCollectionTest, ComponentWithoutInstanceGetsASceneObjectOfItsOwn)
{
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IA, Ticker>();
    // A second key for the same implementation: it must lead to the one component, not to a second
    // scene object.
    collection.AddSingleton<IB, Ticker>();
    ASSERT_EQ(BuildToEnd(collection), "");

    auto* a = GetService<IA>(collection.Provider());
    auto* b = GetService<IB>(collection.Provider());
    ASSERT_NE(a, nullptr);
    auto* ticker = dynamic_cast<Ticker*>(a);
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(dynamic_cast<Ticker*>(b), ticker);
    // The scene object bears the type's name without its namespace.
    EXPECT_EQ(ticker->Owner().Name(), "Ticker");
    EXPECT_EQ(world.world.FindByName("Ticker"), &ticker->Owner());
    EXPECT_TRUE(Has("Ticker init"));

    // Once its object is gone the provider no longer hands it out.
    Engine::Destroy(&ticker->Owner());
    // No step is run between the destruction and these lookups, so the provider has to notice at
    // once that the component is gone, under both keys.
    EXPECT_EQ(GetService<IA>(collection.Provider()), nullptr);
    EXPECT_EQ(GetService<IB>(collection.Provider()), nullptr);
}

TEST_F(ServiceCollectionTest, ProviderReleasesWhatItCreatedInReverseOrder)
{
    // Declared outside the block so that it becomes the last owner once the collection is gone;
    // reset() below then triggers the release at a known point.
    std::shared_ptr<Voskari::DependencyInjection::Core::ServiceProvider> provider;
    {
        ServiceCollection collection;
        collection.AddSingleton<Journal>(&journal);
        collection.AddSingleton<IUser, User>();
        collection.AddSingleton<IDep, Dep>();
        ASSERT_EQ(BuildToEnd(collection), "");
        provider = collection.Provider();
    }
    EXPECT_FALSE(Has("User destroyed")) << "the provider keeps the services past the collection";
    journal.lines.clear();
    provider.reset();
    // The reverse of creation, not of registration. User was registered first but Dep was created
    // first, so User goes first and never outlives the Dep it points to.
    EXPECT_THAT(journal.lines, ElementsAre("User destroyed", "Dep destroyed"));
}

} // namespace

// A scene component that goes while the build is under way (the first scene loaded anew during start-up)
// is neither touched nor initialised afterwards, whether it was registered as an instance or made by the
// build itself; the rest of the build carries on.
TEST_F(ServiceCollectionTest, ComponentDestroyedDuringTheBuildIsLeftAlone)
{
    struct Case
    {
        const char* name;
        bool registeredAsInstance;
    };
    for (const Case c : {Case{"registered instance", true}, Case{"made by the build", false}}) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        ServiceCollection collection("Initialization");
        collection.AddSingleton<Journal>(&journal);
        Ticker* ticker = nullptr;
        if (c.registeredAsInstance) {
            ticker = &world.world.CreateObject("Ticker").AddComponent<Ticker>();
            collection.AddSingleton<IA, Ticker>(ticker);
        } else {
            collection.AddSingleton<IA, Ticker>();
        }
        // Its gate holds the build open between creation and initialisation, which is the window
        // in which the second case destroys its component.
        collection.AddSingleton<Loader<'1'>>(&Loader<'1'>::WaitForLoading);
        if (c.registeredAsInstance) {
            // Here the object goes between registration and Build(), so the build meets an
            // instance that no longer exists.
            Engine::Destroy(&ticker->Owner());
            world.Step(); // the object is gone before the build looks at it
        }
        auto build = collection.Build();
        while (!Has("load start 1") && !build.IsCompleted()) {
            world.Step();
            std::this_thread::yield();
        }
        ASSERT_TRUE(Has("load start 1"));
        if (!c.registeredAsInstance) {
            auto* made = dynamic_cast<Ticker*>(GetService<IA>(collection.Provider()));
            ASSERT_NE(made, nullptr);
            // At this point the component has been created and the loading has started, but
            // initialisation cannot begin until the gate below is opened.
            Engine::Destroy(&made->Owner());
            world.Step();
        }
        GetService<Loader<'1'>>(collection.Provider())->gate->SetResult();
        ASSERT_TRUE(world.RunUntilComplete(build));
        EXPECT_TRUE(build.IsSucceeded());
        EXPECT_FALSE(Has("Ticker init"));
        // The loader is registered after the ticker, so its initialisation shows that the build
        // passed over the missing component and went on.
        EXPECT_TRUE(Has("init 1"));
        EXPECT_EQ(GetService<IA>(collection.Provider()), nullptr);
    }
}

namespace {

using Voskari::DependencyInjection::Core::ServiceAccess;
using Voskari::DependencyInjection::Core::ServiceInstance;

static_assert(!ServiceAccess::HasOneInjectionRoot<TwoInjectionRoots>,
              "a second plain declaration below a declaring base is refused");
static_assert(ServiceAccess::HasOneInjectionRoot<InjectingLeaf>);

TEST_F(ServiceCollectionTest, InheritedInjectionDeclarationsAddUp)
{
    ServiceCollection collection;
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IDep, Dep>();
    collection.AddSingleton<InjectingDerived>();
    collection.AddSingleton<InjectingLeaf>();
    ASSERT_EQ(BuildToEnd(collection), "");

    auto* provider = collection.Provider().get();
    // InjectingLeaf converts to InjectingDerived, so the same getters check a type that declares
    // properties itself and one that inherits from it.
    for (const InjectingDerived* object : std::vector<const InjectingDerived*>{
             GetService<InjectingDerived>(provider), GetService<InjectingLeaf>(provider)}) {
        ASSERT_NE(object, nullptr);
        // Two values come from the base's declarations and one from the derived class. A derived
        // declaration that replaced its base's would leave the first two unset.
        EXPECT_EQ(object->BaseDependency(), GetService<IDep>(provider));
        EXPECT_EQ(object->BaseProvider(), provider);
        EXPECT_EQ(object->DerivedJournal(), &journal);
    }
}

// A failed build releases its provider with the collection. An instance that outlives it keeps nothing
// the build injected, unless something else still keeps the provider (then what was injected is valid).
TEST_F(ServiceCollectionTest, FailedBuildTakesBackInjectedPropertiesOfWhatOutlivesIt)
{
    struct Case
    {
        const char* name;
        bool providerKept;
    };
    for (const Case c : {Case{"provider released", false}, Case{"provider kept", true}}) {
        SCOPED_TRACE(c.name);
        Dep before(&journal);
        auto& watcher = world.world.CreateObject("Watcher").AddComponent<Watcher>();
        // Gives the property a value from before the build, so that a restored pointer can be told
        // from an injected one and from null.
        watcher.Preset(&before);
        std::shared_ptr<Voskari::DependencyInjection::Core::ServiceProvider> kept;
        IDep* injected = nullptr;
        {
            ServiceCollection collection("Initialization");
            collection.AddSingleton<Journal>(&journal);
            collection.AddSingleton<IDep, Dep>();
            collection.AddSingleton<Watcher>(&watcher);
            collection.AddSingleton<IFailing, FailsLoading>(&FailsLoading::WaitForLoading);
            if (c.providerKept) {
                // A second owner, taken before the build, keeps the provider and the Dep it
                // created alive when the collection goes at the end of this block.
                kept = collection.Provider();
            }
            Engine::LogCapture quiet;
            EXPECT_EQ(BuildToEnd(collection), "loading failed");
            // The provider still answers after the failed build. The pointer is kept only to
            // compare addresses, as the Dep itself is gone in the released case.
            injected = GetService<IDep>(collection.Provider());
        }
        ASSERT_NE(injected, nullptr);
        // Read after the collection is gone. With the provider released the watcher holds before
        // again; with it kept, the injected Dep is still alive and stays in place.
        EXPECT_EQ(watcher.Dependency(), c.providerKept ? injected : &before);
        Engine::Destroy(&watcher.Owner());
        world.Step();
    }
}

// The build's worker steps are awaited, not waited for: with every worker of the pool busy, frames still
// run and the build goes on once the workers are free.
TEST_F(ServiceCollectionTest, FramesRunWhileTheBuildsWorkersAreBusy)
{
    Engine::ThreadPool& pool = Engine::ThreadPool::Shared();
    std::promise<void> release;
    // Shared, because every blocked worker and the guard thread wait on the same signal, each
    // worker's task through its own copy.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> releasedByGuard{false};
    // One blocking task per worker leaves no thread free for the build's own pool steps.
    for (unsigned i = 0; i < pool.WorkerCount(); ++i) {
        pool.Post([released] { released.wait(); });
    }
    // Both the guard and the test may open the gate, and setting a promise a second time throws,
    // so only the first call goes through.
    std::once_flag once;
    auto open = [&] { std::call_once(once, [&] { release.set_value(); }); };
    // A main thread that blocked on the pool would never reach the steps below: free the workers then.
    std::thread guard([&] {
        // Returns as soon as the test opens the gate. Only if three seconds pass first does the
        // guard free the workers itself and record that it had to.
        if (released.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
            releasedByGuard = true;
            open();
        }
    });

    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IDep, Dep>();
    auto build = collection.Build();
    // These frames must pass while all workers are blocked; the build cannot complete during them
    // because its pool steps have not run.
    for (int i = 0; i < 5; ++i) {
        world.Step();
    }
    EXPECT_FALSE(releasedByGuard.load()) << "the main thread waited for the workers";
    EXPECT_FALSE(build.IsCompleted());
    open();
    // Has to come after open(), which ends the guard's wait at once. Destroying a thread that was
    // not joined would terminate the program.
    guard.join();
    ASSERT_TRUE(world.RunUntilComplete(build));
    EXPECT_TRUE(build.IsSucceeded());
    EXPECT_TRUE(Has("Dep init"));
}

TEST_F(ServiceCollectionTest, RunTimeTypedRegistrations)
{
    Both both(&journal);
    IA* asA = &both;
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton(ServiceInstance::Of(asA));                      // as its run-time type, Both
    collection.AddSingleton<IB, Both>();                                   // adds IB to that record
    collection.AddSingleton<IDep, Dep>();
    // Accepted because the typed registration above has made Dep known. Both keys then lead to one
    // object, as the comparison with IDep below checks.
    collection.AddSingleton(typeid(Dep), typeid(Dep));                     // Dep under its own type too
    RegisteredWithProperties registered;
    WithProperties* asBase = &registered;
    // The first type id names the implementation and the second the key it is found under, here
    // the base class that the pointer is declared as.
    collection.AddSingleton(ServiceInstance::Of(asBase), typeid(RegisteredWithProperties),
                            typeid(WithProperties));                        // a new record, seen as its base
    ASSERT_EQ(BuildToEnd(collection), "");

    auto* provider = collection.Provider().get();
    EXPECT_EQ(GetService<Both>(provider), &both);
    EXPECT_EQ(GetService<IB>(provider), static_cast<IB*>(&both));
    EXPECT_EQ(GetService<IA>(provider), nullptr) << "registered under its run-time type only";
    EXPECT_EQ(GetService<Dep>(provider), dynamic_cast<Dep*>(GetService<IDep>(provider)));
    EXPECT_EQ(GetService<WithProperties>(provider), asBase);
    EXPECT_EQ(registered.Dependency(), GetService<IDep>(provider)) << "the pointer type's declarations apply";
    // The local object wrote this line itself when it was constructed. A count of 2 would mean
    // that the container had made another Both for IB.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "Both created"), 1)
        << "the test's own object only";
}

TEST_F(ServiceCollectionTest, RunTimeTypedRegistrationsRefuseWhatTheyCannotHonour)
{
    Both both(&journal);
    IA* asA = &both;
    IA* none = nullptr;
    // Each entry pairs the exact error text with the registration that must cause it.
    // std::function is needed because some of the lambdas capture the local pointers.
    const std::vector<std::pair<const char*, std::function<void(ServiceCollection&)>>> cases = {
        {"A null instance was registered under DiFixture::IA",
         [&](ServiceCollection& c) { c.AddSingleton(ServiceInstance::Of(none), typeid(IA), typeid(IA)); }},
        {"An instance given as DiFixture::IA (run-time type DiFixture::Both) can be registered under those two "
         "types only, not under DiFixture::IB",
         [&](ServiceCollection& c) { c.AddSingleton(ServiceInstance::Of(asA), typeid(Both), typeid(IB)); }},
        {"DiFixture::Dep is not known to the container, which cannot make a type named only at run time: "
         "register it with a typed form first",
         [](ServiceCollection& c) { c.AddSingleton(typeid(Dep), typeid(IDep)); }},
        {"DiFixture::Both is registered already: an object of it can be added under DiFixture::Both only, not "
         "under DiFixture::IA",
         [&](ServiceCollection& c) {
             c.AddSingleton<IB, Both>();
             // Once Both has a record, a run-time typed instance may add only the key Both to it,
             // so IA is refused although the pointer is an IA.
             c.AddSingleton(ServiceInstance::Of(asA), typeid(Both), typeid(IA));
         }},
        {"An item with the same key has already been added. Key: DiFixture::IA",
         [&](ServiceCollection& c) {
             c.AddSingleton<IA, Both>();
             c.AddSingleton(ServiceInstance::Of(asA), typeid(IA), typeid(IA));
         }},
    };
    for (const auto& [message, registerBad] : cases) {
        SCOPED_TRACE(message);
        // A fresh collection for each case, so that the registrations of one cannot cause or hide
        // the error of the next.
        ServiceCollection collection;
        try {
            registerBad(collection);
            // Non-fatal, unlike FAIL(), so the remaining cases still run when one registration is
            // wrongly accepted.
            ADD_FAILURE() << "expected an error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
