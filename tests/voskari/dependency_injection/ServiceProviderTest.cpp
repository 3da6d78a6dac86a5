/*
 * Drives a provider directly, with no collection or build: objects go in under a type key through
 * SetSingletonService and come back through GetService. A lookup succeeds only when the key is
 * present and the stored object fits the requested type. Otherwise it gives null, and only a null
 * provider throws.
 */
#include "voskari/dependency_injection/core/ServiceProvider.h"

#include "voskari/dependency_injection/ContainerFixtures.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace DiFixture;
using Voskari::DependencyInjection::Core::ServiceProvider;
using Voskari::DependencyInjection::Data::ServiceObject;
using Voskari::DependencyInjection::Extensions::GetService;

TEST(ServiceProviderTest, TypedLookupReturnsNothingForMissingOrMismatchedObjects)
{
    auto provider = ServiceProvider::Create();
    Journal journal;
    Both both(&journal);
    provider->SetSingletonService(typeid(IA), ServiceObject::Of<IA>(&both));
    // An object recorded under IDep that is not one.
    provider->SetSingletonService(typeid(IDep), ServiceObject::Of<IB>(&both));

    EXPECT_EQ(GetService<IA>(provider), static_cast<IA*>(&both));
    EXPECT_EQ(GetService<IB>(provider), nullptr) << "registered under nothing";
    EXPECT_EQ(GetService<Both>(provider), nullptr) << "an implementation is not found by its own type";
    // The key is found here, but the object was recorded as an IB, so the mismatch ends in null
    // and not in a wrongly typed pointer.
    EXPECT_EQ(GetService<IDep>(provider), nullptr);

    // The first object for a type stays.
    Both other(&journal);
    provider->SetSingletonService(typeid(IA), ServiceObject::Of<IA>(&other));
    // The second registration is dropped without an error, so pointers handed out earlier still
    // match.
    EXPECT_EQ(GetService<IA>(provider), static_cast<IA*>(&both));
}

TEST(ServiceProviderTest, NullProviderIsAProgrammingError)
{
    const Voskari::DependencyInjection::Abstraction::IServiceProvider* none = nullptr;
    EXPECT_THROW(GetService<IA>(none), std::invalid_argument);
}

TEST(ServiceProviderTest, KeptProviderIsReachableFromItsPlainPointer)
{
    std::shared_ptr<Voskari::DependencyInjection::Abstraction::IServiceProvider> kept;
    std::weak_ptr<ServiceProvider> watch;
    {
        auto provider = ServiceProvider::Create();
        // A weak pointer watches the provider without keeping it alive.
        watch = provider;
        Voskari::DependencyInjection::Abstraction::IServiceProvider* plain = provider.get();
        // Joins the ownership that already exists, so kept alone holds the provider once the block
        // ends.
        kept = plain->shared_from_this();
    }
    EXPECT_FALSE(watch.expired());
    kept.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace
