// IServiceProvider: the container's lookup side, the one object through which services and scene
// components reach each other.
//
// GetService returns the singleton registered for exactly that type (an implementation registered only
// under an abstraction is not found by its own type), else an object from the type's transient factory,
// else nothing. It never throws for an unknown type. Most code uses the typed form
// Extensions::GetService<T>(provider) from extensions/ServiceProviderExtension.h.
//
// Lifetime: a provider owns the singletons it created and is itself shared. Code hands it around as a
// borrowed `IServiceProvider*`; whatever must keep it beyond the call (across frames or a return to the
// menu) keeps `provider->shared_from_this()`, so an old container lives exactly as long as something still
// uses it. Services created by the container must not keep such a shared pointer to their own provider
// (it owns them): they keep the plain pointer.
#pragma once

#include "voskari/dependency_injection/data/ServiceObject.h"

#include <memory>
#include <typeindex>

namespace Voskari::DependencyInjection::Abstraction {

class IServiceProvider : public std::enable_shared_from_this<IServiceProvider>
{
public:
    virtual ~IServiceProvider() = default;

    // Safe to call from several threads at once while nothing registers; a transient that is a scene
    // component is made on the scene, so it must be asked for on the main thread.
    virtual Data::ServiceObject GetService(std::type_index serviceType) const = 0;

protected:
    IServiceProvider() = default;
    IServiceProvider(const IServiceProvider&) = delete;
    IServiceProvider& operator=(const IServiceProvider&) = delete;
};

} // namespace Voskari::DependencyInjection::Abstraction
