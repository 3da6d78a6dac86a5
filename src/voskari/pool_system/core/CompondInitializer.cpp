/*
 * Chooses how a behaviour is initialised: the interface first, then the declared method that
 * Loading stored under the pool's key. Loading therefore has to run before behaviours that rely on
 * a declared method are initialised.
 */
#include "voskari/pool_system/core/CompondInitializer.h"

#include "engine/log/Log.h"
#include "voskari/pool_system/abstraction/IInitializable.h"

namespace Voskari::PoolDomain::Core {

void CompondInitializer::Loading(const std::vector<InitItem>& initItems)
{
    for (const auto& [key, type] : initItems) {
        std::optional<BehaviorInitItem> item;
        if (type) {
            item.emplace(*type, MethodName());
        }
        // Pool keys are unique, so a repeated key keeps its first entry.
        _itemTable.try_emplace(key, std::move(item));
    }
}

void CompondInitializer::InitializeBehavior(const std::string& id, Engine::Component& behavior)
{
    // Needs no table entry, so a single behaviour of this kind is initialised even under an id
    // Loading never saw.
    if (auto* initializable = dynamic_cast<Abstraction::IInitializable*>(&behavior)) {
        initializable->Initialize(_serviceProvider);
        return;
    }
    if (auto found = _itemTable.find(id); found != _itemTable.end() && found->second) {
        found->second->InvokeInit(_serviceProvider, behavior);
    }
}

void CompondInitializer::InitializeBehaviors(const std::string& id,
                                             const std::vector<Engine::Component*>& items)
{
    // Unlike the single call, a batch under an unknown id is skipped whole, IInitializable
    // behaviours included.
    if (!_itemTable.contains(id)) {
        return;
    }
    for (Engine::Component* item : items) {
        if (item != nullptr) {
            InitializeBehavior(id, *item);
        }
    }
}

} // namespace Voskari::PoolDomain::Core
