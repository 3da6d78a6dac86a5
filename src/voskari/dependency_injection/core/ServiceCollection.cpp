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
    AddSingleton<Abstraction::IServiceProvider, ServiceProvider>(_serviceProvider.get());
}

ServiceCollection::~ServiceCollection() = default;

void ServiceCollection::RefuseDuplicate(std::type_index abstraction) const
{
    if (_registrationIndex.contains(abstraction)) {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {0}",
                                                Extensions::FullName(abstraction)));
    }
}

void ServiceCollection::AddItem(std::type_index implementation,
                                std::unique_ptr<Abstraction::IServiceItem> item)
{
    if (_recordIndex.try_emplace(implementation, _mainTypeTable.size()).second) {
        _mainTypeTable.push_back(Record{implementation, std::move(item)});
    }
}

void ServiceCollection::AddRegistration(Registration registration)
{
    _registrationIndex.emplace(registration.abstraction, _abstractionToMainTable.size());
    _abstractionToMainTable.push_back(registration);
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
    if (void* instance = item.Instance()) {
        // A destroyed scene component resolves to nothing; it is not made again.
        return item.IsInstanceAlive() ? entry.cast(instance) : Data::ServiceObject();
    }
    return Create(entry, item);
}

Data::ServiceObject ServiceCollection::Create(const Registration& registration,
                                              Abstraction::IServiceItem& item)
{
    void* created =
        item.CreateInstance(registration.implementation, registration.abstraction, _dependencyHistory, *this);
    Data::ServiceObject object = registration.cast(created);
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

Engine::Task<void> ServiceCollection::OnWorkers(Engine::ThreadPool& pool,
                                                const std::function<void(Record&)>& body)
{
    // The main thread waits for the workers, so the build takes the same frames on every run; the await
    // then resumes in the next frame.
    pool.Submit([this, &pool, &body] { pool.ParallelForEach(_mainTypeTable, body); }).get();
    return Engine::CompletedTask();
}

// Every task is kept in a local before it is awaited: clang 14 mishandles temporaries inside a co_await
// expression.
Engine::Task<void> ServiceCollection::Build(OnDone onDone)
{
    Engine::ThreadPool& pool = Engine::ThreadPool::Shared();

    // 1. Prepare every record off the main thread.
    _loadingCount = 0;
    const std::function<void(Record&)> setup = [this](Record& record) {
        if (record.item->SetupParams(_initMethodName)) {
            std::lock_guard lock(_loadingLock);
            ++_loadingCount;
        }
    };
    Engine::Task<void> prepared = OnWorkers(pool, setup);
    co_await prepared;

    // 2. Create the singletons, dependencies first.
    for (const Registration& registration : _abstractionToMainTable) {
        Abstraction::IServiceItem& item = *_mainTypeTable[_recordIndex.at(registration.implementation)].item;
        if (void* instance = item.Instance()) {
            SetSingletonService(registration.abstraction, registration.cast(instance), item.Liveness());
        } else {
            Create(registration, item);
        }
    }

    // 3. Property injection off the main thread; the provider's tables are only read meanwhile.
    const ServiceProvider& provider = *_serviceProvider;
    const std::function<void(Record&)> inject = [&provider](Record& record) {
        record.item->SetProperties(provider);
    };
    Engine::Task<void> injected = OnWorkers(pool, inject);
    co_await injected;

    // 4. Start the kept loading operations in first-registration order, then await them together. The list
    //    fills from its last place towards its first.
    std::vector<Engine::Task<void>> loading(static_cast<std::size_t>(_loadingCount));
    std::size_t place = loading.size();
    for (Record& record : _mainTypeTable) {
        if (auto operation = record.item->InvokeLoadingAsync()) {
            if (place == 0) {
                loading.insert(loading.begin(), std::move(*operation));
            } else {
                loading[--place] = std::move(*operation);
            }
        }
    }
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
        for (Record& record : _mainTypeTable) {
            record.item->InvokeInitialization(*this);
        }
    }

    // 7. Done.
    if (onDone) {
        onDone(_serviceProvider.get());
    }
}

} // namespace Voskari::DependencyInjection::Core
