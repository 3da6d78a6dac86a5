#include "voskari/dependency_injection/core/ServiceProvider.h"

namespace Voskari::DependencyInjection::Core {

std::shared_ptr<ServiceProvider> ServiceProvider::Create(std::size_t capacity)
{
    return std::shared_ptr<ServiceProvider>(new ServiceProvider(capacity));
}

ServiceProvider::ServiceProvider(std::size_t capacity) : _singletonLocator(capacity)
{
    _liveness.reserve(capacity);
    _transienTable.reserve(capacity);
}

ServiceProvider::~ServiceProvider()
{
    // Objects made on request came after the singletons they were made from.
    _transienTable.clear();
    // Later services were built on earlier ones: release them first.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

Data::ServiceObject ServiceProvider::FindSingleton(std::type_index serviceType) const
{
    if (auto singleton = _singletonLocator.Resolve(serviceType)) {
        const auto check = _liveness.find(serviceType);
        if (check != _liveness.end() && !check->second()) {
            return {};
        }
        return singleton;
    }
    return {};
}

bool ServiceProvider::HasTransient(std::type_index serviceType) const
{
    const auto transient = _transienTable.find(serviceType);
    return transient != _transienTable.end() && transient->second != nullptr;
}

Data::ServiceObject ServiceProvider::GetService(std::type_index serviceType) const
{
    if (_singletonLocator.Resolve(serviceType)) {
        // A singleton stored for the type is never replaced by a transient, even once it is gone.
        return FindSingleton(serviceType);
    }
    const auto transient = _transienTable.find(serviceType);
    if (transient != _transienTable.end() && transient->second != nullptr) {
        return transient->second->CreateObject(this);
    }
    return {};
}

void ServiceProvider::SetSingletonService(std::type_index injectType, Data::ServiceObject serviceObject,
                                          std::function<bool()> isAlive)
{
    if (_singletonLocator.Register(injectType, serviceObject) && isAlive) {
        _liveness.emplace(injectType, std::move(isAlive));
    }
}

void ServiceProvider::Adopt(std::shared_ptr<void> object)
{
    if (object != nullptr) {
        _owned.push_back(std::move(object));
    }
}

bool ServiceProvider::AddTransient(std::type_index abstraction,
                                   std::unique_ptr<Abstraction::IObjectFactory> factory)
{
    return _transienTable.try_emplace(abstraction, std::move(factory)).second;
}

} // namespace Voskari::DependencyInjection::Core
