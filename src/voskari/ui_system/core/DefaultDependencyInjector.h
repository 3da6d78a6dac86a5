// DefaultDependencyInjector: lets a new screen fill its injectable services from the provider
// (BaseScreenItem::InjectProperties); screens that are not BaseScreenItems, and the base itself, get nothing.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/ui_system/abstraction/IDependencyInjector.h"

namespace Voskari::UIDomain::Core {

class DefaultDependencyInjector final : public Abstraction::IDependencyInjector
{
public:
    explicit DefaultDependencyInjector(DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
        : _serviceProvider(serviceProvider)
    {}

    void Inject(Abstraction::IScreenItem& elementBuffer) override;

private:
    DependencyInjection::Abstraction::IServiceProvider* _serviceProvider;
};

} // namespace Voskari::UIDomain::Core
