// EUIAudio: the ids of the interface's sound effects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace System::Audio {

enum class EUIAudio : std::int32_t
{
    None = 0,
    OpenPanel = 1,
    PopUp = 2,
    Close = 3,
    OnOffSetting = 4,
    XpReachedHUD = 5,
    MeatReachedHUD = 6,
    DnaReachHUD = 7,
    CoinReachedHUD = 8,
    UpgradeBuyItem = 9,
};

// The members' names from OpenPanel on, in value order (OpenPanel is 1): the ids of the sound
// list in the packaged audio data.
inline constexpr std::array<std::string_view, 9> UI_AUDIO_NAMES = {
    "OpenPanel",      "PopUp",       "Close",          "OnOffSetting",   "XpReachedHUD",
    "MeatReachedHUD", "DnaReachHUD", "CoinReachedHUD", "UpgradeBuyItem",
};

// The member's name; empty for None and for a value that is not a member.
constexpr std::string_view UiAudioName(EUIAudio id)
{
    const auto index = static_cast<std::int32_t>(id) - 1;
    return index >= 0 && index < static_cast<std::int32_t>(UI_AUDIO_NAMES.size())
               ? UI_AUDIO_NAMES[static_cast<std::size_t>(index)]
               : std::string_view{};
}

} // namespace System::Audio
