// EEnvironmentType: the look a stage is fought in. The level's environment objects carry one each, and the
// stage's environment entry names the one to show. Saved and listed as its integer value.
#pragma once

#include <cstdint>

namespace Morvessa::Environment {

enum class EEnvironmentType : std::int32_t
{
    Jungle = 0,
    Desert = 1,
    Autumn = 2,
    Winter = 3,
    Crystal = 4,
};

} // namespace Morvessa::Environment
