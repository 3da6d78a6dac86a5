// BaseTutorialAction: a step a mission runs when it completes (its end action), given the provider.
#pragma once

#include "voskari/pool_system/abstraction/IInitializable.h"
#include "voskari/resource_system/data/DataAsset.h"

namespace Managements::Gameplay::Mission {

class BaseTutorialAction : public Voskari::ResourceDomain::Data::DataAsset,
                           public Voskari::PoolDomain::Abstraction::IInitializable
{};

} // namespace Managements::Gameplay::Mission
