// DependencyHistory: the set of types whose creation is in progress, and the type that opened the chain.
//
// A creation with constructor arguments adds its implementation type and then its abstraction type before
// it resolves its first argument, checks each argument type before resolving it, and removes both types
// once all are resolved. A type already in the set is not added twice. When the outermost creation has
// removed its types, the set is emptied and the first type forgotten, so the next chain starts afresh and
// reports its own first type.
#pragma once

#include "voskari/dependency_injection/abstraction/IDependencyHistory.h"

#include <optional>
#include <typeindex>
#include <unordered_set>

namespace Voskari::DependencyInjection::Core {

class DependencyHistory final : public Abstraction::IDependencyHistory
{
public:
    void AddDependency(std::type_index injectType) override;
    void RemoveDependency(std::type_index injectType) override;
    void CheckDependencyHistory(std::type_index argType) const override;

private:
    std::unordered_set<std::type_index> _dependencyTable;
    std::optional<std::type_index> _firstType;
    int _openAdds = 0; // adds not yet matched by a removal; 0 closes the chain
};

} // namespace Voskari::DependencyInjection::Core
