// EAreaState: where a stage card stands on the player's way: not reached yet, the one to play, or passed.
#pragma once

#include <cstdint>

namespace Services::Data::Meta {

enum class EAreaState : std::int32_t
{
    Locked = 0,
    Current = 1,
    Done = 2,
};

} // namespace Services::Data::Meta
