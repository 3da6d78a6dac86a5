/*
 * Keeps the chain of creations in progress as a set of types with a count of open adds, and throws
 * when a type in the set is asked for again.
 */
#include "voskari/dependency_injection/core/DependencyHistory.h"

#include "voskari/dependency_injection/data/CircleDependencyException.h"

namespace Voskari::DependencyInjection::Core {

void DependencyHistory::AddDependency(std::type_index injectType)
{
    if (_openAdds == 0) {
        _firstType = injectType;
    }
    // Counts calls, not set entries: a type added twice sits in the set once, yet its chain closes
    // only after two removals.
    ++_openAdds;
    _dependencyTable.insert(injectType);
}

void DependencyHistory::RemoveDependency(std::type_index injectType)
{
    _dependencyTable.erase(injectType);
    if (_openAdds > 0) {
        --_openAdds;
    }
    if (_openAdds == 0) {
        _dependencyTable.clear();
        _firstType.reset();
    }
}

void DependencyHistory::CheckDependencyHistory(std::type_index argType) const
{
    if (_dependencyTable.contains(argType)) {
        throw Data::CircleDependencyException(_firstType.value_or(argType), argType);
    }
}

} // namespace Voskari::DependencyInjection::Core
