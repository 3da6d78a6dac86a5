// InjectInitializer: a behaviour initialiser that only calls declared "Initialize" methods
// (BehaviorInitItem.h); pools whose behaviours implement IInitializable are skipped. Nothing registers it.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/pool_system/abstraction/IBehaviorInitializer.h"
#include "voskari/pool_system/core/BehaviorInitItem.h"

#include <string>
#include <unordered_map>

namespace Voskari::PoolDomain::Core {

// Loading builds a table from pool key to BehaviorInitItem, and the two initialise methods look
// the key up there and let the entry call the method on the behaviour. The table has no lock and
// PoolSystem runs Loading on a worker thread, so initialise calls must not overlap with it. A key
// that is not in the table is passed over without a log line.
class InjectInitializer final : public Abstraction::IBehaviorInitializer<std::string>
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;

    explicit InjectInitializer(IServiceProvider* serviceProvider) : _serviceProvider(serviceProvider) {}

    std::string_view MethodName() const override { return "Initialize"; }
    void Loading(const std::vector<InitItem>& initItems) override
    {
        for (const auto& [key, type] : initItems) {
            if (type) {
                // try_emplace keeps the first entry for a repeated key, so running Loading again
                // adds new keys but replaces nothing. Items without a type get no entry.
                _itemTable.try_emplace(key, *type, MethodName());
            }
        }
    }
    void InitializeBehavior(const std::string& id, Engine::Component& behavior) override
    {
        if (auto found = _itemTable.find(id); found != _itemTable.end()) {
            found->second.InvokeInit(_serviceProvider, behavior);
        }
    }
    void InitializeBehaviors(const std::string& id, const std::vector<Engine::Component*>& items) override
    {
        // One lookup serves the whole batch, since the items share one pool key.
        auto found = _itemTable.find(id);
        if (found == _itemTable.end()) {
            return;
        }
        for (Engine::Component* item : items) {
            if (item != nullptr) {
                found->second.InvokeInit(_serviceProvider, *item);
            }
        }
    }

private:
    // Held as a plain pointer and not deleted here, so the provider must outlive this object.
    IServiceProvider* _serviceProvider;
    std::unordered_map<std::string, BehaviorInitItem> _itemTable;

    MORVESSA_CONSTRUCT(IServiceProvider);
};

} // namespace Voskari::PoolDomain::Core
