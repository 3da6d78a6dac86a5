// GameplayScreen: the stacked screen "GameplayScreen" (main canvas, no backdrop) that the level root shows
// when a battle starts. It is the place of the top bar and its coin flights; until the game has a top bar
// it holds nothing and takes no taps, so the battle interface under it works as before.
#pragma once

#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>

namespace UI::Screen {

class GameplayScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "GameplayScreen";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return false; }
    bool CanCloseByBack() const override { return false; }
};

} // namespace UI::Screen
