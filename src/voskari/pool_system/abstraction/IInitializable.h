// IInitializable: a scene component that takes its services from the service provider in one call, made
// by whoever creates or sets it up (a pool's initialiser, a level's set-up, the start-up).
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

namespace Voskari::PoolDomain::Abstraction {

class IInitializable
{
public:
    virtual ~IInitializable() = default;

    virtual void Initialize(DependencyInjection::Abstraction::IServiceProvider* serviceProvider) = 0;

protected:
    IInitializable() = default;
    IInitializable(const IInitializable&) = default;
    IInitializable& operator=(const IInitializable&) = default;
};

} // namespace Voskari::PoolDomain::Abstraction
