// ISetuppable: a level object that takes its services from the provider (Initialize) and is then set up
// (Setup) by whoever owns its place in the level: the level root for the objects on its list, the turn
// loop for the board and the dice manager. Initialize always comes before Setup; both run once per level.
#pragma once

#include "voskari/pool_system/abstraction/IInitializable.h"

namespace Managements::Core {

class ISetuppable : public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    virtual void Setup() = 0;

protected:
    ISetuppable() = default;
};

} // namespace Managements::Core
