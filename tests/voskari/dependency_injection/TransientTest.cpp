/*
 * Covers services that are made anew for each request. A test registers types in a collection,
 * usually lets the fixture run its build to the end in a test world, then asks the collection's
 * provider for objects. The fixture's journal is registered by address, so tests can compare
 * pointers to it and read the creation and destruction lines. An object that cannot be made shows
 * up as a null result and an error in the log, while a duplicate registration throws.
 */
#include "engine/log/Log.h"
#include "support/ContainerTestWorld.h"
#include "voskari/dependency_injection/ContainerFixtures.h"
#include "voskari/dependency_injection/core/ServiceCollection.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace DiFixture;
using Voskari::DependencyInjection::Core::ServiceCollection;
using Voskari::DependencyInjection::Extensions::GetService;

class TransientTest : public testing::Test
{
protected:
    // A failed ASSERT returns from this helper only, and the calling test goes on after it.
    void Build(ServiceCollection& collection)
    {
        auto build = collection.Build();
        // The build finishes only as the world is run, so its result is read after completion. The
        // error text is put together only if the check fails.
        ASSERT_TRUE(world.RunUntilComplete(build));
        ASSERT_TRUE(build.IsSucceeded()) << Engine::DescribeError(build.Error());
    }

    ContainerTest::TestWorld world;
    // Belongs to the fixture, so it outlives the collections local to the tests and can still take
    // lines while their objects are destroyed.
    Journal journal;
};

TEST_F(TransientTest, EveryRequestMakesANewObjectWithItsArgumentsAndProperties)
{
    // Held by pointer so that the test can destroy the collection, and its provider with it, while
    // the journal is still there to read.
    auto collection = std::make_unique<ServiceCollection>("Initialization");
    collection->AddSingleton<Journal>(&journal);
    collection->AddSingleton<IDep, Dep>();
    collection->AddTransient<ITransient, Transient>();
    collection->AddTransient<IUser, PlainTransient>();
    Build(*collection);
    // Only the plain pointer is kept: a shared copy would hold the provider past
    // collection.reset(), and the destruction lines expected below would not appear. It must not
    // be used after that reset.
    auto* provider = collection->Provider().get();

    auto* first = dynamic_cast<Transient*>(GetService<ITransient>(provider));
    auto* second = dynamic_cast<Transient*>(GetService<ITransient>(provider));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (const Transient* made : {first, second}) {
        EXPECT_EQ(made->journal, &journal);
        // The dependency is a singleton, so both transients share the one that the provider
        // returns.
        EXPECT_EQ(made->injectedDep, GetService<IDep>(provider));
        EXPECT_NE(made->user, nullptr) << "a transient argument is made too";
    }
    // The argument is itself registered as transient, so each outer object received its own.
    EXPECT_NE(first->user, second->user);

    // The provider keeps what it made until it goes, and lets it go before its singletons.
    journal.lines.clear();
    collection.reset();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Transient destroyed", "Transient destroyed", "Dep destroyed"}));
}

TEST_F(TransientTest, SingletonOfTheSameTypeWinsAndASecondTransientIsRefused)
{
    ServiceCollection collection;
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IDep, Dep>();
    // A singleton and a transient may share a key. Only a second transient under the same key is
    // refused, as the next registration shows.
    collection.AddTransient<IDep, SecondDep>();
    // Caught by hand because the text matters too: it has to name the key type.
    try {
        collection.AddTransient<IDep, Dep>();
        FAIL() << "expected the duplicate-key error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: DiFixture::IDep");
    }
    Build(collection);
    auto* provider = collection.Provider().get();
    // Two lookups giving the same pointer show that the singleton answered, since a transient
    // would differ each time.
    EXPECT_EQ(GetService<IDep>(provider), GetService<IDep>(provider));
    // The transient that lost out was not even constructed, neither by the build nor by the
    // lookups.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "SecondDep created"), 0);
}

TEST_F(TransientTest, FailuresGiveNothingAndOneErrorLine)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and get the
        // collection as an argument.
        void (*add)(ServiceCollection&);
        std::string line;
    };
    // The second type depends on the very interface it is registered under, so making one would
    // require another without end. Both messages name the key type first and the implementation
    // second.
    const Case cases[] = {
        {"constructor throws", [](ServiceCollection& c) { c.AddTransient<ITransient, ThrowingTransient>(); },
         "Error in :Voskari::DependencyInjection::Core::TransientServiceItem<DiFixture::ITransient, "
         "DiFixture::ThrowingTransient>, by message: Exception in CreateInstance method, transient failed"},
        {"asks for itself", [](ServiceCollection& c) { c.AddTransient<ITransient, SelfTransient>(); },
         "Error in :Voskari::DependencyInjection::Core::TransientServiceItem<DiFixture::ITransient, "
         "DiFixture::SelfTransient>, by message: Exception in CreateInstance method, There are circle "
         "dependency reference between type DiFixture::SelfTransient & DiFixture::ITransient"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceCollection collection;
        collection.AddSingleton<Journal>(&journal);
        c.add(collection);
        Build(collection);
        // Capturing starts after the build, so the single line counted below comes from the lookup
        // alone.
        Engine::LogCapture log;
        // The exception thrown while making the object stops inside the provider, and the caller
        // sees only null.
        EXPECT_EQ(GetService<ITransient>(collection.Provider()), nullptr);
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text, c.line);
    }
}

TEST_F(TransientTest, UnpreparedTransientUsesItsParameterlessConstructor)
{
    ServiceCollection collection;
    collection.AddTransient<IUser, PlainTransient>();
    collection.AddTransient<ITransient, Transient>(); // declares a constructor but has no parameterless one
    // No build has run, so the provider has no prepared constructor arguments and can make only
    // types that need none.
    Engine::LogCapture log;
    EXPECT_NE(GetService<IUser>(collection.Provider()), nullptr) << "no build ran";
    EXPECT_EQ(GetService<ITransient>(collection.Provider()), nullptr);
    EXPECT_TRUE(log.Contains("DiFixture::Transient has no parameterless constructor and was not prepared by a build",
                             Engine::LogLevel::Error));
}

TEST_F(TransientTest, ComponentTransientGetsASceneObjectPropertiesAndItsInitialisation)
{
    ServiceCollection collection("Initialization");
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IDep, Dep>();
    collection.AddTransient<ITransient, ComponentTransient>();
    Build(collection);
    auto* provider = collection.Provider().get();

    auto* first = dynamic_cast<ComponentTransient*>(GetService<ITransient>(provider));
    auto* second = dynamic_cast<ComponentTransient*>(GetService<ITransient>(provider));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Compared by address, because both scene objects carry the name of the component type.
    EXPECT_NE(&first->Owner(), &second->Owner());
    EXPECT_EQ(first->Owner().Name(), "ComponentTransient");
    EXPECT_EQ(first->injectedDep, GetService<IDep>(provider));
    // Set by the component's initialisation, so this shows that it ran and got its argument from
    // the provider.
    EXPECT_EQ(first->initJournal, &journal);
}

TEST_F(TransientTest, FactoryIsCalledOnEveryRequestAndFillsPropertiesWhenAsked)
{
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "filling properties" : "not filling properties");
        // Both variables are captured by reference and declared before the collection, so they
        // outlive the factory stored in it.
        int calls = 0;
        const Voskari::DependencyInjection::Abstraction::IServiceProvider* given = nullptr;
        ServiceCollection collection;
        collection.AddSingleton<Journal>(&journal);
        collection.AddSingleton<IDep, Dep>();
        collection.AddTransient<IWithProperties, WithProperties>(
            [&](const Voskari::DependencyInjection::Abstraction::IServiceProvider* provider) {
                ++calls;
                given = provider;
                return std::make_unique<WithProperties>();
            },
            fill);
        Build(collection);
        auto* provider = collection.Provider().get();
        EXPECT_EQ(calls, 0) << "the build does not prepare a factory";

        auto* first = dynamic_cast<WithProperties*>(GetService<IWithProperties>(provider));
        auto* second = dynamic_cast<WithProperties*>(GetService<IWithProperties>(provider));
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        // One call for each of the two lookups, and none for anything else.
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(given, provider);
        // Without filling, the factory's object is handed over as it was made, so the property is
        // still null.
        EXPECT_EQ(first->Dependency(), fill ? GetService<IDep>(provider) : nullptr);
    }
}

// A singleton's property of a transient type gets a new object, made on the main thread.
TEST_F(TransientTest, SingletonPropertyOfATransientTypeIsMadeForIt)
{
    ServiceCollection collection;
    collection.AddSingleton<Journal>(&journal);
    collection.AddSingleton<IWithProperties, WithProperties>();
    // IDep has no singleton here, so the build has to make a transient in order to fill the
    // property.
    collection.AddTransient<IDep, Dep>();
    Build(collection);
    auto* singleton = dynamic_cast<WithProperties*>(GetService<IWithProperties>(collection.Provider()));
    ASSERT_NE(singleton, nullptr);
    ASSERT_NE(singleton->Dependency(), nullptr);
    // A later lookup makes another object, so the singleton's own one is not shared with other
    // callers.
    EXPECT_NE(singleton->Dependency(), GetService<IDep>(collection.Provider()));
}

} // namespace
