// IServiceItem: the record of one singleton implementation, as the build drives it.
//
// The implementation's address is handed around untyped (as the implementation type, never adjusted to an
// abstraction); the collection casts it to each abstraction it was registered under.
#pragma once

#include "engine/task/Task.h"
#include "voskari/dependency_injection/abstraction/IDependencyHistory.h"
#include "voskari/dependency_injection/abstraction/IServiceCollection.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>

namespace Voskari::DependencyInjection::Abstraction {

class IServiceItem
{
public:
    virtual ~IServiceItem() = default;

    // The implementation object's address, as the implementation type the record is kept under, or
    // nullptr while it does not exist.
    virtual void* Instance() const = 0;
    // Whether the instance exists and, for a scene component, has not been destroyed since.
    virtual bool IsInstanceAlive() const = 0;
    // Prepares the record for a build with that initialisation-method name; returns whether it carries a
    // loading operation. Only touches the record itself, so records may be prepared in parallel.
    virtual bool SetupParams(std::string_view initMethodName) = 0;
    // Property injection comes in three steps, so that worker threads never touch the instance:
    // PrepareProperties (main thread) notes the type of every injectable property; ResolveProperties
    // (worker threads, only touches the record) looks each type up; ApplyProperties (main thread) sets the
    // properties that resolved, asking lateLookup for those the workers left empty (lateLookup may make
    // new objects, so it only runs on the main thread). A property whose type resolves to nothing keeps
    // its value.
    using PropertyLookup = std::function<Data::ServiceObject(std::type_index)>;
    virtual void PrepareProperties() = 0;
    virtual void ResolveProperties(const PropertyLookup& lookup) = 0;
    virtual void ApplyProperties(const PropertyLookup& lateLookup) = 0;
    // Main thread: puts back the value each property had before ApplyProperties, where the property still
    // holds what was injected (a failed build must not leave objects that outlive it pointing into it).
    virtual void ClearProperties() = 0;
    // Creates the implementation (its constructor arguments first) and returns its address.
    virtual void* CreateInstance(std::type_index mainType, std::type_index injectType,
                                 IDependencyHistory& history, IServiceCollection& serviceCollection) = 0;
    // Calls the initialisation method found by SetupParams, if any, with arguments from the collection.
    virtual void InvokeInitialization(IServiceCollection& serviceCollection) = 0;
    // Starts the loading operation on the instance; nothing when the record has none.
    virtual std::optional<Engine::Task<void>> InvokeLoadingAsync() = 0;
    // For a scene component: whether it still exists. Empty for plain objects.
    virtual std::function<bool()> Liveness() const = 0;
};

} // namespace Voskari::DependencyInjection::Abstraction
