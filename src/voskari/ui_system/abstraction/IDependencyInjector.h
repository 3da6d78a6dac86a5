// IDependencyInjector: fills a newly created screen's injectable services before it is initialised.
#pragma once

#include "voskari/ui_system/abstraction/IScreenItem.h"

namespace Voskari::UIDomain::Abstraction {

class IDependencyInjector
{
public:
    virtual ~IDependencyInjector() = default;

    virtual void Inject(IScreenItem& elementBuffer) = 0;

protected:
    IDependencyInjector() = default;
    IDependencyInjector(const IDependencyInjector&) = delete;
    IDependencyInjector& operator=(const IDependencyInjector&) = delete;
};

} // namespace Voskari::UIDomain::Abstraction
