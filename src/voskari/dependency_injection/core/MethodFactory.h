// MethodFactory<TAbstraction, TImplementation>: a transient made by a factory function
// (AddTransient<TAbstraction, TImplementation>(factoryMethod, isFillProperties)). Every request calls the
// factory with the provider; with isFillProperties the result's injectable properties are then filled
// through the provider. The build does not prepare it. A factory that returns nothing gives nothing; an
// error it throws reaches the caller of GetService.
//
// The factory of a plain class returns a std::unique_ptr, and the factory keeps the object (MadeObjects);
// the factory of a scene component returns the component, which belongs to its scene object.
#pragma once

#include "voskari/dependency_injection/abstraction/IObjectFactory.h"
#include "voskari/dependency_injection/core/MadeObjects.h"
#include "voskari/dependency_injection/core/ServiceItem.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Voskari::DependencyInjection::Core {

template <class TImplementation>
using FactoryResult = std::conditional_t<Extensions::IsSceneComponent<TImplementation>, TImplementation*,
                                         std::unique_ptr<TImplementation>>;

template <class TImplementation>
using FactoryMethod = std::function<FactoryResult<TImplementation>(const Abstraction::IServiceProvider*)>;

template <class TAbstraction, class TImplementation>
class MethodFactory final : public Abstraction::IObjectFactory
{
public:
    static_assert(std::is_base_of_v<TAbstraction, TImplementation> ||
                      std::is_same_v<TAbstraction, TImplementation>,
                  "the implementation must derive from the abstraction it is registered under");

    MethodFactory(FactoryMethod<TImplementation> factoryMethod, bool isFillProperties)
        : _factoryMethod(std::move(factoryMethod)), _isFillProperties(isFillProperties)
    {}

    Data::ServiceObject CreateObject(const Abstraction::IServiceProvider* serviceProvider) override
    {
        if (!_factoryMethod) {
            return {};
        }
        FactoryResult<TImplementation> result = _factoryMethod(serviceProvider);
        TImplementation* made = nullptr;
        if constexpr (Extensions::IsSceneComponent<TImplementation>) {
            made = result;
        } else {
            made = _made.Keep(std::move(result));
        }
        if (made != nullptr && serviceProvider != nullptr && _isFillProperties) {
            ServiceItemDetail::InjectNow(*made, *serviceProvider);
        }
        return Data::ServiceObject::Of<TAbstraction>(made);
    }

private:
    FactoryMethod<TImplementation> _factoryMethod;
    bool _isFillProperties;
    MadeObjects _made;
};

} // namespace Voskari::DependencyInjection::Core
