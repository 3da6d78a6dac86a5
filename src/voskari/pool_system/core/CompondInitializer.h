// CompondInitializer: the behaviour initialiser the game registers. A behaviour that implements
// IInitializable is initialised through Initialize(provider); any other is initialised through its
// declared "Initialize" method (BehaviorInitItem.h), when Loading saw its pool with a type. Pools that
// Loading never saw are not initialised at all.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/pool_system/abstraction/IBehaviorInitializer.h"
#include "voskari/pool_system/core/BehaviorInitItem.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace Voskari::PoolDomain::Core {

class CompondInitializer final : public Abstraction::IBehaviorInitializer<std::string>
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;

    explicit CompondInitializer(IServiceProvider* serviceProvider) : _serviceProvider(serviceProvider) {}

    std::string_view MethodName() const override { return "Initialize"; }
    void Loading(const std::vector<InitItem>& initItems) override;
    void InitializeBehavior(const std::string& id, Engine::Component& behavior) override;
    void InitializeBehaviors(const std::string& id, const std::vector<Engine::Component*>& items) override;

private:
    IServiceProvider* _serviceProvider;
    // An entry without an item stands for a pool of IInitializable behaviours.
    std::unordered_map<std::string, std::optional<BehaviorInitItem>> _itemTable;

    MORVESSA_CONSTRUCT(IServiceProvider);
};

} // namespace Voskari::PoolDomain::Core
