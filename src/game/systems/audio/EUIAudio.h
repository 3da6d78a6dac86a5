// EUIAudio: the ids of the interface's sound effects.
#pragma once

#include <cstdint>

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

} // namespace System::Audio
