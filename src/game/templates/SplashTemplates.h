// SplashTemplates: the splash of the first scene.
//   AddSplash(world)  builds "SplashScreen": its own overlay canvas over every other (it takes all taps
//                     while shown), a dark backdrop with the game's title, a hint line, the loading bar
//                     (its fill runs from 0 to 1 over the minimum time, scene content the percent mirrors)
//                     and the percent text. Returns the SplashScreen. A copy built by a reloaded first
//                     scene removes itself when it wakes.
//                     The minimum time and the hints from the data asset "SplashHints" (fields
//                     _minimumLoadingDuration, _hints); a missing or damaged asset, or a time that is not
//                     a positive number, is logged and leaves the defaults (4.5 s, no hint).
#pragma once

#include <string_view>

namespace Engine {
class World;
} // namespace Engine

namespace UI::Splash {
class SplashScreen;
} // namespace UI::Splash

namespace Templates {

class SplashTemplates
{
public:
    static constexpr std::string_view SPLASH_OBJECT = "SplashScreen";
    static constexpr std::string_view HINTS_ASSET = "SplashHints";
    static constexpr int SORTING_ORDER = 100;

    static UI::Splash::SplashScreen& AddSplash(Engine::World& world, std::string_view hintsAsset = HINTS_ASSET);
};

} // namespace Templates
