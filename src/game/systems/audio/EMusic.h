// EMusic: the music tracks: the menu's and the battle's.
#pragma once

#include <cstdint>

namespace System::Audio {

enum class EMusic : std::int32_t
{
    None = 0,
    MainMenu = 1,
    Battle = 2,
};

} // namespace System::Audio
