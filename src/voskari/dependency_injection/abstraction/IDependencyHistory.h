// IDependencyHistory: the chain of creations in progress, used to refuse dependency cycles.
#pragma once

#include <typeindex>

namespace Voskari::DependencyInjection::Abstraction {

class IDependencyHistory
{
public:
    virtual ~IDependencyHistory() = default;

    virtual void AddDependency(std::type_index injectType) = 0;
    virtual void RemoveDependency(std::type_index injectType) = 0;
    // Throws Data::CircleDependencyException when argType's creation is already in progress.
    virtual void CheckDependencyHistory(std::type_index argType) const = 0;
};

} // namespace Voskari::DependencyInjection::Abstraction
