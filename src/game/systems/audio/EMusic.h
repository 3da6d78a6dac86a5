// EMusic: the music tracks: the menu's and the battle's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace System::Audio {

enum class EMusic : std::int32_t
{
    None = 0,
    MainMenu = 1,
    Battle = 2,
};

// The members' names from MainMenu on, in value order (MainMenu is 1): the ids of the sound
// list in the packaged audio data.
inline constexpr std::array<std::string_view, 2> MUSIC_NAMES = {
    "MainMenu",
    "Battle",
};

// The member's name; empty for None and for a value that is not a member.
constexpr std::string_view MusicName(EMusic id)
{
    const auto index = static_cast<std::int32_t>(id) - 1;
    return index >= 0 && index < static_cast<std::int32_t>(MUSIC_NAMES.size())
               ? MUSIC_NAMES[static_cast<std::size_t>(index)]
               : std::string_view{};
}

} // namespace System::Audio
