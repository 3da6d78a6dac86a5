// ServiceItem<T>: the record of one singleton implementation T. It holds the instance (given at
// registration or made by the build), the loading operation registered with it, and what the build learned
// from T's declarations (core/ServiceDeclaration.h).
//
// Creation, in CreateInstance:
// - a scene component is added to a new scene object named after T's simple name;
// - a plain class with constructor arguments records its implementation and abstraction types in the
//   dependency history, checks and resolves each argument in order through the collection (creating it
//   on the spot when needed; an unregistered type gives nullptr), removes both types again and then calls
//   the constructor; with no arguments it calls the parameterless constructor and touches no history.
// The created object is recorded under the abstraction it was created for; a plain object is handed to
// the provider, which owns it from then on.
//
// Property injection looks the types up on worker threads but sets the members on the main thread, and
// remembers what it set: a build that fails afterwards puts the old values back (ClearProperties), so an
// instance that outlives the failed container (a scene component registered as an instance) is not left
// pointing into it.
//
// A scene component may be destroyed while the build is still under way (its scene unloaded during
// start-up). The record remembers the component's id, never asks the object itself, and from then on
// leaves it alone: no property injection, no loading operation, no initialisation call.
#pragma once

#include "engine/scene/Object.h"
#include "voskari/dependency_injection/abstraction/IServiceItem.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Voskari::DependencyInjection::Core {

// The operation awaited by the build once every singleton exists (e.g. &PoolSystem::WaitForLoading).
template <class T>
using LoadingOperation = std::function<Engine::Task<void>(T&)>;

namespace ServiceItemDetail {

template <class Method>
struct MemberFunction;
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...)>
{
    using Parameters = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...) noexcept> : MemberFunction<R (C::*)(A...)>
{};

template <class P>
constexpr bool IsServicePointer =
    std::is_pointer_v<P>&& std::is_class_v<std::remove_cv_t<std::remove_pointer_t<P>>>;

// One argument resolved through the collection: the object registered under the pointee type, or nullptr.
template <class P>
P Resolve(Abstraction::IServiceCollection& collection)
{
    static_assert(IsServicePointer<P>, "initialisation parameters must be pointers to services");
    using Service = std::remove_cv_t<std::remove_pointer_t<P>>;
    return collection.ResolveSingletonService(typeid(Service)).template As<Service>();
}

template <class T, class... D, std::size_t... I>
std::unique_ptr<T> ConstructWith(Abstraction::IServiceCollection& collection,
                                 Abstraction::IDependencyHistory& history, std::index_sequence<I...>)
{
    std::tuple<D*...> arguments;
    // Left to right: each argument is checked against the chain just before it is resolved.
    ((history.CheckDependencyHistory(typeid(D)), std::get<I>(arguments) = Resolve<D*>(collection)), ...);
    return std::apply([](D*... resolved) { return std::make_unique<T>(resolved...); }, arguments);
}

template <class T, class... D>
std::unique_ptr<T> Construct(ConstructorArgs<D...>, std::type_index mainType, std::type_index injectType,
                             Abstraction::IDependencyHistory& history,
                             Abstraction::IServiceCollection& collection)
{
    if constexpr (sizeof...(D) == 0) {
        return std::make_unique<T>();
    } else {
        history.AddDependency(mainType);
        history.AddDependency(injectType);
        auto object = ConstructWith<T, D...>(collection, history, std::index_sequence_for<D...>{});
        history.RemoveDependency(mainType);
        history.RemoveDependency(injectType);
        return object;
    }
}

template <class T, class... P, std::size_t... I>
void CallInit(T& instance, auto method, Abstraction::IServiceCollection& collection, std::tuple<P...>*,
              std::index_sequence<I...>)
{
    std::tuple<P...> arguments;
    ((std::get<I>(arguments) = Resolve<P>(collection)), ...);
    std::apply([&](P... resolved) { (instance.*method)(resolved...); }, arguments);
}

template <class Member>
using PropertyService = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<Member>>>;

// Fills object's injectable properties at once from the provider (a property whose type resolves to
// nothing keeps its value). Used for objects made on request, which nothing else sees yet.
template <class T>
void InjectNow(T& object, const Abstraction::IServiceProvider& serviceProvider)
{
    if constexpr (ServiceAccess::HasProperties<T>) {
        ServiceAccess::VisitProperties(object, [&serviceProvider](auto& member) {
            using Service = PropertyService<decltype(member)>;
            static_assert(IsServicePointer<std::remove_reference_t<decltype(member)>>,
                          "injectable properties must be pointers to services");
            if (Service* found = serviceProvider.GetService(typeid(Service)).template As<Service>()) {
                member = found;
            }
        });
    }
}

} // namespace ServiceItemDetail

// Whether the container can make T itself (a scene component, or a class declaring its own constructor).
template <class T>
constexpr bool IsCreatable = Extensions::IsSceneComponent<T> || ServiceAccess::OwnsConstructor<T>();

template <class T>
constexpr void RequireCreatable()
{
    static_assert(
        !(Extensions::IsSceneComponent<T> && ServiceAccess::HasConstructor<T>),
        "a scene component is made by the scene: remove its MORVESSA_CONSTRUCT and take services through "
        "MORVESSA_INJECT or MORVESSA_INIT");
    static_assert(IsCreatable<T>,
                  "the container builds this class: declare MORVESSA_CONSTRUCT(...) in its class body "
                  "(a derived class declares its own)");
}

template <class T>
class ServiceItem final : public Abstraction::IServiceItem
{
public:
    // instance may be null only when the container can make T itself. implementationAddress, when given,
    // is the instance's address as the type the record is kept under (the instance's run-time type, for a
    // record made from a run-time-typed registration); otherwise that type is T.
    ServiceItem(T* instance, LoadingOperation<T> loading, void* implementationAddress = nullptr)
        : _loading(std::move(loading)), _implementationAddress(implementationAddress)
    {
        Keep(instance);
    }

    void* Instance() const override
    {
        return _implementationAddress != nullptr ? _implementationAddress : static_cast<void*>(_instance);
    }
    T* TypedInstance() const { return _instance; }
    bool IsInstanceAlive() const override
    {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return _instance != nullptr && Engine::Object::IsAlive(_instanceId);
        } else {
            return _instance != nullptr;
        }
    }

    bool SetupParams(std::string_view initMethodName) override
    {
        if constexpr (ServiceAccess::HasInit<T>) {
            _callsInit = !initMethodName.empty() && ServiceAccess::InitName<T>() == initMethodName;
        }
        return static_cast<bool>(_loading);
    }

    void PrepareProperties() override
    {
        _properties.clear();
        if constexpr (ServiceAccess::HasProperties<T>) {
            if (!IsInstanceAlive()) {
                return;
            }
            ServiceAccess::VisitProperties(*_instance, [this](auto& member) {
                static_assert(ServiceItemDetail::IsServicePointer<std::remove_reference_t<decltype(member)>>,
                              "injectable properties must be pointers to services");
                using Service = ServiceItemDetail::PropertyService<decltype(member)>;
                _properties.push_back(Property{typeid(Service), {}, nullptr, nullptr});
            });
        }
    }

    void ResolveProperties(const PropertyLookup& lookup) override
    {
        for (Property& property : _properties) {
            property.resolved = lookup(property.type);
        }
    }

    void ApplyProperties(const PropertyLookup& lateLookup) override
    {
        if constexpr (ServiceAccess::HasProperties<T>) {
            if (!IsInstanceAlive()) {
                return;
            }
            std::size_t index = 0;
            ServiceAccess::VisitProperties(*_instance, [this, &index, &lateLookup](auto& member) {
                using Service = ServiceItemDetail::PropertyService<decltype(member)>;
                if (index >= _properties.size()) {
                    return; // not prepared
                }
                Property& property = _properties[index++];
                Data::ServiceObject value = property.resolved ? property.resolved : lateLookup(property.type);
                if (Service* found = value.template As<Service>()) {
                    property.before = const_cast<void*>(static_cast<const void*>(member));
                    property.injected = found;
                    member = found;
                }
            });
        }
    }

    void ClearProperties() override
    {
        if constexpr (ServiceAccess::HasProperties<T>) {
            if (!IsInstanceAlive()) {
                return;
            }
            std::size_t index = 0;
            ServiceAccess::VisitProperties(*_instance, [this, &index](auto& member) {
                using Service = ServiceItemDetail::PropertyService<decltype(member)>;
                if (index >= _properties.size()) {
                    return;
                }
                Property& property = _properties[index++];
                if (property.injected != nullptr && member == static_cast<Service*>(property.injected)) {
                    member = static_cast<Service*>(property.before);
                }
                property.injected = nullptr;
            });
        }
    }

    void* CreateInstance(std::type_index mainType, std::type_index injectType,
                         Abstraction::IDependencyHistory& history,
                         Abstraction::IServiceCollection& serviceCollection) override
    {
        if constexpr (Extensions::IsSceneComponent<T>) {
            (void)mainType;
            (void)history;
            Keep(Extensions::CreateSceneObject<T>());
        } else if constexpr (ServiceAccess::OwnsConstructor<T>()) {
            std::unique_ptr<T> made = ServiceItemDetail::Construct<T>(
                ServiceAccess::Constructor<T>(), mainType, injectType, history, serviceCollection);
            Keep(made.get());
            serviceCollection.KeepService(std::shared_ptr<T>(std::move(made)));
        } else {
            (void)mainType;
            (void)history;
            throw std::logic_error(Extensions::FullName<T>() +
                                   " was registered without an instance but declares "
                                   "no MORVESSA_CONSTRUCT");
        }
        (void)injectType;
        return _instance;
    }

    void InvokeInitialization(Abstraction::IServiceCollection& serviceCollection) override
    {
        if constexpr (ServiceAccess::HasInit<T>) {
            if (!_callsInit || !IsInstanceAlive()) {
                return;
            }
            constexpr auto method = ServiceAccess::InitMethod<T>();
            using Parameters =
                typename ServiceItemDetail::MemberFunction<std::remove_cv_t<decltype(method)>>::Parameters;
            ServiceItemDetail::CallInit(*_instance, method, serviceCollection,
                                        static_cast<Parameters*>(nullptr),
                                        std::make_index_sequence<std::tuple_size_v<Parameters>>{});
        }
    }

    std::optional<Engine::Task<void>> InvokeLoadingAsync() override
    {
        if (!_loading || !IsInstanceAlive()) {
            return std::nullopt;
        }
        return _loading(*_instance);
    }

    std::function<bool()> Liveness() const override
    {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            if (_instance == nullptr) {
                return {};
            }
            return [id = _instanceId] { return Engine::Object::IsAlive(id); };
        } else {
            return {};
        }
    }

private:
    void Keep(T* instance)
    {
        _instance = instance;
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            _instanceId = instance != nullptr ? instance->Id() : Engine::ObjectId{};
        }
    }

    // One injectable property of the instance, in visiting order.
    struct Property
    {
        std::type_index type;
        Data::ServiceObject resolved; // what the workers found
        void* before;                 // the value it had before injection (as its own pointer type)
        void* injected;               // what was set, or nullptr
    };

    T* _instance = nullptr;
    Engine::ObjectId _instanceId; // a scene component's id, taken while it certainly exists
    LoadingOperation<T> _loading;
    void* _implementationAddress = nullptr;
    std::vector<Property> _properties;
    bool _callsInit = false;
};

} // namespace Voskari::DependencyInjection::Core
