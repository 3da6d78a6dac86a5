#include "voskari/dependency_injection/core/ServiceLocator.h"

namespace Voskari::DependencyInjection::Core {

ServiceLocator::ServiceLocator(std::size_t capacity)
{
    _serviceTable.reserve(capacity);
}

bool ServiceLocator::Register(std::type_index injectType, Data::ServiceObject serviceObject)
{
    return _serviceTable.try_emplace(injectType, serviceObject).second;
}

Data::ServiceObject ServiceLocator::Resolve(std::type_index serviceType) const
{
    const auto found = _serviceTable.find(serviceType);
    return found != _serviceTable.end() ? found->second : Data::ServiceObject();
}

} // namespace Voskari::DependencyInjection::Core
