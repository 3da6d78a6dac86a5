// ServiceProvider: the container's provider. It holds the singletons by the exact type they were
// registered under and a transient table of factories, both sized up front (25 entries unless told
// otherwise).
//
// GetService: the singleton for that type; else a new object from the type's transient factory; else
// nothing. A singleton recorded with a liveness check (a scene component) resolves to nothing once the
// check fails, so a provider kept past its scene never hands out a destroyed component.
//
// Ownership: the provider owns the objects the container created for it (Adopt) and destroys them in the
// reverse order of their creation when it is released; registered instances and scene components are
// owned elsewhere. Its transient factories (and the objects they made, which came later) go first.
// Always made through Create(): it is shared (see IServiceProvider).
#pragma once

#include "voskari/dependency_injection/abstraction/IObjectFactory.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceLocator.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Voskari::DependencyInjection::Core {

class ServiceProvider final : public Abstraction::IServiceProvider
{
public:
    static constexpr std::size_t DefaultCapacity = 25;
    using TransientTableType =
        std::unordered_map<std::type_index, std::unique_ptr<Abstraction::IObjectFactory>>;

    static std::shared_ptr<ServiceProvider> Create(std::size_t capacity = DefaultCapacity);
    ~ServiceProvider() override;

    Data::ServiceObject GetService(std::type_index serviceType) const override;
    // The singleton stored for that type (nothing once a scene component's check fails); never makes an
    // object, so it is safe on worker threads while nothing registers.
    Data::ServiceObject FindSingleton(std::type_index serviceType) const;
    bool HasTransient(std::type_index serviceType) const;

    // Stores the object under the type unless the type already has one (the first object stays).
    // isAlive, when given, is asked on every lookup; it must be safe to call from any thread.
    void SetSingletonService(std::type_index injectType, Data::ServiceObject serviceObject,
                             std::function<bool()> isAlive = {});

    // Keeps an object the container created until the provider is released.
    void Adopt(std::shared_ptr<void> object);

    const TransientTableType& TransientTable() const { return _transienTable; }
    // Adds a transient factory for the abstraction; returns false when it already has one.
    bool AddTransient(std::type_index abstraction, std::unique_ptr<Abstraction::IObjectFactory> factory);

private:
    explicit ServiceProvider(std::size_t capacity);

    ServiceLocator _singletonLocator;
    std::unordered_map<std::type_index, std::function<bool()>> _liveness;
    TransientTableType _transienTable;
    std::vector<std::shared_ptr<void>> _owned; // creation order
};

} // namespace Voskari::DependencyInjection::Core
