// IServiceCollection: what a service record needs of the collection that builds it.
#pragma once

#include "voskari/dependency_injection/data/ServiceObject.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

namespace Voskari::DependencyInjection::Abstraction {

class IServiceCollection
{
public:
    virtual ~IServiceCollection() = default;

    // The name of the initialisation method the build calls; empty means none is called.
    virtual std::string_view InitializeMethodName() const = 0;
    // The singleton registered under serviceType, created on the spot when it does not exist yet;
    // nothing for an unregistered type.
    virtual Data::ServiceObject ResolveSingletonService(std::type_index serviceType) = 0;
    // Records the object under the type (the first object for a type stays). isAlive, when given, tells
    // whether the object still exists (scene components).
    virtual void SetSingletonService(std::type_index injectType, Data::ServiceObject serviceObject,
                                     std::function<bool()> isAlive = {}) = 0;
    // Hands an object the build created to the provider, which keeps it until it is released.
    virtual void KeepService(std::shared_ptr<void> service) = 0;
};

} // namespace Voskari::DependencyInjection::Abstraction
