// IObjectFactory: makes a new object on every request; the provider's transient table holds one per
// transient abstraction. The game registers no transients.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/data/ServiceObject.h"

namespace Voskari::DependencyInjection::Abstraction {

class IObjectFactory
{
public:
    virtual ~IObjectFactory() = default;

    // A new object seen as the abstraction it was registered under, or nothing on failure.
    virtual Data::ServiceObject CreateObject(const IServiceProvider* serviceProvider) = 0;
};

} // namespace Voskari::DependencyInjection::Abstraction
