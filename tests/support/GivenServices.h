// GivenServices: a service provider that hands out the objects a test registers, each under the one type
// it was given as, and nothing else (like the container's GetService for a registered singleton). Make() one
// when something keeps the provider (shared_from_this, as the main manager does); a plain member otherwise.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/data/ServiceObject.h"

#include <map>
#include <memory>
#include <typeindex>

namespace GameTest {

class GivenServices final : public Voskari::DependencyInjection::Abstraction::IServiceProvider
{
public:
    GivenServices() = default;
    static std::shared_ptr<GivenServices> Make() { return std::make_shared<GivenServices>(); }

    template <class T>
    void Add(T* service)
    {
        _services[typeid(T)] = Voskari::DependencyInjection::Data::ServiceObject::Of<T>(service);
    }

    Voskari::DependencyInjection::Data::ServiceObject GetService(std::type_index serviceType) const override
    {
        const auto found = _services.find(serviceType);
        return found != _services.end() ? found->second : Voskari::DependencyInjection::Data::ServiceObject{};
    }

private:
    std::map<std::type_index, Voskari::DependencyInjection::Data::ServiceObject> _services;
};

} // namespace GameTest
