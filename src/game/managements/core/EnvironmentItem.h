// EnvironmentItem: one piece of a level's scenery that belongs to one environment (jungle, desert, ...).
// The environment manager shows the pieces of the chosen stage's environment and hides the others.
#pragma once

#include "engine/scene/Component.h"
#include "morvessa/environment/EEnvironmentType.h"

namespace Managements::Core {

class EnvironmentItem final : public Engine::Component
{
public:
    using EEnvironmentType = Morvessa::Environment::EEnvironmentType;

    explicit EnvironmentItem(EEnvironmentType type = EEnvironmentType::Jungle) : _environmentType(type) {}

    EEnvironmentType EnvironmentType() const { return _environmentType; }

private:
    EEnvironmentType _environmentType;
};

} // namespace Managements::Core
