// ServiceCollection: the registration table of the container, and its build.
//
// Registration (main thread, before Build):
// - AddSingleton<T>(loading), AddSingleton<T>(instance, loading), AddSingleton<TAbstraction, TImplementation>
//   (loading) and (instance, loading). `loading` is the implementation's loading operation, usually a
//   member function `Engine::Task<void> WaitForLoading()`, or nullptr for none.
// - The first registration of an implementation decides its instance and its loading operation; a later
//   registration of the same implementation only adds its abstraction (its instance and loading operation
//   are dropped). Every abstraction of one implementation hands out the one object, cast to itself.
// - Each abstraction is accepted once: registering it again throws std::invalid_argument
//   ("An item with the same key has already been added. Key: {0}") and leaves nothing of that
//   registration behind.
// - The collection registers its own provider under IServiceProvider first.
// - Run-time-typed forms (types named by std::type_index; see ServiceInstance for what they can honour):
//   AddSingleton(instance): the instance's run-time type is implementation and abstraction.
//   AddSingleton(instance, mainType, injectType): each type must be the instance's pointer type or its
//   run-time type.
//   AddSingleton(mainType, injectType), without an instance: the container cannot make a type it knows
//   only at run time, so mainType must have been registered before with a typed form; the form adds
//   mainType itself as an abstraction of it (injectType must equal mainType).
//   Anything they cannot honour throws std::invalid_argument naming the types. Under an implementation
//   that already has a record, an object can only be added under the implementation type itself.
// - Transients: AddTransient<TAbstraction, TImplementation>() makes a new object on every GetService for
//   the abstraction (see TransientServiceItem); AddTransient<TAbstraction, TImplementation>(factoryMethod,
//   isFillProperties) calls a factory instead (see MethodFactory). A second transient of one abstraction
//   throws the duplicate-key error. A singleton stored for the same type wins over the transient.
//
// Build (the returned task must be awaited; the collection must outlive it), in this order:
// 1. Every record, and every transient record, is prepared on worker threads, in parallel; records with a
//    loading operation are counted.
// 2. On the main thread the abstractions are walked in registration order and every implementation is
//    created (see ServiceItem), dependencies first; an instance registration is only recorded.
//    A dependency cycle throws Data::CircleDependencyException.
// 3. Injectable properties of every singleton are looked up on worker threads, in parallel, and set on
//    the main thread when they are done (a transient property type is made then, on the main thread).
// The main thread does not wait for the workers of steps 1 and 3: it awaits them, so frames go on while
// they run (in deterministic mode the frame the result is due in waits for it, see MainThreadQueue).
// 4. The kept loading operations are started on the main thread in first-registration order of their
//    implementations and awaited together.
// 5. The extra loading step, when one was given and it yields an operation, is awaited.
// 6. With a non-empty initialisation-method name, each singleton's initialisation method is called on the
//    main thread in first-registration order, its arguments resolved by type.
// 7. onDone is called with the provider.
// Every await resumes on the main thread in a later frame. The first error ends the build: later steps do
// not run and the task fails with it. When nothing but the collection keeps the provider at that moment,
// the injected properties get their old values back first: the provider goes with the collection, and an
// object that outlives it (a scene component registered as an instance) must not point into it.
#pragma once

#include "engine/task/Task.h"
#include "engine/task/ThreadPool.h"
#include "voskari/dependency_injection/abstraction/IServiceCollection.h"
#include "voskari/dependency_injection/abstraction/IServiceItem.h"
#include "voskari/dependency_injection/abstraction/ITransientServiceItem.h"
#include "voskari/dependency_injection/core/DependencyHistory.h"
#include "voskari/dependency_injection/core/MethodFactory.h"
#include "voskari/dependency_injection/core/ServiceInstance.h"
#include "voskari/dependency_injection/core/ServiceItem.h"
#include "voskari/dependency_injection/core/ServiceProvider.h"
#include "voskari/dependency_injection/core/TransientServiceItem.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Voskari::DependencyInjection::Core {

class ServiceCollection final : public Abstraction::IServiceCollection
{
public:
    // An optional step awaited after the loading operations; it may yield no operation.
    using ExtraLoading = std::function<std::optional<Engine::Task<void>>()>;
    using OnDone = std::function<void(Abstraction::IServiceProvider*)>;

    explicit ServiceCollection(std::string initMethodName = {}, ExtraLoading extraLoading = {});
    // A null provider throws std::invalid_argument("Ther service provider is null").
    ServiceCollection(std::shared_ptr<ServiceProvider> serviceProvider, std::string initMethodName,
                      ExtraLoading extraLoading = {});
    ~ServiceCollection() override;
    ServiceCollection(const ServiceCollection&) = delete;
    ServiceCollection& operator=(const ServiceCollection&) = delete;

    template <class T>
    ServiceCollection& AddSingleton(LoadingOperation<std::type_identity_t<T>> loading = nullptr)
    {
        return AddSingleton<T, T>(std::move(loading));
    }

    template <class T>
    ServiceCollection& AddSingleton(T* instance, LoadingOperation<std::type_identity_t<T>> loading = nullptr)
    {
        return AddSingleton<T, T>(instance, std::move(loading));
    }

    template <class TAbstraction, class TImplementation>
    ServiceCollection& AddSingleton(LoadingOperation<std::type_identity_t<TImplementation>> loading = nullptr)
    {
        RequireCreatable<TImplementation>();
        return Add<TAbstraction, TImplementation>(nullptr, std::move(loading));
    }

    template <class TAbstraction, class TImplementation>
    ServiceCollection& AddSingleton(std::type_identity_t<TImplementation>* instance,
                                    LoadingOperation<std::type_identity_t<TImplementation>> loading = nullptr)
    {
        if constexpr (!IsCreatable<TImplementation>) {
            if (instance == nullptr) {
                throw std::invalid_argument(Extensions::FullName<TImplementation>() +
                                            " was registered with a null instance and cannot be created");
            }
        }
        return Add<TAbstraction, TImplementation>(instance, std::move(loading));
    }

    ServiceCollection& AddSingleton(const ServiceInstance& instance);
    ServiceCollection& AddSingleton(const ServiceInstance& instance, std::type_index mainType,
                                    std::type_index injectType);
    ServiceCollection& AddSingleton(std::type_index mainType, std::type_index injectType);

    template <class TAbstraction, class TImplementation>
    ServiceCollection& AddTransient()
    {
        auto item = std::make_unique<TransientServiceItem<TAbstraction, TImplementation>>();
        Abstraction::ITransientServiceItem* prepared = item.get();
        AddTransientFactory(typeid(TAbstraction), std::move(item));
        _transientItems.push_back(prepared);
        return *this;
    }

    template <class TAbstraction, class TImplementation>
    ServiceCollection& AddTransient(FactoryMethod<std::type_identity_t<TImplementation>> factoryMethod,
                                    bool isFillProperties)
    {
        AddTransientFactory(typeid(TAbstraction), std::make_unique<MethodFactory<TAbstraction, TImplementation>>(
                                                      std::move(factoryMethod), isFillProperties));
        return *this;
    }

    Engine::Task<void> Build(OnDone onDone = {});

    std::string_view InitializeMethodName() const override { return _initMethodName; }
    Data::ServiceObject ResolveSingletonService(std::type_index serviceType) override;
    void SetSingletonService(std::type_index injectType, Data::ServiceObject serviceObject,
                             std::function<bool()> isAlive = {}) override;
    void KeepService(std::shared_ptr<void> service) override;

    const std::shared_ptr<ServiceProvider>& Provider() const { return _serviceProvider; }
    // Records with a loading operation, as counted by the last build.
    int LoadingCount() const { return _loadingCount; }

    // ---- the steps of a build, one record or registration at a time, for a build that spreads them over
    //      frames (ServiceCollectionEnumerator); all on the main thread, in the order Build takes them ----
    // Records: one per implementation, in first-registration order. Registrations: one per abstraction,
    // in registration order.
    std::size_t RecordCount() const { return _mainTypeTable.size(); }
    std::type_index RecordType(std::size_t record) const { return _mainTypeTable[record].implementation; }
    bool HasRecord(std::type_index implementation) const { return _recordIndex.contains(implementation); }
    // The implementation object, or nullptr while it does not exist (or was never registered).
    void* RecordInstance(std::type_index implementation) const;
    std::size_t RegistrationCount() const { return _abstractionToMainTable.size(); }
    // Step 1 for one record: whether it carries a loading operation.
    bool PrepareRecord(std::size_t record);
    // Step 1 for the transient records.
    void PrepareTransients();
    // Step 2 for one registration: creates its implementation (dependencies first) or records the existing
    // one; true when something was created.
    bool CreateRegistration(std::size_t registration);
    // Step 3 for one record: its properties, looked up and set at once.
    void InjectRecord(std::size_t record);
    // Step 4 for one record: its loading operation, started; nothing when it has none.
    std::optional<Engine::Task<void>> StartLoading(std::size_t record);
    // Step 6 for one record.
    void InitializeRecord(std::size_t record);
    // After a failed build: when nothing but the collection keeps the provider, the injected properties get
    // their old values back (as Build does).
    void RestoreProperties();
    // Hears the type of each record whose initialisation step runs, in order (diagnostics and tests).
    void SetInitializationObserver(std::function<void(std::type_index)> observer)
    {
        _initializationObserver = std::move(observer);
    }


private:
    using Caster = Data::ServiceObject (*)(void* implementation);

    struct Registration
    {
        std::type_index abstraction;
        std::type_index implementation;
        Caster cast;                   // the implementation's address seen as the abstraction (typed forms)
        Data::ServiceObject fixedView; // a run-time-typed registration's own instance, as the abstraction

        // The object registered under the abstraction, given the record's instance.
        Data::ServiceObject View(void* instance) const
        {
            if (cast != nullptr) {
                return cast(instance);
            }
            if (fixedView) {
                return fixedView;
            }
            return Data::ServiceObject::FromAddress(instance, abstraction); // abstraction == implementation
        }
    };

    struct Record
    {
        std::type_index implementation;
        std::unique_ptr<Abstraction::IServiceItem> item;
    };

    template <class TAbstraction, class TImplementation>
    ServiceCollection& Add(TImplementation* instance, LoadingOperation<TImplementation> loading)
    {
        static_assert(std::is_base_of_v<TAbstraction, TImplementation> ||
                          std::is_same_v<TAbstraction, TImplementation>,
                      "the implementation must derive from the abstraction it is registered under");
        const std::type_index abstraction = typeid(TAbstraction);
        const std::type_index implementation = typeid(TImplementation);
        RefuseDuplicate(abstraction);
        if (!_recordIndex.contains(implementation)) {
            AddItem(implementation,
                    std::make_unique<ServiceItem<TImplementation>>(instance, std::move(loading)));
        }
        AddRegistration(Registration{abstraction, implementation,
                                     [](void* address) {
                                         return Data::ServiceObject::Of<TAbstraction>(
                                             static_cast<TImplementation*>(address));
                                     },
                                     {}});
        return *this;
    }

    void RefuseDuplicate(std::type_index abstraction) const;
    void AddItem(std::type_index implementation, std::unique_ptr<Abstraction::IServiceItem> item);
    void AddRegistration(Registration registration);
    void AddTransientFactory(std::type_index abstraction, std::unique_ptr<Abstraction::IObjectFactory> factory);
    Data::ServiceObject Create(const Registration& registration, Abstraction::IServiceItem& item);

    std::string _initMethodName;
    ExtraLoading _extraLoading;
    std::shared_ptr<ServiceProvider> _serviceProvider;
    DependencyHistory _dependencyHistory;
    std::vector<Record> _mainTypeTable; // first-registration order
    std::unordered_map<std::type_index, std::size_t> _recordIndex;
    std::vector<Registration> _abstractionToMainTable; // registration order
    std::unordered_map<std::type_index, std::size_t> _registrationIndex;
    std::vector<Abstraction::ITransientServiceItem*> _transientItems; // owned by the provider's table
    std::mutex _loadingLock;
    int _loadingCount = 0;
    std::function<void(std::type_index)> _initializationObserver;
};

} // namespace Voskari::DependencyInjection::Core
