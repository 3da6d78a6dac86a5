/*
 * Drives the pool system through loading, taking, giving back and failing, then tests the class
 * pools and the packed pool data by themselves. The fixture registers templates, hands over a
 * configuration through the world's main thread and steps the world until loading completes; the
 * tests then take items by key. The components record their own hook and initialiser calls, so a
 * test can see when and how often the pools called them. The class pool group is shared by the
 * whole program, so its test clears it before and after use.
 */
#include "voskari/pool_system/core/PoolSystem.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"
#include "support/UtilTempFolder.h"
#include "voskari/pool_system/core/ClassPoolGroup.h"
#include "voskari/pool_system/core/CompondInitializer.h"
#include "voskari/pool_system/core/InjectInitializer.h"
#include "voskari/pool_system/core/LocatorInitializer.h"
#include "voskari/pool_system/data/PoolData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace PoolTests {

using Voskari::DependencyInjection::Abstraction::IServiceProvider;

// The two flags start as true while the test expects false, so a hook that never ran cannot pass
// for one that ran on an inactive object.
struct Journal
{
    int initialized = 0;
    int popOut = 0;
    int pushBack = 0;
    bool activeAtPopOut = true;
    bool activeAtPushBack = true;
};

class Floater final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IPoolable
{
public:
    std::string PoolName() const override { return poolName; }
    // The hooks store the active state as they run, because it is different once the call is over:
    // a taken item is active by the time the caller gets it.
    void OnPopOut() override
    {
        ++journal.popOut;
        journal.activeAtPopOut = Owner().ActiveSelf();
    }
    void OnPushBack() override
    {
        ++journal.pushBack;
        journal.activeAtPushBack = Owner().ActiveSelf();
    }

    // Open to change, so a test can send an item to another pool than the one it came from.
    std::string poolName = "Floater";
    Journal journal;
};

// Initialised through the interface, with the provider itself as the argument. It counts the calls
// instead of setting a flag, so a second initialisation would show.
class SelfInit final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    void Initialize(IServiceProvider* provider) override
    {
        ++initialized;
        seenProvider = provider;
    }
    int initialized = 0;
    IServiceProvider* seenProvider = nullptr;
};

struct Clock
{
    int now = 7;
};
struct Unknown
{};

// Initialised through its declared method, whose parameters are filled by type. The three
// parameters cover three cases: a service the provider knows, one it does not know, and the
// provider itself.
class DeclaredInit final : public Engine::Component
{
public:
    int initialized = 0;
    Clock* clock = nullptr;
    // Starts as a non-null marker that is never dereferenced. A null here after initialisation
    // therefore proves that null was passed in, not that the field was left alone.
    Unknown* unknown = reinterpret_cast<Unknown*>(1);
    IServiceProvider* provider = nullptr;

private:
    void Initialize(Clock* givenClock, Unknown* givenUnknown, IServiceProvider* givenProvider)
    {
        ++initialized;
        clock = givenClock;
        unknown = givenUnknown;
        provider = givenProvider;
    }
    // Names the method the initialisers call. It can stay private, and the type also needs the
    // declaration at global scope further down.
    MORVESSA_INIT(Initialize);
};

class Speaker final : public Engine::Component
{};

// Has an initialisation method but never declares itself.
class Undeclared final : public Engine::Component
{
public:
    void Initialize() {}
};

// The pool test numbers its objects through serial; the group test counts its callback's runs
// through created.
struct Path
{
    int created = 0;
    int serial = 0;
};

// Knows one service, a Clock.
class ClockProvider final : public IServiceProvider
{
public:
    // Any type other than Clock gets an empty result, and that includes IServiceProvider. The
    // provider that DeclaredInit receives must therefore come from the initialiser itself, not
    // from this lookup.
    Voskari::DependencyInjection::Data::ServiceObject GetService(std::type_index type) const override
    {
        if (type == typeid(Clock)) {
            return Voskari::DependencyInjection::Data::ServiceObject::Of<Clock>(&clock);
        }
        return {};
    }
    // Mutable because the const GetService hands out a pointer to it that can be written through.
    // That pointer is valid as long as this provider lives.
    mutable Clock clock;
};

// Hands over a configuration made in code, in a later frame, like the packaged loader.
class GivenConfig final : public Voskari::PoolDomain::Abstraction::IPoolResources
{
public:
    explicit GivenConfig(Voskari::PoolDomain::Data::PoolManagerConfig config) : _config(std::move(config)) {}
    void LoadResourceAsync(
        std::function<void(std::optional<Voskari::PoolDomain::Data::PoolManagerConfig>)> done) override
    {
        // The closure carries its own copies of the callback and the configuration, so it does not
        // depend on this object when it runs. A current world must exist, and it has to be stepped
        // before the callback is reached.
        Engine::World::Current().MainThread().Post([done, config = _config]() { done(config); });
    }

private:
    Voskari::PoolDomain::Data::PoolManagerConfig _config;
};

} // namespace PoolTests

MORVESSA_POOLED_BEHAVIOR(PoolTests::DeclaredInit);

namespace {

using namespace PoolTests;
using namespace Voskari::PoolDomain;
using Core::PoolSystem;

// The number in each entry is how many instances are made at load, so the 0 gives LateSelfInit a
// pool that exists but is empty. Type names appear both with and without their namespace, as with
// the two Floater pools, so both spellings are exercised.
Data::PoolManagerConfig StandardConfig()
{
    Data::PoolManagerConfig config;
    config.SetGameObjectPoolData({{2, "Spark"}});
    config.SetComponentsPoolData({{1, {"Speaker", "Speaker"}}});
    config.SetBehaviorPoolData({
        {3, {"Floater", "PoolTests::Floater"}},
        {1, {"OtherFloater", "Floater"}},
        {1, {"SelfInit", "SelfInit"}},
        {1, {"DeclaredInit", "DeclaredInit"}},
        {0, {"LateSelfInit", "SelfInit"}},
    });
    return config;
}

class PoolSystemTest : public ::testing::Test
{
protected:
    // Each key in StandardConfig has a template of the same name here, registered before any test
    // loads its pools. A new key in the configuration needs a template as well.
    void SetUp() override
    {
        Engine::Resources::RegisterTemplate("Spark", [](Engine::SceneObject&) {});
        Engine::Resources::RegisterTemplate("Speaker",
                                            [](Engine::SceneObject& root) { root.AddComponent<Speaker>(); });
        for (const char* name : {"Floater", "OtherFloater"}) {
            Engine::Resources::RegisterTemplate(
                name, [](Engine::SceneObject& root) { root.AddComponent<Floater>(); });
        }
        for (const char* name : {"SelfInit", "LateSelfInit"}) {
            Engine::Resources::RegisterTemplate(
                name, [](Engine::SceneObject& root) { root.AddComponent<SelfInit>(); });
        }
        Engine::Resources::RegisterTemplate(
            "DeclaredInit", [](Engine::SceneObject& root) { root.AddComponent<DeclaredInit>(); });
    }

    // Returns a pool system that has finished loading. It gets plain pointers to the initialiser
    // and the resources, so the fixture keeps the resources and the caller must keep the
    // initialiser alive longer than the pools.
    std::unique_ptr<PoolSystem> MakeLoaded(Abstraction::IBehaviorInitializer<std::string>* initializer,
                                           Data::PoolManagerConfig config = StandardConfig())
    {
        _resources = std::make_unique<GivenConfig>(std::move(config));
        auto pools = std::make_unique<PoolSystem>(initializer, _resources.get());
        Engine::Task<void> loading = pools->WaitForLoading();
        // The configuration arrives while the world is stepped, so waiting without stepping would
        // never end. The limit of ten steps turns a stuck load into a failed expectation instead
        // of a hang.
        for (int i = 0; i < 10 && !loading.IsCompleted(); ++i) {
            _world.Step(1);
        }
        EXPECT_TRUE(loading.IsSucceeded());
        return pools;
    }

    Engine::Testing::CoreTestWorld _world;
    std::shared_ptr<ClockProvider> _provider = std::make_shared<ClockProvider>();
    // Must stay below _provider: members are built in the order they are declared, and this one
    // reads the provider's pointer.
    Core::CompondInitializer _compond{_provider.get()};
    std::unique_ptr<GivenConfig> _resources;
};

TEST_F(PoolSystemTest, PoolsArePreWarmedInactiveUnderTheirGroupRoots)
{
    auto pools = MakeLoaded(&_compond);
    ASSERT_TRUE(pools->IsLoaded());

    EXPECT_EQ(pools->ObjectGroup()->Find("Spark")->QueuedCount(), 2u);
    EXPECT_EQ(pools->ComponentGroup()->Find("Speaker")->QueuedCount(), 1u);
    EXPECT_EQ(pools->BehaviorGroup()->Items().Find("Floater")->QueuedCount(), 3u);
    // A count of 0 still makes a pool; without one, Find would have nothing to dereference here.
    EXPECT_EQ(pools->BehaviorGroup()->Items().Find("LateSelfInit")->QueuedCount(), 0u);

    Engine::World& world = _world.GetWorld();
    for (const char* root : {"ComponentPool", "GameObjectPool", "BehaviorPool"}) {
        EXPECT_NE(world.FindByName(root), nullptr) << root;
    }
    const auto floaters = pools->BehaviorGroup()->GetBehaviorItems("Floater");
    ASSERT_TRUE(floaters.has_value());
    for (Engine::Component* floater : *floaters) {
        EXPECT_FALSE(floater->Owner().ActiveSelf());
        EXPECT_EQ(floater->GetTransform().Parent()->Owner().Name(), "BehaviorPool");
    }
    EXPECT_FALSE(pools->BehaviorGroup()->GetBehaviorItems("Nowhere").has_value());
}

TEST_F(PoolSystemTest, TakingPastThePreWarmedCountMakesMoreAndGivingBackQueuesThemAll)
{
    auto pools = MakeLoaded(&_compond);

    // A set drops duplicates, so a size of 5 proves that no instance was handed out twice: three
    // were made at load and two on demand.
    std::set<Engine::Component*> taken;
    for (int i = 0; i < 5; ++i) {
        auto* floater = pools->GetGameBehavior<Floater>("Floater");
        ASSERT_NE(floater, nullptr);
        EXPECT_TRUE(floater->Owner().ActiveSelf());
        taken.insert(floater);
    }
    EXPECT_EQ(taken.size(), 5u);
    EXPECT_EQ(pools->BehaviorGroup()->Items().Find("Floater")->QueuedCount(), 0u);
    for (Engine::Component* item : taken) {
        pools->AddGameBehavior(*item, "Floater");
    }
    // The two extra instances are kept too, so the queue ends at 5, above the 3 it was loaded
    // with.
    EXPECT_EQ(pools->BehaviorGroup()->Items().Find("Floater")->QueuedCount(), 5u);

    // Objects and components: the oldest queued instance comes first, a given-back one goes last.
    Engine::SceneObject* first = pools->GetGameObject("Spark");
    Engine::SceneObject* second = pools->GetGameObject("Spark");
    ASSERT_TRUE(first != nullptr && second != nullptr && first != second);
    EXPECT_TRUE(first->ActiveSelf());
    // Both sparks are out, so the one given back is alone in the queue and must come out next. The
    // take after that finds the queue empty.
    pools->AddGameObject(*first, "Spark");
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pools->GetGameObject("Spark"), first);
    Engine::SceneObject* made = pools->GetGameObject("Spark");
    EXPECT_TRUE(made != nullptr && made != first && made != second) << "an empty queue makes a new one";

    auto* speaker = pools->GetGameComponent<Speaker>("Speaker");
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(speaker->Owner().ActiveSelf());
    pools->AddGameComponent(*speaker, "Speaker");
    EXPECT_FALSE(speaker->Owner().ActiveSelf());
    EXPECT_EQ(pools->GetGameComponent<Speaker>("Speaker"), speaker);
}

TEST_F(PoolSystemTest, PoolableHooksRunWhileTheItemIsInactiveAndGivingBackUsesItsPoolName)
{
    auto pools = MakeLoaded(&_compond);

    auto* floater = pools->GetGameBehavior<Floater>("Floater");
    ASSERT_NE(floater, nullptr);
    EXPECT_EQ(floater->journal.popOut, 1);
    EXPECT_FALSE(floater->journal.activeAtPopOut) << "OnPopOut runs before activation";

    // Renamed while it is out of the pool. The queue is chosen by PoolName() at the moment of
    // giving back, so OtherFloater grows from 1 to 2 and Floater stays at 3 - 1 = 2.
    floater->poolName = "OtherFloater";
    pools->AddGameBehavior(static_cast<Abstraction::IPoolable&>(*floater));
    EXPECT_EQ(floater->journal.pushBack, 1);
    EXPECT_FALSE(floater->journal.activeAtPushBack) << "OnPushBack runs after deactivation";
    EXPECT_EQ(pools->BehaviorGroup()->Items().Find("OtherFloater")->QueuedCount(), 2u);
    EXPECT_EQ(pools->BehaviorGroup()->Items().Find("Floater")->QueuedCount(), 2u);
}

TEST_F(PoolSystemTest, EachInitialiserInitialisesWhatItKnowsHowTo)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<Abstraction::IBehaviorInitializer<std::string>>(IServiceProvider*)>
            make;
        // The number of initialisations expected for each kind of component. The compond
        // initialiser handles both kinds, inject handles the declared method and locator handles
        // the interface.
        int selfInit;
        int declaredInit;
    };
    const std::vector<Case> cases = {
        {"compond", [](IServiceProvider* p) { return std::make_unique<Core::CompondInitializer>(p); }, 1, 1},
        {"inject", [](IServiceProvider* p) { return std::make_unique<Core::InjectInitializer>(p); }, 0, 1},
        {"locator", [](IServiceProvider* p) { return std::make_unique<Core::LocatorInitializer>(p); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the pools, which hold a plain pointer to it, so that it is destroyed
        // after them at the end of each round.
        auto initializer = c.make(_provider.get());
        auto pools = MakeLoaded(initializer.get());
        // This looks at the queued instances without taking them. Both must be found before the
        // first take, to compare their counts before and after it.
        auto* self = pools->BehaviorGroup()->GetBehaviorItems("SelfInit")->front();
        auto* declared =
            static_cast<DeclaredInit*>(pools->BehaviorGroup()->GetBehaviorItems("DeclaredInit")->front());
        EXPECT_EQ(static_cast<SelfInit*>(self)->initialized, 0) << "nothing is initialised at load";

        // The first take of any behaviour initialises every pre-made one, once.
        ASSERT_NE(pools->GetGameBehavior("Floater"), nullptr);
        // The second take shows that initialisation is not repeated: the counts below must still
        // be at most 1.
        ASSERT_NE(pools->GetGameBehavior("Floater"), nullptr);
        EXPECT_TRUE(pools->IsBehaviorInit());
        EXPECT_EQ(static_cast<SelfInit*>(self)->initialized, c.selfInit);
        EXPECT_EQ(declared->initialized, c.declaredInit);
        if (c.declaredInit > 0) {
            EXPECT_EQ(declared->clock, &_provider->clock);
            EXPECT_EQ(declared->unknown, nullptr)
                << "a service the container does not know arrives as nothing";
            EXPECT_EQ(declared->provider, _provider.get());
        }

        // A pool made empty initialises its first behaviour as it is made.
        auto* late = pools->GetGameBehavior<SelfInit>("LateSelfInit");
        ASSERT_NE(late, nullptr);
        EXPECT_EQ(late->initialized, c.selfInit);
    }
}

TEST_F(PoolSystemTest, CompondInitializerSkipsPoolsItNeverSaw)
{
    Core::CompondInitializer initializer(_provider.get());
    // Tells the initialiser which pools exist, here a single key without a type. No pool system is
    // involved in this test, so the component is made directly in the world.
    initializer.Loading({{"Known", std::nullopt}});
    Engine::SceneObject& object = Engine::SceneObject::Create("Loose");
    auto& self = object.AddComponent<SelfInit>();
    // An unknown key leaves the component untouched, and the same component is then initialised
    // under the known key. The key decides, not the component.
    initializer.InitializeBehaviors("Unseen", {&self});
    EXPECT_EQ(self.initialized, 0);
    initializer.InitializeBehaviors("Known", {&self});
    EXPECT_EQ(self.initialized, 1);
}

TEST_F(PoolSystemTest, AnUndeclaredBehaviourTypeIsReportedOnceWhenItsBehavioursGoUninitialised)
{
    Engine::Resources::RegisterTemplate("Undeclared",
                                        [](Engine::SceneObject& root) { root.AddComponent<Undeclared>(); });
    Data::PoolManagerConfig config = StandardConfig();
    // Replaces the standard behaviour pools. One undeclared type fills two pools with three
    // instances, which would give several lines if reports were made per pool or per instance.
    config.SetBehaviorPoolData({{2, {"Undeclared", "PoolTests::Undeclared"}},
                                {1, {"AlsoUndeclared", "PoolTests::Undeclared"}},
                                {1, {"DeclaredInit", "DeclaredInit"}}});
    Engine::Resources::RegisterTemplate("AlsoUndeclared",
                                        [](Engine::SceneObject& root) { root.AddComponent<Undeclared>(); });
    auto pools = MakeLoaded(&_compond, config);

    // Capturing starts after the load, so the lines counted below come from the takes.
    Engine::LogCapture log;
    ASSERT_NE(pools->GetGameBehavior("Undeclared"), nullptr);
    ASSERT_NE(pools->GetGameBehavior("Undeclared"), nullptr);
    ASSERT_NE(pools->GetGameBehavior("Undeclared"), nullptr); // made now, initialised as it is made
    std::size_t reports = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        reports += line.text.find("PoolTests::Undeclared") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1u) << "one line for the type, however many pools and behaviours it has";
    EXPECT_TRUE(log.Contains("not declared", Engine::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("DeclaredInit")) << "a declared type is not reported";
}

TEST_F(PoolSystemTest, AKeyWithoutAPoolIsLoggedAndGivesNothing)
{
    auto pools = MakeLoaded(&_compond);
    Engine::LogCapture log;

    EXPECT_EQ(pools->GetGameBehavior("Ghost"), nullptr);
    EXPECT_TRUE(
        log.Contains("There is no Ghost behavior queue type in poolManager", Engine::LogLevel::Error));
    EXPECT_EQ(pools->GetGameObject("Ghost"), nullptr);
    EXPECT_TRUE(
        log.Contains("There is no Ghost gameObject queue type in poolManager", Engine::LogLevel::Error));
    EXPECT_EQ(pools->GetGameComponent("Ghost"), nullptr);
    EXPECT_TRUE(
        log.Contains("There is no Ghost Component queue type in poolManager", Engine::LogLevel::Error));

    auto* floater = pools->GetGameBehavior<Floater>("Floater");
    // The same message was already logged for Ghost above. Without clearing, the check below would
    // pass even if giving back logged nothing.
    log.Clear();
    pools->AddGameBehavior(*floater, "Ghost");
    EXPECT_FALSE(floater->Owner().ActiveSelf()) << "left deactivated, outside any pool";
    EXPECT_TRUE(
        log.Contains("There is no Ghost behavior queue type in poolManager", Engine::LogLevel::Error));

    // The key exists here but the item is a Floater, so asking for a Speaker throws. A missing key
    // gives null instead, and callers have to handle both.
    EXPECT_THROW(pools->GetGameBehavior<Speaker>("Floater"), std::bad_cast);
}

TEST_F(PoolSystemTest, ARepeatedKeyIsReportedAndTheFirstPoolKept)
{
    Data::PoolManagerConfig config = StandardConfig();
    // The counts differ so that the result shows which entry won: 2 is the first, 5 would be the
    // second and 7 both together.
    config.SetBehaviorPoolData({{2, {"Floater", "Floater"}}, {5, {"Floater", "Floater"}}});
    // Capturing has to start before the load, because that is when the repeated key is reported.
    Engine::LogCapture log;
    auto pools = MakeLoaded(&_compond, config);
    EXPECT_TRUE(log.Contains("behavior pool Floater twice", Engine::LogLevel::Error));
    EXPECT_EQ(pools->BehaviorGroup()->Items().Find("Floater")->QueuedCount(), 2u);
}

TEST_F(PoolSystemTest, AMissingOrDamagedPoolConfigLeavesEmptyPoolsAndLoadingCompletes)
{
    TestSupport::TempFolder assets;
    Engine::Resources::SetAssetFolder(assets.Path());
    std::filesystem::create_directories(assets / "config");
    // The cast gives all three entries one type, which the braced list needs. Null stands for no
    // file, the second is not valid JSON, and the third is valid JSON but not an object.
    for (const char* content : {static_cast<const char*>(nullptr), "{ broken", "[]"}) {
        SCOPED_TRACE(content == nullptr ? "missing" : content);
        // Clears the file left by the round before. Removing a file that does not exist is no
        // error, so the first round passes through here as well.
        std::filesystem::remove(assets / "config/PoolConfig.json");
        if (content != nullptr) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the pools read the file.
            std::ofstream(assets / "config/PoolConfig.json") << content;
        }
        Engine::LogCapture log;
        // With no resources given, the pool system reads its configuration from the asset folder
        // set above.
        PoolSystem pools(&_compond, nullptr);
        Engine::Task<void> loading = pools.WaitForLoading();
        for (int i = 0; i < 10 && !loading.IsCompleted(); ++i) {
            _world.Step(1);
        }
        // Loading succeeds even without a usable configuration, so whoever waits for it can go on.
        // The trouble shows in the log and in pools that give null.
        EXPECT_TRUE(loading.IsSucceeded());
        EXPECT_TRUE(log.Contains("\"PoolConfig\"", Engine::LogLevel::Error));
        EXPECT_EQ(pools.BehaviorGroup()->ItemCount(), 0u);
        EXPECT_EQ(pools.GetGameObject("Spark"), nullptr);
    }
    // The asset folder is static state, and the temporary folder goes away with this test, so
    // later tests must not be left pointing at it.
    Engine::Resources::ResetAssetFolder();
}

TEST(ClassPoolTest, TakingKeepsThreeInReserveAndMakesNewOnesBelowThat)
{
    int made = 0;
    // Numbers the objects in the order they are made, so the test can tell a queued object from a
    // new one.
    Core::ClassPool<Path> pool(4, [&made](Path& path) { path.serial = ++made; });
    EXPECT_EQ(made, 4);
    EXPECT_EQ(pool.ToArray().front()->serial, 1);

    // Queued: 4 -> the oldest comes out; then 3 -> the oldest again; then 2 -> a new one each time.
    struct Step
    {
        int serial;
        std::size_t queuedAfter;
    };
    // With 4 and then 3 queued, takes return serials 1 and 2. With 2 queued, a take makes a new
    // object instead, so 5 and 6 appear while 3 and 4 stay waiting.
    const std::vector<Step> steps = {{1, 3}, {2, 2}, {5, 2}, {6, 2}};
    std::vector<std::unique_ptr<Path>> taken;
    for (const Step& step : steps) {
        taken.push_back(pool.Take());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_EQ(taken.back()->serial, step.serial);
        EXPECT_EQ(pool.Count(), step.queuedAfter);
    }
    for (auto& item : taken) {
        pool.Give(std::move(item));
    }
    // The 2 still waiting plus the 4 given back make 6, in the order 3, 4, 1, 2, 5, 6, so the next
    // take returns 3.
    EXPECT_EQ(pool.Count(), 6u);
    EXPECT_EQ(pool.Take()->serial, 3) << "given-back objects queue behind the ones waiting";

    Core::ClassPool<Path> bare(0);
    EXPECT_NE(bare.Take(), nullptr) << "a pool made empty makes objects, without a callback";
}

TEST(ClassPoolTest, TheGroupSharesOnePoolPerTypeAndReportsATypeWithoutOne)
{
    // The group is static and may still hold pools from elsewhere in the program, which would
    // break the check for a missing pool.
    Core::ClassPoolGroup::Clear();
    Engine::LogCapture log;
    EXPECT_EQ(Core::ClassPoolGroup::Get<Path>(), nullptr);
    EXPECT_TRUE(log.Contains("There is no such class queue type in poolManager", Engine::LogLevel::Error));
    log.Clear();
    // With no pool for the type the object is not kept, and no pool is made for it: ToArray still
    // has nothing to return.
    Core::ClassPoolGroup::Add(std::make_unique<Path>());
    EXPECT_TRUE(log.Contains("There is no such class queue type in poolManager", Engine::LogLevel::Error));
    EXPECT_FALSE(Core::ClassPoolGroup::ToArray<Path>().has_value());

    EXPECT_TRUE(Core::ClassPoolGroup::AddPool<Path>(3, [](Path& path) { ++path.created; }));
    EXPECT_FALSE(Core::ClassPoolGroup::AddPool<Path>(9)) << "one pool per type; the first is kept";
    EXPECT_TRUE(log.Contains("added twice", Engine::LogLevel::Error));
    EXPECT_EQ(Core::ClassPoolGroup::ItemCount(), 1u);

    std::unique_ptr<Path> path = Core::ClassPoolGroup::Get<Path>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->created, 1);
    // Ownership moves back to the group on the next line. The plain pointer is kept just to
    // compare addresses and recognise the object at the end of the queue.
    Path* raw = path.get();
    Core::ClassPoolGroup::Add(std::move(path));
    const auto queued = Core::ClassPoolGroup::ToArray<Path>();
    ASSERT_TRUE(queued.has_value());
    // Three were made, one was taken and given back, so there are 3 again. The refused pool of 9
    // added nothing.
    EXPECT_EQ(queued->size(), 3u);
    EXPECT_EQ(queued->back(), raw);
    Core::ClassPoolGroup::Clear();
}

TEST(PoolDataTest, EachFieldKeepsToItsOwnBits)
{
    Data::PoolData data;
    // 1023 sets all ten bits of the count. With the field full, any overlap with the two fields
    // set next would show.
    data.SetPoolCount(1023);
    data.SetTypeUniqueId(2047);
    data.SetSubTypeId(5);
    // 1024 + 7 is 1031, and its low ten bits are 7. The bit that is cut off must not reach the
    // other two fields, which are read back unchanged.
    data.SetPoolCount(1024 + 7); // only the low ten bits are kept
    EXPECT_EQ(data.PoolCount(), 7u);
    EXPECT_EQ(data.TypeUniqueId(), 2047u);
    EXPECT_EQ(data.SubTypeId(), 5u);
}

} // namespace
