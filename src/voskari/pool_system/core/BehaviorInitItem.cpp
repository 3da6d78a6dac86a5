/*
 * Looks the type up once, at construction, and keeps its own copies of the declared calls, so
 * initialising an instance goes back to the shared registry only to report an undeclared type.
 */
#include "voskari/pool_system/core/BehaviorInitItem.h"

namespace Voskari::PoolDomain::Core {

BehaviorInitItem::BehaviorInitItem(std::string_view typeName, std::string_view methodName)
    : _typeName(typeName)
{
    BehaviorTypes::Record record = BehaviorTypes::Find(typeName);
    _declared = !record.fullName.empty();
    _properties = std::move(record.setProperties);
    // An empty methodName selects nothing, although it would equal the initName of a record
    // without a method.
    if (!methodName.empty() && record.initName == methodName) {
        _initMethod = std::move(record.invokeInit);
    }
}

void BehaviorInitItem::InvokeInit(IServiceProvider* serviceProvider, Engine::Component& instance) const
{
    if (_initMethod) {
        _initMethod(serviceProvider, instance);
    } else if (!_declared) {
        // A declared type without a matching method stays silent.
        BehaviorTypes::ReportUndeclared(_typeName);
    }
}

void BehaviorInitItem::SetProperties(IServiceProvider* serviceProvider, Engine::Component& instance) const
{
    if (_properties) {
        _properties(serviceProvider, instance);
    }
}

} // namespace Voskari::PoolDomain::Core
