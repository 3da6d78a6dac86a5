// DefaultPoolResourceLoader: loads "PoolConfig" from the packaged resources, asynchronously. A missing or
// damaged asset is reported (with what is wrong) and handed over as nothing.
#pragma once

#include "voskari/pool_system/abstraction/IPoolResources.h"

namespace Voskari::PoolDomain::Core {

class DefaultPoolResourceLoader final : public Abstraction::IPoolResources
{
public:
    void LoadResourceAsync(std::function<void(std::optional<Data::PoolManagerConfig>)> onLoadDone) override;
};

} // namespace Voskari::PoolDomain::Core
