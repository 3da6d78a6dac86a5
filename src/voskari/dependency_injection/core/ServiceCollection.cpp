/*
 * Registers singletons in two tables, one record per implementation and one registration per
 * abstraction, and turns them into live objects stored in the provider. Creation is recursive:
 * Create has the record make its object, the record asks ResolveSingletonService for its
 * constructor arguments, and that may call Create again, with one shared dependency history to
 * stop cycles. Build runs all the steps as one coroutine, while the methods after it offer the
 * same steps singly to a caller that spreads them over frames. Both ways need registration to be
 * finished first and the steps to be taken in order.
 */
#include "voskari/dependency_injection/core/ServiceCollection.h"

#include "engine/task/ThreadPool.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace Voskari::DependencyInjection::Core {

ServiceCollection::ServiceCollection(std::string initMethodName, ExtraLoading extraLoading)
    : ServiceCollection(ServiceProvider::Create(ServiceProvider::DefaultCapacity), std::move(initMethodName),
                        std::move(extraLoading))
{}

ServiceCollection::ServiceCollection(std::shared_ptr<ServiceProvider> serviceProvider,
                                     std::string initMethodName, ExtraLoading extraLoading)
    : _initMethodName(std::move(initMethodName)), _extraLoading(std::move(extraLoading)),
      _serviceProvider(std::move(serviceProvider))
{
    if (_serviceProvider == nullptr) {
        throw std::invalid_argument("Ther service provider is null");
    }
    // Registered as an existing instance by plain pointer, so the provider does not own itself and
    // its use count stays untouched; the failure path of Build relies on that count.
    AddSingleton<Abstraction::IServiceProvider, ServiceProvider>(_serviceProvider.get());
}

ServiceCollection::~ServiceCollection() = default;

// Callers run this before they change a table, because AddItem and AddRegistration have no way to
// undo an entry.
void ServiceCollection::RefuseDuplicate(std::type_index abstraction) const
{
    if (_registrationIndex.contains(abstraction)) {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {0}",
                                                Extensions::FullName(abstraction)));
    }
}

// The index stores the place the record is about to take: with three records present, the new one
// gets 3. Places stay valid because records are only appended. For a known implementation the
// given item is dropped.
void ServiceCollection::AddItem(std::type_index implementation,
                                std::unique_ptr<Abstraction::IServiceItem> item)
{
    if (_recordIndex.try_emplace(implementation, _mainTypeTable.size()).second) {
        _mainTypeTable.push_back(Record{implementation, std::move(item)});
    }
}

// emplace would not replace an existing entry, so a duplicate let through here would add a table
// row that the index never leads to.
void ServiceCollection::AddRegistration(Registration registration)
{
    _registrationIndex.emplace(registration.abstraction, _abstractionToMainTable.size());
    _abstractionToMainTable.push_back(registration);
}

namespace {

// Builds the error for the caller to throw. Without a typed cast the record's untyped address
// cannot be turned into a view as another type, since a base class may lie at a different offset
// inside the object.
std::invalid_argument OnlyAsItself(std::type_index implementation, std::type_index abstraction)
{
    return std::invalid_argument(
        fmt::format("{0} is registered already: an object of it can be added under {0} only, not under {1}",
                    Extensions::FullName(implementation), Extensions::FullName(abstraction)));
}

} // namespace

ServiceCollection& ServiceCollection::AddSingleton(const ServiceInstance& instance)
{
    return AddSingleton(instance, instance.RuntimeType(), instance.RuntimeType());
}

ServiceCollection& ServiceCollection::AddSingleton(const ServiceInstance& instance, std::type_index mainType,
                                                   std::type_index injectType)
{
    if (!instance) {
        throw std::invalid_argument(
            fmt::format("A null instance was registered under {0}", Extensions::FullName(injectType)));
    }
    // Both addresses are taken while the instance still knows its types. They can differ for one
    // object, for example when the abstraction is a second base class, so each is kept for its own
    // use.
    void* const mainAddress = instance.AddressAs(mainType);
    void* const injectAddress = instance.AddressAs(injectType);
    if (mainAddress == nullptr || injectAddress == nullptr) {
        throw std::invalid_argument(fmt::format(
            "An instance given as {0} (run-time type {1}) can be registered under those two types only, not "
            "under {2}",
            Extensions::FullName(instance.StaticType()), Extensions::FullName(instance.RuntimeType()),
            Extensions::FullName(mainAddress == nullptr ? mainType : injectType)));
    }
    RefuseDuplicate(injectType);
    Registration registration{injectType, mainType, nullptr, {}};
    if (!_recordIndex.contains(mainType)) {
        AddItem(mainType, instance.MakeItem(mainAddress));
        // There is no cast function in this form, so the address already adjusted to injectType is
        // stored with the registration. When the record existed before, this stays empty and View
        // falls back to the record's own instance; the instance given here is dropped.
        registration.fixedView = Data::ServiceObject::FromAddress(injectAddress, injectType);
    } else if (injectType != mainType) {
        throw OnlyAsItself(mainType, injectType);
    }
    AddRegistration(registration);
    return *this;
}

// Useful after AddSingleton<IFoo, Foo>(), which leaves Foo itself unknown as an abstraction:
// calling this with Foo for both types makes Foo resolve to the same object.
ServiceCollection& ServiceCollection::AddSingleton(std::type_index mainType, std::type_index injectType)
{
    RefuseDuplicate(injectType);
    if (!_recordIndex.contains(mainType)) {
        throw std::invalid_argument(fmt::format(
            "{0} is not known to the container, which cannot make a type named only at run time: register it "
            "with a typed form first",
            Extensions::FullName(mainType)));
    }
    if (injectType != mainType) {
        throw OnlyAsItself(mainType, injectType);
    }
    AddRegistration(Registration{injectType, mainType, nullptr, {}});
    return *this;
}

void ServiceCollection::AddTransientFactory(std::type_index abstraction,
                                            std::unique_ptr<Abstraction::IObjectFactory> factory)
{
    // The provider takes ownership of the factory. AddTransient notes its plain pointer for
    // preparation only after this returns, so a refused duplicate leaves no dangling pointer
    // behind.
    if (!_serviceProvider->AddTransient(abstraction, std::move(factory))) {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {0}",
                                                Extensions::FullName(abstraction)));
    }
}

Data::ServiceObject ServiceCollection::ResolveSingletonService(std::type_index serviceType)
{
    const auto registration = _registrationIndex.find(serviceType);
    if (registration == _registrationIndex.end()) {
        return {};
    }
    const Registration& entry = _abstractionToMainTable[registration->second];
    const auto record = _recordIndex.find(entry.implementation);
    if (record == _recordIndex.end()) {
        return {};
    }
    Abstraction::IServiceItem& item = *_mainTypeTable[record->second].item;
    // The object may already exist through another abstraction of the same implementation; it is
    // then only viewed as this type, not stored under it. The walk over the registrations stores
    // it later.
    if (void* instance = item.Instance()) {
        // A destroyed scene component resolves to nothing; it is not made again.
        return item.IsInstanceAlive() ? entry.View(instance) : Data::ServiceObject();
    }
    return Create(entry, item);
}

Data::ServiceObject ServiceCollection::Create(const Registration& registration,
                                              Abstraction::IServiceItem& item)
{
    // Passing this collection and the shared history lets nested creations come back through
    // ResolveSingletonService and still be checked against the whole chain.
    void* created =
        item.CreateInstance(registration.implementation, registration.abstraction, _dependencyHistory, *this);
    Data::ServiceObject object = registration.View(created);
    // Only the requested abstraction is stored. With Foo registered under IA and then IB, the walk
    // creates Foo at IA and stores the existing object again at IB.
    SetSingletonService(registration.abstraction, object, item.Liveness());
    return object;
}

void ServiceCollection::SetSingletonService(std::type_index injectType, Data::ServiceObject serviceObject,
                                            std::function<bool()> isAlive)
{
    _serviceProvider->SetSingletonService(injectType, serviceObject, std::move(isAlive));
}

void ServiceCollection::KeepService(std::shared_ptr<void> service)
{
    _serviceProvider->Adopt(std::move(service));
}

// Every task is kept in a local before it is awaited: clang 14 mishandles temporaries inside a co_await
// expression. The workers' lambdas use the collection and its tables, which outlive the build.
Engine::Task<void> ServiceCollection::Build(OnDone onDone)
{
    // onDone is taken by value so that it lives in the coroutine until step 7, frames later.
    // Nothing may be registered from here on: the loops hold references into the vectors, and an
    // append could invalidate them.
    Engine::ThreadPool& pool = Engine::ThreadPool::Shared();

    // 1. Prepare every record off the main thread.
    _loadingCount = 0;
    Engine::Task<void> prepared = pool.Run([this, &pool] {
        pool.ParallelForEach(_mainTypeTable, [this](Record& record) {
            if (record.item->SetupParams(_initMethodName)) {
                // Only the counter needs the lock; SetupParams has already run outside it, so
                // records are still prepared in parallel.
                std::lock_guard lock(_loadingLock);
                ++_loadingCount;
            }
        });
        pool.ParallelForEach(_transientItems, [this](Abstraction::ITransientServiceItem* transient) {
            transient->SetupParams(_initMethodName);
        });
    });
    co_await prepared;

    // 2. Create the singletons, dependencies first.
    for (const Registration& registration : _abstractionToMainTable) {
        // Registration order only decides where creation starts. If A is registered before B but
        // needs B, creating A makes B as well, and the turn of B merely records the existing
        // object.
        Abstraction::IServiceItem& item = *_mainTypeTable[_recordIndex.at(registration.implementation)].item;
        if (void* instance = item.Instance()) {
            SetSingletonService(registration.abstraction, registration.View(instance), item.Liveness());
        } else {
            Create(registration, item);
        }
    }

    // 3. Property injection: looked up off the main thread (the provider's tables are only read
    //    meanwhile), set on the main thread.
    for (Record& record : _mainTypeTable) {
        record.item->PrepareProperties();
    }
    const ServiceProvider* provider = _serviceProvider.get();
    Engine::Task<void> resolved = pool.Run([this, &pool, provider] {
        const Abstraction::IServiceItem::PropertyLookup lookup = [provider](std::type_index type) {
            return provider->FindSingleton(type);
        };
        pool.ParallelForEach(_mainTypeTable, [&lookup](Record& record) { record.item->ResolveProperties(lookup); });
    });
    co_await resolved;
    std::exception_ptr failure;
    // Until this point no property has been changed, so earlier errors leave the coroutine
    // directly; from ApplyProperties on, a failure may need values put back.
    try {
        const Abstraction::IServiceItem::PropertyLookup lateLookup = [provider](std::type_index type) {
            // The workers have already searched the singletons for this type, so only a transient
            // can still supply an object.
            return provider->HasTransient(type) ? provider->GetService(type) : Data::ServiceObject();
        };
        for (Record& record : _mainTypeTable) {
            record.item->ApplyProperties(lateLookup);
        }

        // 4. Start the kept loading operations in first-registration order, then await them together. The
        //    list fills from its last place towards its first.
        std::vector<Engine::Task<void>> loading(static_cast<std::size_t>(_loadingCount));
        std::size_t place = loading.size();
        for (Record& record : _mainTypeTable) {
            if (auto operation = record.item->InvokeLoadingAsync()) {
                if (place == 0) {
                    loading.insert(loading.begin(), std::move(*operation));
                } else {
                    // With a count of 3 and operations A, B and C, A lands in place 2, B in 1 and
                    // C in 0, though they start in the order A, B, C. An operation beyond the
                    // count goes in front.
                    loading[--place] = std::move(*operation);
                }
            }
        }
        // If 3 were counted but only 2 operations came, place 0 still holds a default-made task;
        // tasks that are not valid are removed before the joint wait.
        std::erase_if(loading, [](const Engine::Task<void>& task) { return !task.IsValid(); });
        if (!loading.empty()) {
            Engine::Task<void> loaded = Engine::WhenAll(std::move(loading));
            co_await loaded;
        }

        // 5. The extra loading step.
        if (_extraLoading) {
            if (auto extra = _extraLoading()) {
                co_await *extra;
            }
        }

        // 6. Initialisation calls, every singleton existing and loaded.
        if (!_initMethodName.empty()) {
            for (std::size_t record = 0; record < _mainTypeTable.size(); ++record) {
                InitializeRecord(record);
            }
        }

        // 7. Done.
        if (onDone) {
            // This runs inside the try, so an error thrown by onDone fails the build too. If
            // onDone has kept a shared pointer to the provider by then, the injected properties
            // stay as they are.
            onDone(_serviceProvider.get());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Nothing else keeps the provider: it goes with the collection, so take back what was injected.
        if (_serviceProvider.use_count() == 1) {
            for (Record& record : _mainTypeTable) {
                record.item->ClearProperties();
            }
        }
        std::rethrow_exception(failure);
    }
}

// Looks up implementation types only and never creates anything; an abstraction that is not itself
// an implementation gives nullptr.
void* ServiceCollection::RecordInstance(std::type_index implementation) const
{
    const auto record = _recordIndex.find(implementation);
    return record != _recordIndex.end() ? _mainTypeTable[record->second].item->Instance() : nullptr;
}

// Leaves _loadingCount alone, so a caller stepping through the records counts the true results
// itself. The place must be below RecordCount().
bool ServiceCollection::PrepareRecord(std::size_t record)
{
    return _mainTypeTable[record].item->SetupParams(_initMethodName);
}

void ServiceCollection::PrepareTransients()
{
    for (Abstraction::ITransientServiceItem* transient : _transientItems) {
        transient->SetupParams(_initMethodName);
    }
}

// One call can create several objects, because dependencies are made inside it; their own
// registrations later return false.
bool ServiceCollection::CreateRegistration(std::size_t registration)
{
    const Registration& entry = _abstractionToMainTable[registration];
    Abstraction::IServiceItem& item = *_mainTypeTable[_recordIndex.at(entry.implementation)].item;
    if (void* instance = item.Instance()) {
        SetSingletonService(entry.abstraction, entry.View(instance), item.Liveness());
        return false;
    }
    Create(entry, item);
    return true;
}

// Every registration must have been created first: FindSingleton sees only stored objects, and a
// property whose type resolves to nothing keeps its old value.
void ServiceCollection::InjectRecord(std::size_t record)
{
    Abstraction::IServiceItem& item = *_mainTypeTable[record].item;
    const ServiceProvider* provider = _serviceProvider.get();
    item.PrepareProperties();
    item.ResolveProperties([provider](std::type_index type) { return provider->FindSingleton(type); });
    item.ApplyProperties([provider](std::type_index type) {
        return provider->HasTransient(type) ? provider->GetService(type) : Data::ServiceObject();
    });
}

// The started task passes to the caller, who has to await it before the initialisation calls
// begin.
std::optional<Engine::Task<void>> ServiceCollection::StartLoading(std::size_t record)
{
    return _mainTypeTable[record].item->InvokeLoadingAsync();
}

void ServiceCollection::InitializeRecord(std::size_t record)
{
    // The observer hears the type before the call, so when an initialisation throws, its type is
    // the last one reported.
    if (_initializationObserver) {
        _initializationObserver(_mainTypeTable[record].implementation);
    }
    _mainTypeTable[record].item->InvokeInitialization(*this);
}

void ServiceCollection::RestoreProperties()
{
    // A count of 1 is this collection's own pointer. With another holder the provider lives on,
    // and so do the singletons it owns, so the injected pointers are left in place.
    if (_serviceProvider.use_count() == 1) {
        for (Record& record : _mainTypeTable) {
            record.item->ClearProperties();
        }
    }
}

} // namespace Voskari::DependencyInjection::Core
