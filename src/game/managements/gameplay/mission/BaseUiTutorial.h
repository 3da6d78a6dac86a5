// BaseUiTutorial: the base of guidance objects that point at interface items rather than world targets;
// they have no world target, so SetTarget does nothing.
#pragma once

#include "game/managements/gameplay/mission/IBaseTutorial.h"
#include "voskari/resource_system/data/DataAsset.h"

namespace Managements::Gameplay::Mission {

class BaseUiTutorial : public Voskari::ResourceDomain::Data::DataAsset, public IBaseTutorial
{
public:
    void SetTarget(Engine::Transform* /*currentTarget*/) override {}
};

} // namespace Managements::Gameplay::Mission
