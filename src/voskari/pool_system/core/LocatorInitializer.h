// LocatorInitializer: a behaviour initialiser that only initialises IInitializable behaviours, whatever
// their pool; it keeps no table. Nothing registers it.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/pool_system/abstraction/IBehaviorInitializer.h"
#include "voskari/pool_system/abstraction/IInitializable.h"

#include <string>

namespace Voskari::PoolDomain::Core {

// Decides for each behaviour, at the moment it is initialised, whether it takes part, so the pool
// id has no influence on the result.
class LocatorInitializer final : public Abstraction::IBehaviorInitializer<std::string>
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;

    explicit LocatorInitializer(IServiceProvider* serviceProvider) : _serviceProvider(serviceProvider) {}

    std::string_view MethodName() const override { return {}; }
    // There is nothing to prepare, so the initialise methods work whether or not Loading has run.
    void Loading(const std::vector<InitItem>&) override {}
    void InitializeBehavior(const std::string&, Engine::Component& behavior) override
    {
        // The cast goes from the component to an interface its static type does not show. It gives
        // null for a behaviour that does not implement the interface, and that behaviour is left
        // untouched.
        if (auto* initializable = dynamic_cast<Abstraction::IInitializable*>(&behavior)) {
            initializable->Initialize(_serviceProvider);
        }
    }
    void InitializeBehaviors(const std::string& id, const std::vector<Engine::Component*>& items) override
    {
        for (Engine::Component* item : items) {
            // Null entries are skipped because the single-item method takes a reference.
            if (item != nullptr) {
                InitializeBehavior(id, *item);
            }
        }
    }

private:
    IServiceProvider* _serviceProvider;

    MORVESSA_CONSTRUCT(IServiceProvider);
};

} // namespace Voskari::PoolDomain::Core
