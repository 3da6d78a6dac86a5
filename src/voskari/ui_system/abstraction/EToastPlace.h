// EToastPlace: the band of the screen a placed toast appears in.
#pragma once

namespace Voskari::UIDomain::Abstraction {

enum class EToastPlace
{
    Up = 0,
    Mid = 1,
    Down = 2,
};

} // namespace Voskari::UIDomain::Abstraction
