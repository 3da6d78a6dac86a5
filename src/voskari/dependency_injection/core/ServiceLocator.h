// ServiceLocator: one table from type to object. The first object registered for a type stays; later ones
// are ignored. Reads may run on several threads at once while nothing registers.
#pragma once

#include "voskari/dependency_injection/data/ServiceObject.h"

#include <cstddef>
#include <typeindex>
#include <unordered_map>

namespace Voskari::DependencyInjection::Core {

class ServiceLocator
{
public:
    explicit ServiceLocator(std::size_t capacity);

    // Returns whether the pair was stored (false when the type already had an object).
    bool Register(std::type_index injectType, Data::ServiceObject serviceObject);
    // The stored object, or an empty one.
    Data::ServiceObject Resolve(std::type_index serviceType) const;

private:
    std::unordered_map<std::type_index, Data::ServiceObject> _serviceTable;
};

} // namespace Voskari::DependencyInjection::Core
