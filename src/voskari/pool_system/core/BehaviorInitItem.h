// BehaviorInitItem: what the behaviour initialisers know of one behaviour type: its initialisation method
// of the given name and its injectable properties, as the type declared them (BehaviorTypes.h). A type
// that declared no method of that name gets an item without a method, and InvokeInit does nothing. A type
// that was never declared at all is reported the first time InvokeInit is asked to initialise one of its
// behaviours (once per type name for the whole run), since its behaviours then silently miss their
// services.
//
// InvokeInit calls the method with each parameter resolved from the provider by its type (nothing for a
// type the container does not know; the provider itself for IServiceProvider). The arguments are built
// afresh for each call, so nothing keeps service references between calls.
#pragma once

#include "voskari/pool_system/core/BehaviorTypes.h"

#include <string>
#include <string_view>

namespace Voskari::PoolDomain::Core {

class BehaviorInitItem
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;

    BehaviorInitItem(std::string_view typeName, std::string_view methodName);

    bool HasInitMethod() const { return static_cast<bool>(_initMethod); }
    void InvokeInit(IServiceProvider* serviceProvider, Engine::Component& instance) const;
    void SetProperties(IServiceProvider* serviceProvider, Engine::Component& instance) const;

private:
    std::string _typeName;
    bool _declared = false;
    BehaviorTypes::Call _initMethod;
    BehaviorTypes::Call _properties;
};

} // namespace Voskari::PoolDomain::Core
