// ServiceInstance: an existing object together with its run-time type, the argument of the run-time-typed
// registrations AddSingleton(instance) and AddSingleton(instance, mainType, injectType):
//
//   collection.AddSingleton(ServiceInstance::Of(&settings));   // registered as its run-time type
//
// The container can hand an object out only as a type whose address it knows: the pointer's own type T
// and the object's run-time type (the most-derived type of a polymorphic T; T itself otherwise). The
// record made from it uses T's declarations (core/ServiceDeclaration.h).
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceItem.h"
#include "voskari/dependency_injection/core/ServiceItem.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Voskari::DependencyInjection::Core {

class ServiceInstance
{
public:
    // A null instance gives an empty ServiceInstance, which the registrations refuse.
    template <class T>
    static ServiceInstance Of(T* instance)
    {
        static_assert(std::is_class_v<T> && !std::is_const_v<T>, "register a non-const object");
        ServiceInstance made;
        made._staticType = typeid(T);
        made._runtimeType = typeid(T);
        if (instance == nullptr) {
            return made;
        }
        made._staticAddress = static_cast<void*>(instance);
        made._runtimeAddress = made._staticAddress;
        if constexpr (std::is_polymorphic_v<T>) {
            made._runtimeType = typeid(*instance);
            made._runtimeAddress = dynamic_cast<void*>(instance);
        }
        made._makeItem = [](void* staticAddress, void* implementationAddress) {
            return std::unique_ptr<Abstraction::IServiceItem>(
                std::make_unique<ServiceItem<T>>(static_cast<T*>(staticAddress), nullptr, implementationAddress));
        };
        return made;
    }

    explicit operator bool() const { return _staticAddress != nullptr; }
    std::type_index StaticType() const { return _staticType; }
    std::type_index RuntimeType() const { return _runtimeType; }

    // The object's address as that type: the pointer's type or the run-time type; nullptr for any other.
    void* AddressAs(std::type_index type) const
    {
        if (type == _runtimeType) {
            return _runtimeAddress;
        }
        return type == _staticType ? _staticAddress : nullptr;
    }

    // The record of the object, kept under a type whose address is implementationAddress.
    std::unique_ptr<Abstraction::IServiceItem> MakeItem(void* implementationAddress) const
    {
        return _makeItem(_staticAddress, implementationAddress);
    }

private:
    ServiceInstance() = default;

    std::type_index _staticType = typeid(void);
    std::type_index _runtimeType = typeid(void);
    void* _staticAddress = nullptr;
    void* _runtimeAddress = nullptr;
    std::unique_ptr<Abstraction::IServiceItem> (*_makeItem)(void*, void*) = nullptr;
};

} // namespace Voskari::DependencyInjection::Core
