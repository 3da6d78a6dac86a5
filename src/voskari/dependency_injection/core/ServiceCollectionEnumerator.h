// ServiceCollectionEnumerator: the container's twin whose build is a frame-stepped routine on the
// engine's routine runner, with nothing on worker threads, and whose loading operations may be
// frame-stepped routines too.
//
// Registration is the ServiceCollection's (Registrations(), or the AddSingleton/AddTransient forms here):
// the same first-registration rule, duplicate refusal and provider registration, and a null provider is
// refused the same way. The AddSingleton forms here take a loading routine (MiniServiceItem); a loading
// operation given to Registrations() (a task) is kept as there. As with every loading, only the first
// registration of an implementation keeps its loading.
//
// Build(onDone) yields the same services, the same injections (transient property types included) and the
// same initialisation order as ServiceCollection::Build, spread over frames:
// 1. the records are prepared, 51 per frame;
// 2. after one more frame, the singletons are created in registration order (dependencies first), one
//    registration's creation per frame (with the dependencies it needs that are not made yet, which are
//    made in the same frame), so a frame takes one service's build and not the whole list's; the
//    transients are prepared;
// 3. the properties are injected, 51 records per frame;
// 4. the loadings run one after another, each to its end before the next starts, in the reverse of the
//    first-registration order of their implementations (the one registered last loads first); a task
//    loading is waited for frame by frame;
// 5. with a non-empty initialisation-method name, each singleton's initialisation method is called in
//    first-registration order; then onDone hears the provider.
// An error in any step ends the routine with that error (the engine logs it): the injected properties are
// put back as ServiceCollection::Build does, onDone is not called, and Failure() holds the error (for an
// error escaping a loading routine, which ends the whole routine chain at once, a failure saying the build
// ended before it was complete). The same holds when the routine is stopped before its end. The collection
// must outlive the routine. Main thread only.
#pragma once

#include "engine/routine/Routine.h"
#include "voskari/dependency_injection/core/MiniServiceItem.h"
#include "voskari/dependency_injection/core/ServiceCollection.h"

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Voskari::DependencyInjection::Core {

class ServiceCollectionEnumerator final
{
public:
    using OnDone = ServiceCollection::OnDone;

    static constexpr std::size_t RECORDS_PER_FRAME = 51;

    explicit ServiceCollectionEnumerator(std::string initMethodName = {});
    // A null provider throws std::invalid_argument, as ServiceCollection does.
    ServiceCollectionEnumerator(std::shared_ptr<ServiceProvider> serviceProvider, std::string initMethodName);

    ServiceCollection& Registrations() { return _collection; }
    const std::shared_ptr<ServiceProvider>& Provider() const { return _collection.Provider(); }

    template <class T>
    ServiceCollectionEnumerator& AddSingleton(LoadingRoutine<std::type_identity_t<T>> loading = nullptr)
    {
        return AddSingleton<T, T>(std::move(loading));
    }
    template <class T>
    ServiceCollectionEnumerator& AddSingleton(T* instance,
                                              LoadingRoutine<std::type_identity_t<T>> loading = nullptr)
    {
        return AddSingleton<T, T>(instance, std::move(loading));
    }
    template <class TAbstraction, class TImplementation>
    ServiceCollectionEnumerator&
    AddSingleton(LoadingRoutine<std::type_identity_t<TImplementation>> loading = nullptr)
    {
        const bool first = !_collection.HasRecord(typeid(TImplementation));
        _collection.AddSingleton<TAbstraction, TImplementation>();
        Keep<TImplementation>(first, std::move(loading));
        return *this;
    }
    template <class TAbstraction, class TImplementation>
    ServiceCollectionEnumerator&
    AddSingleton(std::type_identity_t<TImplementation>* instance,
                 LoadingRoutine<std::type_identity_t<TImplementation>> loading = nullptr)
    {
        const bool first = !_collection.HasRecord(typeid(TImplementation));
        _collection.AddSingleton<TAbstraction, TImplementation>(instance);
        Keep<TImplementation>(first, std::move(loading));
        return *this;
    }
    template <class TAbstraction, class TImplementation>
    ServiceCollectionEnumerator& AddTransient()
    {
        _collection.AddTransient<TAbstraction, TImplementation>();
        return *this;
    }
    template <class TAbstraction, class TImplementation>
    ServiceCollectionEnumerator&
    AddTransient(FactoryMethod<std::type_identity_t<TImplementation>> factoryMethod, bool isFillProperties)
    {
        _collection.AddTransient<TAbstraction, TImplementation>(std::move(factoryMethod), isFillProperties);
        return *this;
    }

    Engine::Routine Build(OnDone onDone = {});

    // Records with a loading, as counted by the last build's first step.
    int LoadingCount() const { return _loadingCount; }
    // The error that ended the last build, if one did.
    std::exception_ptr Failure() const { return _failure; }

private:
    template <class T>
    void Keep(bool first, LoadingRoutine<T> loading)
    {
        if (first && loading) {
            _miniItems.push_back(std::make_unique<MiniServiceItem<T>>(std::move(loading)));
        }
    }
    IMiniServiceItem* MiniItemOf(std::type_index implementation) const;
    class Unfinished;

    ServiceCollection _collection;
    std::vector<std::unique_ptr<IMiniServiceItem>> _miniItems;
    int _loadingCount = 0;
    std::exception_ptr _failure;
};

} // namespace Voskari::DependencyInjection::Core
