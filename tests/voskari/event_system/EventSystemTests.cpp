/*
 * Pins down the rules of an event bus that maps an id to a chain of handlers with one signature.
 * Subscribing and unsubscribing replace the chain for an id, while a running broadcast keeps
 * walking the chain it started with. Most tests let handlers write to a shared journal and compare
 * its exact lines, which checks order, values and missing calls at once. Beyond plain delivery
 * they cover type mismatches, changes made from inside handlers, targets destroyed while
 * subscribed, the type-erased entry points and the startup event.
 */
#include "engine/scene/World.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Voskari::DependencyInjection::Abstraction::IServiceProvider;
using Voskari::EventDomain::Core::EventSystem;

// A listener that records its calls in a shared journal as "<name>:<value>".
struct Recorder
{
    // Not owned, and null until set; every handler writes through it, so a Recorder has to come
    // from Make or be given a journal first.
    std::vector<std::string>* journal = nullptr;
    std::string name;

    void OnPlain() { journal->push_back(name); }
    void OnInt(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    // Has the same signature as OnInt, so a delegate to it differs only in the method, which the
    // removal test relies on.
    void OnOther(int value) { journal->push_back(name + "/other:" + std::to_string(value)); }
    void OnText(const std::string& text) { journal->push_back(name + ":" + text); }
    void OnFour(int a, float b, bool c, std::string d)
    {
        // The float is cut to an int to keep the text short: 2.0f gives "2", where std::to_string
        // would give "2.000000".
        journal->push_back(name + ":" + std::to_string(a) + "," + std::to_string(static_cast<int>(b)) + "," +
                           (c ? "true" : "false") + "," + d);
    }
};

using IntHandler = Engine::Delegate<void(int)>;
using PlainHandler = Engine::Delegate<void()>;

class EventSystemTest : public ::testing::Test
{
protected:
    // Keep the result in a named variable: delegates bind to its address, so it must live as long
    // as broadcasts can reach it.
    Recorder Make(std::string name) { return Recorder{&journal, std::move(name)}; }

    // Destroyed after the journal, so a handler still subscribed at the end of a test must hold
    // nothing that writes to the journal on release.
    EventSystem bus;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, DeliversInSubscriptionOrderWithTheValuesGiven)
{
    Recorder a = Make("a"), b = Make("b");
    bus.ListenToEvent(7, IntHandler(&a, &Recorder::OnInt));
    bus.ListenToEvent(7, IntHandler(&b, &Recorder::OnInt));
    bus.ListenToEvent(8, Engine::Delegate<void(int, float, bool, std::string)>(&a, &Recorder::OnFour));

    bus.BroadcastEvent(7, 5);
    // The string is built explicitly, since a bare literal would be sent as a const char* and not
    // match the handler.
    bus.BroadcastEvent(8, 1, 2.0f, true, std::string("x"));

    EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "b:5", "a:1,2,true,x"}));
}

TEST_F(EventSystemTest, BroadcastWithoutListenersDoesNothingWhateverItsTypes)
{
    EXPECT_NO_THROW(bus.BroadcastEvent(5));
    // With no entry for the id there is no signature to compare with, so any arguments are
    // accepted.
    EXPECT_NO_THROW(bus.BroadcastEvent(5, std::string("x"), 3));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, ListenerOfAnotherTypeIsRefusedWithTheMessageAndNothingIsAdded)
{
    Recorder a = Make("a");
    bus.ListenToEvent(3, IntHandler(&a, &Recorder::OnInt));
    try {
        // The first listener fixed the signature of id 3 as void(int), so this one is refused.
        bus.ListenToEvent(3, PlainHandler(&a, &Recorder::OnPlain));
        FAIL() << "expected a ListenerException";
    } catch (const EventSystem::ListenerException& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "Attempting to add listener with inconsistent signature for event type 3. Current listeners "
            "have type Engine::Delegate<void (int)> and listener being added has type "
            "Engine::Delegate<void ()>");
    }
    // The refused listener left the existing chain as it was.
    EXPECT_EQ(bus.EventMessenger().ListenerCount(3), 1u);
}

TEST_F(EventSystemTest, BroadcastOfOtherTypesThrowsAndRunsNoHandler)
{
    Recorder a = Make("a");
    bus.ListenToEvent(4, IntHandler(&a, &Recorder::OnInt));
    struct Case
    {
        const char* what;
        std::function<void()> broadcast;
    };
    // Arguments must match in number and exact type. The float 2.5f is not converted to the int
    // that the handler takes.
    const std::vector<Case> cases = {
        {"no value", [&] { bus.BroadcastEvent(4); }},
        {"another type", [&] { bus.BroadcastEvent(4, 2.5f); }},
        {"one value too many", [&] { bus.BroadcastEvent(4, 1, 2); }},
    };
    for (const Case& c : cases) {
        try {
            c.broadcast();
            // Records the failure without returning, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": expected a BroadcastException";
        } catch (const EventSystem::BroadcastException& error) {
            EXPECT_EQ(
                std::string(error.what()),
                "Broadcasting message \"4\" but listeners have a different signature than the broadcaster.")
                << c.what;
        }
    }
    // The signature is compared before the first call, so a mismatch cannot leave some handlers
    // run and others not.
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, BroadcastMatchesPlainTypesSoConstReferenceHandlersHearValues)
{
    Recorder a = Make("a");
    // The reference and const are ignored when signatures are compared, so this handler counts as
    // one for std::string.
    bus.ListenToEvent(6, Engine::Delegate<void(const std::string&)>(&a, &Recorder::OnText));
    const std::string level = "Level1";
    bus.BroadcastEvent(6, level);
    EXPECT_THROW(bus.BroadcastEvent(6, "Level1"), EventSystem::BroadcastException); // a const char*
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Level1"}));
}

TEST_F(EventSystemTest, RemovalIsByTargetAndMethodWithANewlyMadeDelegate)
{
    Recorder a = Make("a"), b = Make("b");
    bus.ListenToEvent(1, IntHandler(&a, &Recorder::OnInt));
    bus.ListenToEvent(1, IntHandler(&b, &Recorder::OnInt));

    // The delegate is a new one, yet it equals the subscribed one because target and method are
    // the same.
    EXPECT_TRUE(bus.RemoveEventListener(1, IntHandler(&a, &Recorder::OnInt)));
    bus.BroadcastEvent(1, 9);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:9"}));

    // Same target, other method; other target, same method: neither is subscribed, yet the id has listeners.
    EXPECT_TRUE(bus.RemoveEventListener(1, IntHandler(&b, &Recorder::OnOther)));
    EXPECT_TRUE(bus.RemoveEventListener(1, IntHandler(&a, &Recorder::OnInt)));
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 1u);

    EXPECT_TRUE(bus.RemoveEventListener(1, IntHandler(&b, &Recorder::OnInt)));
    // Taking out the last handler removes the whole entry, which is why the next removal returns
    // false.
    EXPECT_FALSE(bus.EventMessenger().HasEntry(1));
    EXPECT_FALSE(bus.RemoveEventListener(1, IntHandler(&b, &Recorder::OnInt)));
}

TEST_F(EventSystemTest, ALambdaEqualsOnlyItsOwnCopies)
{
    // A lambda has no target and method to compare, so whoever wants to unsubscribe it has to keep
    // this delegate or a copy.
    IntHandler lambda([this](int v) { journal.push_back("lambda:" + std::to_string(v)); });
    bus.ListenToEvent(2, lambda);
    // Matches nothing, so the first broadcast still reaches the lambda.
    bus.RemoveEventListener(2, IntHandler([](int) {}));
    bus.BroadcastEvent(2, 1);
    bus.RemoveEventListener(2, lambda);
    bus.BroadcastEvent(2, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"lambda:1"}));
}

TEST_F(EventSystemTest, HandlerSubscribedTwiceRunsTwiceAndOneRemovalLeavesOne)
{
    Recorder a = Make("a");
    bus.ListenToEvent(1, IntHandler(&a, &Recorder::OnInt));
    bus.ListenToEvent(1, IntHandler(&a, &Recorder::OnInt));
    bus.BroadcastEvent(1, 1);
    // Takes out one of the two equal subscriptions: value 1 was recorded twice, value 2 is
    // recorded once.
    bus.RemoveEventListener(1, IntHandler(&a, &Recorder::OnInt));
    bus.BroadcastEvent(1, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:1", "a:2"}));
}

TEST_F(EventSystemTest, RemovingTheLastListenerFreesTheIdForAnotherType)
{
    Recorder a = Make("a");
    bus.ListenToEvent(1, IntHandler(&a, &Recorder::OnInt));
    // The entry goes with its last handler and takes the signature with it, so a handler without
    // arguments is accepted next.
    bus.RemoveEventListener(1, IntHandler(&a, &Recorder::OnInt));
    bus.ListenToEvent(1, PlainHandler(&a, &Recorder::OnPlain));
    bus.BroadcastEvent(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(EventSystemTest, RemovingAHandlerOfAnotherTypeIsATypeErrorAndChangesNothing)
{
    Recorder a = Make("a");
    bus.ListenToEvent(1, IntHandler(&a, &Recorder::OnInt));
    // Adding a handler of the wrong type raises a ListenerException, but removing one fails in the
    // cast to the chain's own type.
    EXPECT_THROW(bus.RemoveEventListener(1, PlainHandler(&a, &Recorder::OnPlain)), std::bad_cast);
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 1u);
}

// Delivery runs over the chain in force when the broadcast started.
TEST_F(EventSystemTest, ChangesDuringABroadcastApplyFromTheNextOne)
{
    Recorder later = Make("later"), added = Make("added");
    // Declared empty first so that the lambda can capture it by reference; by the time the handler
    // runs it holds the very delegate that was subscribed, which removal needs.
    IntHandler self;
    self = IntHandler([&](int v) {
        journal.push_back("self:" + std::to_string(v));
        bus.RemoveEventListener(1, self);                                 // unsubscribes itself
        bus.RemoveEventListener(1, IntHandler(&later, &Recorder::OnInt)); // and a later handler
        bus.ListenToEvent(1, IntHandler(&added, &Recorder::OnInt));       // and adds one
    });
    bus.ListenToEvent(1, self);
    bus.ListenToEvent(1, IntHandler(&later, &Recorder::OnInt));

    // This broadcast still calls later, although it was just removed, and does not call added. The
    // one after it finds only added in the chain.
    bus.BroadcastEvent(1, 1);
    bus.BroadcastEvent(1, 2);

    EXPECT_EQ(journal, (std::vector<std::string>{"self:1", "later:1", "added:2"}));
}

// A broadcast from a handler leaves the outer broadcast's chain alive, whatever the handlers change after.
TEST_F(EventSystemTest, ANestedBroadcastKeepsTheOuterBroadcastsChain)
{
    Recorder later = Make("later"), inner = Make("inner");
    IntHandler first;
    first = IntHandler([&](int v) {
        journal.push_back("first:" + std::to_string(v));
        // Runs to its end while the outer broadcast is still at its first handler, so finishing it
        // must not let go of the outer chain. The inner handler gets 1 + 10 = 11.
        bus.BroadcastEvent(2, v + 10);
        bus.RemoveEventListener(1, IntHandler(&later, &Recorder::OnInt));
        bus.RemoveEventListener(1, first);
    });
    bus.ListenToEvent(1, first);
    bus.ListenToEvent(1, IntHandler(&later, &Recorder::OnInt));
    bus.ListenToEvent(2, IntHandler(&inner, &Recorder::OnInt));

    // The chain still contains later when first removes it, so "later:1" is recorded after
    // "inner:11".
    bus.BroadcastEvent(1, 1);
    // Both handlers are gone by now, so nothing is recorded and no exception is raised.
    bus.BroadcastEvent(1, 2);

    EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "inner:11", "later:1"}));
    EXPECT_FALSE(bus.EventMessenger().HasEntry(1));
}

// A handler taken out during a broadcast stays, with what it holds, until the table next changes outside
// every broadcast; releasing it then may run code that changes the table and broadcasts again.
TEST_F(EventSystemTest, AHandlerRemovedDuringABroadcastIsReleasedByTheNextChangeAndMayReenter)
{
    // What the removed handler holds: its destructor unsubscribes another handler and broadcasts.
    struct Held
    {
        Held(EventSystem& events, std::vector<std::string>& log) : bus(&events), journal(&log) {}
        ~Held()
        {
            journal->push_back("released");
            // Nobody listens to id 3, so this takes nothing out; it is here to enter the table
            // again while another change is under way.
            bus->RemoveEventListener(3, PlainHandler([] {}));
            // Reaches inner, which records "inner:7" from within the release.
            bus->BroadcastEvent(2, 7);
        }
        EventSystem* bus;
        std::vector<std::string>* journal;
    };
    Recorder other = Make("other"), inner = Make("inner");
    bus.ListenToEvent(2, IntHandler(&inner, &Recorder::OnInt));
    auto held = std::make_shared<Held>(bus, journal);
    const std::weak_ptr<Held> watch = held;
    // The lambda takes its own copy of held, and the optional lets the test give up this delegate
    // later on.
    std::optional<IntHandler> holder = IntHandler([&, held](int) { journal.push_back("holder"); });
    // From here only the handler and its copies keep the object alive, so watch tells when the
    // last of them is gone.
    held.reset();
    bus.ListenToEvent(1, *holder);
    // Runs second in the chain, after holder has recorded its call, and then drops both the
    // subscription and the test's own copy.
    bus.ListenToEvent(1, IntHandler([&](int) {
                          bus.RemoveEventListener(1, *holder);
                          holder.reset(); // only the running broadcast's chain holds it now
                      }));

    bus.BroadcastEvent(1, 1);
    // The broadcast is over, yet the removed handler is still held: ending a broadcast does not
    // release it.
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 1u);

    // A change on an unrelated id is enough. The held object's destructor then runs inside this
    // call, and its own removal and broadcast have to work from there.
    bus.ListenToEvent(4, IntHandler(&other, &Recorder::OnInt)); // the next change releases it
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(journal, (std::vector<std::string>{"holder", "released", "inner:7"}));
}

// A chain handed in through the type-erased form holds no empty handler: one made of an empty handler is
// an empty handler.
TEST_F(EventSystemTest, AnErasedChainOfAnEmptyHandlerIsAnEmptyHandler)
{
    using Voskari::EventDomain::Data::TypedHandlerChain;
    // Creates the entry but adds no handler to it, so the id is known while its count stays 0.
    bus.ListenToEventErased(1, std::make_shared<const TypedHandlerChain<int>>(IntHandler()));
    EXPECT_TRUE(bus.EventMessenger().HasEntry(1));
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 0u);
    // An entry without a chain has no signature that could match, so even the int it was
    // subscribed with is refused.
    EXPECT_THROW(bus.BroadcastEvent(1, 1), EventSystem::BroadcastException);

    Recorder a = Make("a");
    bus.ListenToEvent(1, IntHandler(&a, &Recorder::OnInt));
    // Two empty handlers joined to a real one add nothing: a is called once and the count stays 1.
    bus.ListenToEventErased(
        1, std::make_shared<const TypedHandlerChain<int>>(std::vector<IntHandler>{IntHandler(), IntHandler()}));
    bus.BroadcastEvent(1, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3"}));
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 1u);
}

TEST_F(EventSystemTest, AThrowingHandlerStopsTheBroadcastAndLeavesTheTable)
{
    Recorder after = Make("after");
    bus.ListenToEvent(1, IntHandler([](int) { throw std::runtime_error("boom"); }));
    bus.ListenToEvent(1, IntHandler(&after, &Recorder::OnInt));
    // The exception leaves through the broadcast itself, so the handlers behind the throwing one
    // are not called.
    EXPECT_THROW(bus.BroadcastEvent(1, 1), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    // The handler that threw stays subscribed, as does the one behind it.
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 2u);
}

TEST_F(EventSystemTest, AnEmptyHandlerLeavesAnEntryWithoutChainUntilARealOneComes)
{
    bus.ListenToEvent(1, IntHandler());
    EXPECT_TRUE(bus.EventMessenger().HasEntry(1));
    // Unlike an id without an entry, which is silently ignored, this one throws.
    EXPECT_THROW(bus.BroadcastEvent(1, 1), EventSystem::BroadcastException);

    Recorder a = Make("a");
    // The entry left by the empty handler does not stand in the way of a real one of the same
    // type.
    bus.ListenToEvent(1, IntHandler(&a, &Recorder::OnInt));
    bus.BroadcastEvent(1, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3"}));
}

TEST_F(EventSystemTest, KeysOutsideTheGamesIdRangeFollowTheSameRules)
{
    Recorder a = Make("a");
    // Each id goes through the full round of subscribe, mismatch, delivery and removal, and must
    // leave no entry behind.
    for (int id : {-7, 1023, 1024, 5000}) {
        bus.ListenToEvent(id, IntHandler(&a, &Recorder::OnInt));
        // The handler takes an int, so a broadcast without a value is a mismatch for these ids
        // too.
        EXPECT_THROW(bus.BroadcastEvent(id), EventSystem::BroadcastException);
        bus.BroadcastEvent(id, id);
        EXPECT_TRUE(bus.RemoveEventListener(id, IntHandler(&a, &Recorder::OnInt)));
        EXPECT_FALSE(bus.EventMessenger().HasEntry(id));
    }
    // The table also works with other key types, here with names in place of numbers.
    Voskari::EventDomain::Core::Messenger<std::string> byName;
    byName.AddListener(std::string("score"), IntHandler(&a, &Recorder::OnInt));
    byName.Broadcast(std::string("score"), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:-7", "a:1023", "a:1024", "a:5000", "a:3"}));
}

// A listener that is a scene component, destroyed without unsubscribing.
class Gauge final : public Engine::Component
{
public:
    // Writes to the component itself and not to the journal, so a test can tell whether a
    // destroyed target was still called.
    void OnValue(int value) { values.push_back(value); }
    std::vector<int> values;
};

TEST_F(EventSystemTest, AListenerWhoseTargetWasDestroyedIsSkippedAndPruned)
{
    Engine::World world;
    Gauge& gauge = world.CreateObject("Gauge").AddComponent<Gauge>();
    Recorder after = Make("after");
    bus.ListenToEvent(1, IntHandler(&gauge, &Gauge::OnValue));
    bus.ListenToEvent(1, IntHandler(&after, &Recorder::OnInt));
    bus.BroadcastEvent(1, 1);
    EXPECT_EQ(gauge.values, (std::vector<int>{1}));

    Engine::Destroy(&gauge.Owner());
    bus.BroadcastEvent(1, 2); // the memory is still there until the frame ends: the call must be skipped
    // Reading the component is allowed only because the world has not stepped since the Destroy;
    // after the step below, gauge must not be touched.
    EXPECT_EQ(gauge.values, (std::vector<int>{1}));
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 1u) << "the broadcast that met it pruned it";
    world.Step(0.02f); // now it is gone
    bus.BroadcastEvent(1, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"after:1", "after:2", "after:3"}));

    // A key whose listeners have all died leaves the table, as after its last unsubscribe.
    Gauge& other = world.CreateObject("Other").AddComponent<Gauge>();
    bus.ListenToEvent(2, IntHandler(&other, &Gauge::OnValue));
    Engine::Destroy(&other.Owner());
    // The only listener is dead, so nothing is called and the entry goes, which frees the id for
    // the handler of another type below.
    bus.BroadcastEvent(2, 1);
    EXPECT_FALSE(bus.EventMessenger().HasEntry(2));
    bus.ListenToEvent(2, PlainHandler(&after, &Recorder::OnPlain));
    bus.BroadcastEvent(2);
    EXPECT_EQ(journal.back(), "after");
}

// Objects that die subscribed, one after another, on an id nobody broadcasts: each subscribe or
// unsubscribe builds the chain without them.
TEST_F(EventSystemTest, AChainDoesNotGrowWithListenersThatDiedSubscribed)
{
    Engine::World world;
    Recorder keeper = Make("keeper");
    bus.ListenToEvent(1, IntHandler(&keeper, &Recorder::OnInt));
    // Nothing is broadcast in this loop, so pruning by a broadcast cannot explain the result. If
    // dead handlers stayed in the chain, the count would end at 51.
    for (int i = 0; i < 50; ++i) {
        Gauge& gauge = world.CreateObject("Gauge").AddComponent<Gauge>();
        bus.ListenToEvent(1, IntHandler(&gauge, &Gauge::OnValue));
        Engine::Destroy(&gauge.Owner());
        world.Step(0.02f);
    }
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 1u)
        << "the keeper: each one that died left with its object";
    EXPECT_TRUE(bus.RemoveEventListener(1, IntHandler(&keeper, &Recorder::OnInt)));
    // The last gauge died after the final subscribe, and it must not keep the entry alive once the
    // keeper has left.
    EXPECT_FALSE(bus.EventMessenger().HasEntry(1));
}

// A handler that destroys a later handler's target: that one is skipped in the running broadcast, which
// still walks the chain it started with, and the chain the handler installed meanwhile is the one kept.
TEST_F(EventSystemTest, PruningKeepsTheRunningBroadcastsChainAndChangesMadeDuringIt)
{
    Engine::World world;
    Gauge& doomed = world.CreateObject("Doomed").AddComponent<Gauge>();
    Recorder added = Make("added"), last = Make("last");
    bus.ListenToEvent(1, IntHandler([&](int v) {
                          journal.push_back("first:" + std::to_string(v));
                          // Only the first broadcast makes the changes; otherwise the second would
                          // destroy the object again and subscribe added twice.
                          if (v == 1) {
                              Engine::Destroy(&doomed.Owner());
                              bus.ListenToEvent(1, IntHandler(&added, &Recorder::OnInt));
                          }
                      }));
    // Subscribed behind the handler that destroys it, so it is alive when the broadcast starts and
    // dead when its turn comes.
    bus.ListenToEvent(1, IntHandler(&doomed, &Gauge::OnValue));
    bus.ListenToEvent(1, IntHandler(&last, &Recorder::OnInt));

    bus.BroadcastEvent(1, 1);
    // Can still be read, as the world has not stepped since the object was destroyed.
    EXPECT_TRUE(doomed.values.empty());
    // Pruning drops only the dead handler from the current chain. Putting back the chain the
    // broadcast started with would lose added.
    EXPECT_EQ(bus.EventMessenger().ListenerCount(1), 3u) << "first, last and added";
    bus.BroadcastEvent(1, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "last:1", "first:2", "last:2", "added:2"}));
}

// An IEvent of another make (a test double, say) sees every operation through its virtual forms.
class ErasedOnlyEvent final : public Voskari::EventDomain::Abstraction::IEvent
{
public:
    void ListenToStartupEvent(StartupHandler) override {}
    void BroadcastStartupEvent(IServiceProvider*) override {}
    void ListenToEventErased(int, std::shared_ptr<const Voskari::EventDomain::Data::HandlerChain>) override {}
    // Keeps only the id, which is enough to show that the call arrived; the arguments are ignored.
    void BroadcastEventErased(int messageId, const Voskari::EventDomain::Data::EventArguments&) override
    {
        broadcasts.push_back(messageId);
    }
    bool RemoveEventListenerErased(int, const Voskari::EventDomain::Data::HandlerChain&) override
    {
        return false;
    }
    std::vector<int> broadcasts;
};

TEST(EventInterfaceTest, AnImplementationWithoutAChainTableGetsEveryBroadcastThroughItsVirtualForm)
{
    ErasedOnlyEvent events;
    // The calls go through the interface, whose typed broadcasts must fall back to the virtual
    // form when there is no chain table behind them.
    Voskari::EventDomain::Abstraction::IEvent& bus = events;
    bus.BroadcastEvent(3);
    bus.BroadcastEvent(4, 1, 2.0f);
    EXPECT_EQ(events.broadcasts, (std::vector<int>{3, 4}));
}

// Answers every lookup with an empty object; the tests only compare its address.
class FakeProvider final : public IServiceProvider
{
public:
    Voskari::DependencyInjection::Data::ServiceObject GetService(std::type_index) const override
    {
        return {};
    }
};

struct StartupListener
{
    // Stays null until the handler runs and then holds the last provider given, so a test has to
    // clear it before checking for another call.
    IServiceProvider* received = nullptr;
    void OnStartup(IServiceProvider* provider) { received = provider; }
};

TEST_F(EventSystemTest, StartupEventCarriesTheProviderAndFixesItsIdsType)
{
    StartupListener listener;
    bus.ListenToStartupEvent(EventSystem::StartupHandler(&listener, &StartupListener::OnStartup));

    Recorder a = Make("a");
    // The startup id lives in the same table as the others, and its first handler fixed the
    // signature to one taking a provider, so an int handler is refused.
    EXPECT_THROW(bus.ListenToEvent(EventSystem::STARTUP_EVENT_ID, IntHandler(&a, &Recorder::OnInt)),
                 EventSystem::ListenerException);

    FakeProvider provider;
    bus.BroadcastStartupEvent(&provider);
    EXPECT_EQ(listener.received, &provider);
}

// The id can be reached through the class and through the interface; the build stops if the two
// ever differ.
static_assert(EventSystem::STARTUP_EVENT_ID == Voskari::EventDomain::Abstraction::IEvent::STARTUP_EVENT_ID);

TEST_F(EventSystemTest, StartupConnectionEndsItsOwnHandlerOnlyAndOutlivesTheBus)
{
    StartupListener kept;
    StartupListener connected;
    bus.ListenToStartupEvent(EventSystem::StartupHandler(&kept, &StartupListener::OnStartup));
    FakeProvider provider;
    {
        // Must be kept in a variable: the subscription lasts as long as this object, and leaving
        // the block ends it.
        const Engine::Connection connection =
            bus.ConnectStartupEvent(EventSystem::StartupHandler(&connected, &StartupListener::OnStartup));
        bus.BroadcastStartupEvent(&provider);
        EXPECT_EQ(connected.received, &provider);
    }
    // Both still hold the provider from the first broadcast, so without clearing them the second
    // one would prove nothing.
    connected.received = nullptr;
    kept.received = nullptr;
    bus.BroadcastStartupEvent(&provider);
    EXPECT_EQ(connected.received, nullptr) << "the connection took its handler off the startup id";
    EXPECT_EQ(kept.received, &provider) << "and only its own";
    EXPECT_EQ(bus.EventMessenger().ListenerCount(EventSystem::STARTUP_EVENT_ID), 1u);

    // A connection whose bus has gone ends without reaching it.
    auto doomed = std::make_unique<EventSystem>();
    Engine::Connection late =
        doomed->ConnectStartupEvent(EventSystem::StartupHandler(&connected, &StartupListener::OnStartup));
    doomed.reset();
    EXPECT_FALSE(late.IsConnected());
    // With the bus gone this has nothing to undo, and it must return without touching the
    // destroyed table.
    late.Disconnect();
}

} // namespace
