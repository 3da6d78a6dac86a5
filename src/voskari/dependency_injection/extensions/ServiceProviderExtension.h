// The typed lookup through which scene components and services pull what they need from a provider:
//
//   auto* bus = Voskari::DependencyInjection::Extensions::GetService<IEvent>(provider);
//   if (bus != nullptr) { ... }
//
// It returns nullptr for a type that is not registered and for an object recorded under T that is not a
// T; it never throws for those. A null provider is a programming error and throws std::invalid_argument.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Voskari::DependencyInjection::Extensions {

template <class T>
T* GetService(const Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        throw std::invalid_argument("GetService called on a null service provider");
    }
    return serviceProvider->GetService(typeid(T)).template As<T>();
}

template <class T>
T* GetService(const std::shared_ptr<Abstraction::IServiceProvider>& serviceProvider)
{
    return GetService<T>(serviceProvider.get());
}

} // namespace Voskari::DependencyInjection::Extensions
