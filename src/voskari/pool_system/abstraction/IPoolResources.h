// IPoolResources: where the pool system gets its configuration from.
#pragma once

#include "voskari/pool_system/data/PoolManagerConfig.h"

#include <functional>
#include <optional>

namespace Voskari::PoolDomain::Abstraction {

class IPoolResources
{
public:
    virtual ~IPoolResources() = default;

    // Calls onLoadDone on the main thread with the configuration, or nothing when there is none.
    virtual void
    LoadResourceAsync(std::function<void(std::optional<Data::PoolManagerConfig>)> onLoadDone) = 0;

protected:
    IPoolResources() = default;
    IPoolResources(const IPoolResources&) = delete;
    IPoolResources& operator=(const IPoolResources&) = delete;
};

} // namespace Voskari::PoolDomain::Abstraction
