// BehaviorTypes: the pooled behaviour types whose initialisation method and injectable properties the
// behaviour initialisers may use. There is no reflection: a behaviour type that wants them declares them
// with the container's declarations (MORVESSA_INIT(Initialize), MORVESSA_INJECT(...), see
// voskari/dependency_injection/core/ServiceDeclaration.h) and makes itself known once, in its .cpp file:
//
//     MORVESSA_POOLED_BEHAVIOR(Managements::Gameplay::DamageText);
//
// A behaviour that implements IInitializable needs none of this. Lookups are by the type's qualified or
// simple name (as in "PoolConfig"), and are safe from any thread.
#pragma once

#include "engine/scene/Component.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/pool_system/abstraction/IInitializable.h"

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Voskari::PoolDomain::Core {

class BehaviorTypes
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;
    using Call = std::function<void(IServiceProvider* provider, Engine::Component& instance)>;

    struct Record
    {
        std::string fullName;
        std::string simpleName;
        bool isInitializable = false;
        std::string initName; // empty without an initialisation method
        Call invokeInit;      // its arguments resolved by parameter type (null for an unknown type)
        Call setProperties;   // fills the injectable properties that resolve
    };

    template <class T>
    static bool Declare()
    {
        static_assert(std::is_base_of_v<Engine::Component, T>, "pooled behaviours are components");
        using Access = DependencyInjection::Core::ServiceAccess;
        Record record;
        record.fullName = DependencyInjection::Extensions::FullName<T>();
        record.simpleName = DependencyInjection::Extensions::SimpleName(typeid(T));
        record.isInitializable = std::is_base_of_v<Abstraction::IInitializable, T>;
        if constexpr (Access::HasInit<T>) {
            record.initName = std::string(Access::InitName<T>());
            record.invokeInit = [](IServiceProvider* provider, Engine::Component& instance) {
                constexpr auto method = Access::InitMethod<T>();
                CallWith(static_cast<T&>(instance), method, provider);
            };
        }
        if constexpr (Access::HasProperties<T>) {
            record.setProperties = [](IServiceProvider* provider, Engine::Component& instance) {
                Access::VisitProperties(static_cast<T&>(instance), [provider](auto& member) {
                    using Service =
                        std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<decltype(member)>>>;
                    if (provider == nullptr) {
                        return;
                    }
                    if (Service* found = DependencyInjection::Extensions::GetService<Service>(provider)) {
                        member = found;
                    }
                });
            };
        }
        Add(std::move(record));
        return true;
    }

    // A copy of the record of that type name, or an empty record (fullName empty) for an unknown type.
    static Record Find(std::string_view typeName);
    // A warning that behaviours of this undeclared type are left uninitialised, the first time only for
    // each type name.
    static void ReportUndeclared(std::string_view typeName);

private:
    static void Add(Record record);

    template <class T, class R, class... P>
    static void CallWith(T& instance, R (T::*method)(P...), IServiceProvider* provider)
    {
        auto resolve = [provider]<class Pointer>(std::type_identity<Pointer>) -> Pointer {
            using Service = std::remove_cv_t<std::remove_pointer_t<Pointer>>;
            if constexpr (std::is_same_v<Service, IServiceProvider>) {
                return provider;
            } else {
                return provider != nullptr ? DependencyInjection::Extensions::GetService<Service>(provider)
                                           : nullptr;
            }
        };
        std::tuple<P...> arguments{resolve(std::type_identity<P>{})...};
        std::apply([&](P... resolved) { (instance.*method)(resolved...); }, arguments);
    }
};

} // namespace Voskari::PoolDomain::Core

#define MORVESSA_POOLED_BEHAVIOR(Type)                                                                       \
    [[maybe_unused]] static const bool morvessaPooledBehaviorDeclared =                                      \
        ::Voskari::PoolDomain::Core::BehaviorTypes::Declare<Type>()
